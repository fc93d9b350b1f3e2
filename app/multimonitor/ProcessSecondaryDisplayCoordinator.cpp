// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "multimonitor/ProcessSecondaryDisplayCoordinator.h"

#include "core/diagnostics/Logging.h"
#include "multimonitor/SecondaryLaunchConfig.h"

#include <QCoreApplication>
#include <QProcess>
#include <QPromise>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <array>

namespace velanto {

namespace sp = secondary_protocol;

struct ProcessSecondaryDisplayCoordinator::Client {
    int session = 0;
    QString token;
    sp::LineReader reader;
    QString slot; // set once the hello is accepted
    bool authenticated = false;
    bool ended = false;   // the connection ended or failed: reading stops
    bool closing = false; // taken by the session's shutdown, which closes it after the quit line
    quint64 number = 0;   // order of acceptance
};

namespace {

QFuture<void> finishedFuture() {
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

std::shared_ptr<QPromise<void>> startedPromise() {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    return promise;
}

} // namespace

ProcessSecondaryDisplayCoordinator::ProcessSecondaryDisplayCoordinator(QObject* parent)
    : QObject(parent), _random(QRandomGenerator::system()) {}

ProcessSecondaryDisplayCoordinator::~ProcessSecondaryDisplayCoordinator() {
    // Processes still running end with us; reaping them here keeps QProcess from complaining on destruction.
    for (const QPointer<QProcess>& process : std::as_const(_processes)) {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

QString ProcessSecondaryDisplayCoordinator::defaultExecutableResolver() {
    const QString running = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    if (!running.isEmpty()) {
        return running;
    }
    if (qEnvironmentVariableIsSet("APPIMAGE")) {
        return qEnvironmentVariable("APPIMAGE");
    }
    return running;
}

QProcess* ProcessSecondaryDisplayCoordinator::startProcess(const QString& executable, const QStringList& arguments,
                                                           const QProcessEnvironment& environment, QObject* parent) {
    auto* process = new QProcess(parent);
    // The children's warnings belong in the same log as ours; their ordinary output is of no use.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessEnvironment(environment);
    process->start(executable, arguments);
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return nullptr;
    }
    return process;
}

QString ProcessSecondaryDisplayCoordinator::_generateToken() {
    std::array<quint32, 4> words{};
    _random->fillRange(words.data(), words.size());
    QByteArray bytes;
    for (const quint32 word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.append(static_cast<char>((word >> shift) & 0xFFu));
        }
    }
    return QString::fromLatin1(bytes.toHex());
}

QStringList ProcessSecondaryDisplayCoordinator::connectedSlots() const {
    QStringList result;
    for (auto it = _socketsBySlot.cbegin(); it != _socketsBySlot.cend(); ++it) {
        if (it.value()) {
            result.append(it.key());
        }
    }
    return result;
}

QFuture<void> ProcessSecondaryDisplayCoordinator::startDisplays(const QList<SecondaryDisplayState>& states,
                                                                CommandHandler onCommand) {
    const int session = ++_session;
    auto promise = startedPromise();
    _stopCurrentSession([this, session, states, onCommand = std::move(onCommand), promise]() mutable {
        _startSession(session, states, std::move(onCommand));
        promise->finish();
    });
    return promise->future();
}

void ProcessSecondaryDisplayCoordinator::_startSession(int session, const QList<SecondaryDisplayState>& states,
                                                       CommandHandler onCommand) {
    if (!_isCurrent(session) || states.isEmpty()) {
        return;
    }
    const QString token = _generateToken();
    _onCommand = std::move(onCommand);
    for (const SecondaryDisplayState& state : states) {
        _stateLines.insert(sp::slotFor(state.display), sp::stateLine(state.artwork, state.settings));
        _artworkIds.insert(sp::slotFor(state.display), state.artwork.id);
    }

    auto* server = new QTcpServer(this);
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        qCWarning(lcMultiMonitor).noquote() << "cannot listen on the loopback interface:" << server->errorString()
                                            << "- the other monitors stay without a painting";
        delete server;
        return;
    }
    _server = server;
    connect(server, &QTcpServer::newConnection, this, [this, server, session, token] {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            _handleClientSocket(socket, session, token);
        }
    });

    const QString executable = executableResolver ? executableResolver() : QString();
    const int port = server->serverPort();
    const QProcessEnvironment environment =
        SecondaryLaunchConfig{port, token, {}, {}}.toEnvironment(QProcessEnvironment::systemEnvironment());
    for (const SecondaryDisplayState& state : states) {
        if (!_isCurrent(session)) {
            break;
        }
        const SecondaryLaunchConfig config{port, token, sp::slotFor(state.display), state.display};
        QProcess* process =
            processStarter ? processStarter(executable, config.toCliArgs(), environment, this) : nullptr;
        if (!process) {
            qCWarning(lcMultiMonitor).noquote()
                << "cannot start the process for the monitor" << state.display.name << "- it stays without a painting";
            continue;
        }
        _watchProcess(process);
        if (_isCurrent(session)) {
            _processes.append(process);
        } else if (process->state() != QProcess::NotRunning) {
            process->kill();
        }
    }
}

void ProcessSecondaryDisplayCoordinator::_watchProcess(QProcess* process) {
    // Nobody reads the children's output, but a full pipe would block them.
    connect(process, &QProcess::readyReadStandardOutput, process, [process] { process->readAllStandardOutput(); });
    connect(process, &QProcess::readyReadStandardError, process, [process] { process->readAllStandardError(); });
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(lcMultiMonitor).noquote() << "a monitor's process failed to start:" << process->errorString();
            process->deleteLater();
        }
    });
    connect(process, &QProcess::finished, process, [](int code, QProcess::ExitStatus status) {
        // A kill after the grace period looks like a crash, so this stays at debug level.
        if (status == QProcess::CrashExit || code != 0) {
            qCDebug(lcMultiMonitor) << "a monitor's process ended with"
                                    << (status == QProcess::CrashExit ? "a crash or a kill" : "exit code") << code;
        }
    });
}

QFuture<void> ProcessSecondaryDisplayCoordinator::updateDisplays(const QList<SecondaryDisplayState>& states) {
    if (_disposed || !_server) {
        return finishedFuture();
    }
    for (const SecondaryDisplayState& state : states) {
        const QString slot = sp::slotFor(state.display);
        const QByteArray line = sp::stateLine(state.artwork, state.settings);
        const auto stored = _stateLines.constFind(slot);
        if (stored != _stateLines.cend() && *stored == line) {
            continue;
        }
        _stateLines.insert(slot, line);
        _artworkIds.insert(slot, state.artwork.id);
        if (QTcpSocket* socket = _socketsBySlot.value(slot)) {
            _writeLine(socket, line);
        }
    }
    return finishedFuture();
}

QFuture<void> ProcessSecondaryDisplayCoordinator::stopAll() {
    ++_session;
    auto promise = startedPromise();
    _stopCurrentSession([promise] { promise->finish(); });
    return promise->future();
}

QFuture<void> ProcessSecondaryDisplayCoordinator::dispose() {
    if (_disposed) {
        return finishedFuture();
    }
    _disposed = true;
    return stopAll();
}

void ProcessSecondaryDisplayCoordinator::_handleClientSocket(QTcpSocket* socket, int session, const QString& token) {
    socket->setParent(this); // outlives the server while its quit line goes out
    if (!_isCurrent(session)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // At the cap the longest-waiting connection makes room: a real secondary says hello as soon as it is
    // connected, so a flood of idle connections cannot keep it out.
    qsizetype awaiting = 0;
    QTcpSocket* oldest = nullptr;
    quint64 oldestNumber = 0;
    for (auto it = _clients.cbegin(); it != _clients.cend(); ++it) {
        if (!it.value()->authenticated && !it.value()->ended) {
            ++awaiting;
            if (!oldest || it.value()->number < oldestNumber) {
                oldest = it.key();
                oldestNumber = it.value()->number;
            }
        }
    }
    if (oldest && awaiting >= maxAwaitingHello) {
        _destroyClient(oldest);
    }
    auto client = std::make_shared<Client>();
    client->session = session;
    client->token = token;
    client->number = ++_acceptedConnections;
    _clients.insert(socket, client);
    QTimer::singleShot(helloTimeoutMs, socket, [this, socket, client] {
        if (!client->authenticated && !client->closing) {
            _destroyClient(socket);
        }
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, client] { _readClient(socket, client); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, client] { _clientEnded(socket, client, true); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket, client] { _clientEnded(socket, client, false); });
    if (socket->bytesAvailable() > 0) {
        _readClient(socket, client);
    }
}

void ProcessSecondaryDisplayCoordinator::_readClient(QTcpSocket* socket, const std::shared_ptr<Client>& client) {
    if (client->ended || client->closing) {
        return;
    }
    client->reader.append(socket->readAll());
    std::string line;
    for (;;) {
        switch (client->reader.next(line)) {
        case sp::LineReader::Result::needMore:
            return;
        case sp::LineReader::Result::malformedText:
            qCWarning(lcMultiMonitor) << "dropping a monitor's connection that sent text that is not UTF-8";
            _destroyClient(socket);
            return;
        case sp::LineReader::Result::lineTooLong:
            qCWarning(lcMultiMonitor) << "dropping a monitor's connection that sent an overlong line";
            _destroyClient(socket);
            return;
        case sp::LineReader::Result::line:
            break;
        }
        if (sp::isBlank(line)) {
            continue;
        }
        if (!_isCurrent(client->session)) {
            _destroyClient(socket);
            return;
        }
        const QPointer<ProcessSecondaryDisplayCoordinator> self(this);
        if (!_handleLine(socket, client, line) || !self || client->ended || client->closing) {
            return;
        }
    }
}

bool ProcessSecondaryDisplayCoordinator::_handleLine(QTcpSocket* socket, const std::shared_ptr<Client>& client,
                                                     const std::string& line) {
    const std::optional<Json> message = sp::parseObject(line);
    if (!client->authenticated) {
        const auto field = [&](const char* key) -> const std::string* {
            const auto it = message->find(key);
            return it != message->end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
        };
        const std::string* type = message ? field("type") : nullptr;
        const std::string* token = message ? field("token") : nullptr;
        const std::string* slotText = message ? field("slot") : nullptr;
        const QString slot = slotText ? fromUtf8(*slotText) : QString();
        const QByteArray expected = client->token.toUtf8();
        if (!type || *type != "hello" || !token ||
            !sp::tokensEqual(QByteArrayView(token->data(), static_cast<qsizetype>(token->size())), expected) ||
            !slotText || !_stateLines.contains(slot)) {
            qCWarning(lcMultiMonitor) << "dropping a loopback connection that did not introduce itself as one of our"
                                         " monitor processes";
            _destroyClient(socket);
            return false;
        }
        client->authenticated = true;
        client->slot = slot;
        const QPointer<QTcpSocket> previous = _socketsBySlot.value(slot);
        _socketsBySlot.insert(slot, socket);
        if (previous && previous != socket) {
            _destroyClient(previous);
        }
        _writeLine(socket, _stateLines.value(slot));
        return true;
    }

    // A second hello, other messages and unknown commands are ignored.
    if (!message) {
        return true;
    }
    const auto type = message->find("type");
    const auto command = message->find("command");
    if (type == message->end() || *type != "command" || command == message->end()) {
        return true;
    }
    if (const auto parsed = sp::commandFromJson(*command); parsed && _onCommand) {
        const CommandHandler handler = _onCommand; // the handler may end the session
        handler(*parsed, _artworkIds.value(client->slot));
    }
    return true;
}

void ProcessSecondaryDisplayCoordinator::_clientEnded(QTcpSocket* socket, const std::shared_ptr<Client>& client,
                                                      bool closed) {
    client->ended = true;
    if (client->authenticated) {
        const auto it = _socketsBySlot.find(client->slot);
        if (it != _socketsBySlot.end() && it.value() == socket) {
            _socketsBySlot.erase(it);
        }
    }
    if (closed && !client->closing) {
        _clients.remove(socket);
        socket->deleteLater();
    }
}

void ProcessSecondaryDisplayCoordinator::_destroyClient(QTcpSocket* socket) {
    if (!socket) {
        return;
    }
    const std::shared_ptr<Client> client = _clients.take(socket);
    if (client) {
        client->ended = true;
        if (client->authenticated && _socketsBySlot.value(client->slot) == socket) {
            _socketsBySlot.remove(client->slot);
        }
    }
    socket->abort();
    socket->deleteLater();
}

void ProcessSecondaryDisplayCoordinator::_writeLine(QTcpSocket* socket, const QByteArray& line) {
    if (socket && socket->state() == QAbstractSocket::ConnectedState) {
        socket->write(line + '\n');
    }
}

void ProcessSecondaryDisplayCoordinator::_stopCurrentSession(std::function<void()> done) {
    QPointer<QTcpServer> server = _server;
    _server = nullptr;
    _onCommand = nullptr;
    _stateLines.clear();
    _artworkIds.clear();

    QList<QPointer<QTcpSocket>> registered;
    for (const QPointer<QTcpSocket>& socket : std::as_const(_socketsBySlot)) {
        if (socket) {
            registered.append(socket);
            if (const auto client = _clients.value(socket)) {
                client->closing = true;
            }
        }
    }
    _socketsBySlot.clear();
    // Connections that never said hello get no quit line; they go with the session.
    const auto clients = std::exchange(_clients, {});
    for (auto it = clients.cbegin(); it != clients.cend(); ++it) {
        if (!it.value()->closing) {
            it.value()->ended = true;
            it.key()->abort();
            it.key()->deleteLater();
        }
    }

    _quitConnections(registered, [this, server, done = std::move(done)]() mutable {
        if (server) {
            server->close();
            server->deleteLater();
        }
        QList<QPointer<QProcess>> processes = std::exchange(_processes, {});
        if (processes.isEmpty()) {
            done();
            return;
        }
        QTimer::singleShot(terminateGraceMs, this, [processes, done = std::move(done)] {
            for (const QPointer<QProcess>& process : processes) {
                if (process && process->state() != QProcess::NotRunning) {
                    process->kill();
                }
            }
            done();
        });
    });
}

void ProcessSecondaryDisplayCoordinator::_quitConnections(QList<QPointer<QTcpSocket>> sockets,
                                                          std::function<void()> done) {
    while (!sockets.isEmpty() && !sockets.first()) {
        sockets.removeFirst();
    }
    if (sockets.isEmpty()) {
        done();
        return;
    }
    QTcpSocket* socket = sockets.takeFirst();
    auto finished = std::make_shared<bool>(false);
    auto next = [this, socket, finished, sockets, done = std::move(done)]() mutable {
        if (*finished) {
            return;
        }
        *finished = true;
        // Still open after the limit: tear it down.
        if (socket->state() != QAbstractSocket::UnconnectedState) {
            socket->abort();
        }
        socket->deleteLater();
        _quitConnections(std::move(sockets), std::move(done));
    };
    if (socket->state() != QAbstractSocket::ConnectedState) {
        next();
        return;
    }
    auto shared = std::make_shared<decltype(next)>(std::move(next));
    connect(socket, &QTcpSocket::disconnected, this, [shared] { (*shared)(); });
    QTimer::singleShot(quitDeliveryLimitMs, socket, [shared] { (*shared)(); });
    socket->write(QByteArray(sp::quitLine) + '\n');
    // Writes what is pending, then closes.
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        (*shared)();
    }
}

} // namespace velanto
