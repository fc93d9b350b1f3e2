// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/diagnostics/Logging.h"
#include "core/platform/InstanceService.h"

// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <array>
#include <utility>

namespace velanto {

// Windows has no session bus: the running instance listens on a named pipe of its user instead. A caller writes
// one method name of the bus interface ("ShowPreview", "StartShow", ...) on a line and reads "OK" or "ERROR" back.
namespace {

constexpr int connectTimeoutMs = 3000;
constexpr int replyTimeoutMs = 5000;
constexpr qint64 maxLineBytes = 64;

constexpr std::array<std::pair<const char*, InstanceService::Action>, 9> methods{{
    {"ShowPreview", InstanceService::Action::showPreview},
    {"ShowSettings", InstanceService::Action::showSettings},
    {"StartShow", InstanceService::Action::startShow},
    {"StopShow", InstanceService::Action::stopShow},
    {"Pause", InstanceService::Action::pause},
    {"Resume", InstanceService::Action::resume},
    {"Quit", InstanceService::Action::quit},
    {"HidePainting", InstanceService::Action::hidePainting},
    {"ToggleFavourite", InstanceService::Action::toggleFavourite},
}};

// The user's security identifier as text, so that each user of the machine has a pipe of their own.
QString userSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    QString sid;
    DWORD bytes = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &bytes);
    if (bytes > 0) {
        QByteArray buffer(static_cast<int>(bytes), '\0');
        if (GetTokenInformation(token, TokenUser, buffer.data(), bytes, &bytes)) {
            LPWSTR text = nullptr;
            if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
                sid = QString::fromWCharArray(text);
                LocalFree(text);
            }
        }
    }
    CloseHandle(token);
    return sid;
}

QString pipeName() {
    const QString sid = userSid();
    return QStringLiteral("app.velanto.Velanto-") + (sid.isEmpty() ? QString::number(GetCurrentProcessId()) : sid);
}

} // namespace

bool InstanceService::publish() {
    if (_published) {
        return true;
    }
    auto* server = new QLocalServer(this);
    // Only this user may connect; the name is this user's alone.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(pipeName())) {
        qCWarning(lcInstance).noquote() << "cannot listen on the pipe" << server->fullServerName() << ":"
                                        << server->errorString() << "; a second start cannot reach this instance";
        delete server;
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine()) {
                    // A caller that never ends its line is not kept waiting for forever.
                    if (socket->bytesAvailable() > maxLineBytes) {
                        socket->abort();
                    }
                    return;
                }
                const QByteArray line = socket->readLine(maxLineBytes + 1).trimmed();
                bool known = false;
                for (const auto& [name, action] : methods) {
                    if (line == name) {
                        known = true;
                        request(action);
                    }
                }
                socket->write(known ? "OK\n" : "ERROR unknown method\n");
                socket->flush();
                socket->disconnectFromServer();
            });
        }
    });
    qCDebug(lcInstance).noquote() << "listening on" << server->fullServerName();
    _published = true;
    _ownsName = true;
    return true;
}

void InstanceService::_withdraw() {
    if (!_published) {
        return;
    }
    _published = false;
    _ownsName = false;
    if (auto* server = findChild<QLocalServer*>()) {
        server->close();
    }
}

// Nobody subscribes to state changes over the pipe.
void InstanceService::_announce(const InstanceState&) {}

bool askRunningInstance(InstanceRequest request) {
    if (request == InstanceRequest::none) {
        return true;
    }
    const QByteArray method = request == InstanceRequest::startShow ? "StartShow" : "ShowPreview";
    QLocalSocket socket;
    // The instance holding the lock starts listening a moment after taking it; a start in that moment waits.
    QElapsedTimer waited;
    waited.start();
    socket.connectToServer(pipeName());
    while (!socket.waitForConnected(250) && waited.elapsed() < connectTimeoutMs) {
        QThread::msleep(100);
        socket.connectToServer(pipeName());
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        qCWarning(lcInstance).noquote() << "cannot reach the running instance:" << socket.errorString();
        return false;
    }
    socket.write(method + '\n');
    socket.flush();
    QByteArray reply;
    QElapsedTimer replyTimer;
    replyTimer.start();
    while (!reply.contains('\n') && replyTimer.elapsed() < replyTimeoutMs &&
           socket.state() == QLocalSocket::ConnectedState) {
        if (socket.waitForReadyRead(250)) {
            reply += socket.read(maxLineBytes);
        }
    }
    reply += socket.readAll();
    if (reply.trimmed() != "OK") {
        qCWarning(lcInstance).noquote() << "the running instance did not take" << method << ":" << reply.trimmed();
        return false;
    }
    qCDebug(lcInstance).noquote() << "asked the running instance to" << method;
    return true;
}

} // namespace velanto
