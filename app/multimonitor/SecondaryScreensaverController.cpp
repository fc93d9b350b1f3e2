// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "multimonitor/SecondaryScreensaverController.h"

#include "core/diagnostics/Logging.h"

#include <QTcpSocket>
#include <memory>

namespace velanto {

namespace sp = secondary_protocol;

SecondaryScreensaverController::SecondaryScreensaverController(SecondaryLaunchConfig config,
                                                               std::function<void()> exitAction, QObject* parent)
    : SecondaryScreensaverController(std::move(config), std::move(exitAction), Timings{}, parent) {}

SecondaryScreensaverController::SecondaryScreensaverController(SecondaryLaunchConfig config,
                                                               std::function<void()> exitAction, Timings timings,
                                                               QObject* parent)
    : QObject(parent), _config(std::move(config)), _exitAction(std::move(exitAction)), _timings(timings) {
    _watchdog.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the watchdog promises its full time.
    _watchdog.setTimerType(Qt::PreciseTimer);
    QObject::connect(&_watchdog, &QTimer::timeout, this, [this] {
        if (!_artwork) {
            qCWarning(lcMultiMonitor) << "no painting from the main process in time; this monitor's process ends";
            _triggerExit();
        }
    });
}

bool SecondaryScreensaverController::isConnected() const {
    return _connected && _socket && _socket->state() == QAbstractSocket::ConnectedState;
}

void SecondaryScreensaverController::connect() {
    if (_disposed) {
        return;
    }
    _watchdog.start(_timings.watchdogMs);
    _attempt(1);
}

void SecondaryScreensaverController::_attempt(int number) {
    if (_disposed) {
        return;
    }
    auto* socket = new QTcpSocket(this);
    auto settled = std::make_shared<bool>(false);
    auto* limit = new QTimer(socket);
    limit->setSingleShot(true);
    const auto fail = [this, socket, settled, number] {
        if (*settled) {
            return;
        }
        *settled = true;
        socket->abort();
        socket->deleteLater();
        if (number >= _timings.connectAttempts) {
            qCWarning(lcMultiMonitor).noquote()
                << "cannot reach the main process on port" << _config.port << "-" << socket->errorString();
            _triggerExit();
            return;
        }
        QTimer::singleShot(_timings.retryDelayMs, this, [this, number] { _attempt(number + 1); });
    };
    QObject::connect(limit, &QTimer::timeout, this, fail);
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, fail);
    QObject::connect(socket, &QTcpSocket::connected, this, [this, socket, settled, limit] {
        if (*settled) {
            return;
        }
        *settled = true;
        limit->stop();
        QObject::disconnect(socket, nullptr, this, nullptr);
        _socket = socket;
        _onConnected();
    });
    limit->start(_timings.attemptTimeoutMs);
    socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(_config.port));
}

void SecondaryScreensaverController::_onConnected() {
    _connected = true;
    QObject::connect(_socket, &QTcpSocket::readyRead, this, &SecondaryScreensaverController::_read);
    QObject::connect(_socket, &QTcpSocket::disconnected, this, [this] {
        _read(); // what arrived with the end still counts
        _triggerExit();
    });
    QObject::connect(_socket, &QTcpSocket::errorOccurred, this, [this] {
        _read();
        _triggerExit();
    });
    _socket->write(sp::helloLine(_config.token, _config.slot) + '\n');
}

void SecondaryScreensaverController::_read() {
    if (_disposed || !_socket) {
        return;
    }
    _reader.append(_socket->readAll());
    std::string line;
    while (!_disposed) {
        switch (_reader.next(line)) {
        case sp::LineReader::Result::needMore:
            return;
        case sp::LineReader::Result::malformedText:
        case sp::LineReader::Result::lineTooLong:
            qCWarning(lcMultiMonitor)
                << "the main process sent a line that cannot be read; this monitor's process ends";
            _triggerExit();
            return;
        case sp::LineReader::Result::line:
            _handleLine(line);
            break;
        }
    }
}

void SecondaryScreensaverController::_handleLine(const std::string& line) {
    if (sp::isBlank(line)) {
        return;
    }
    const std::optional<Json> message = sp::parseObject(line);
    if (!message) {
        return;
    }
    const auto type = message->find("type");
    if (type == message->end()) {
        return;
    }
    if (*type == "quit") {
        _triggerExit();
        return;
    }
    if (*type != "state") {
        return;
    }
    if (const auto artwork = message->find("artwork"); artwork != message->end() && artwork->is_object()) {
        if (auto parsed = Artwork::fromJson(*artwork)) {
            _artwork = std::move(*parsed);
        }
    }
    if (const auto settings = message->find("settings"); settings != message->end() && settings->is_object()) {
        if (auto parsed = FrameSettings::fromJson(*settings)) {
            _settings = std::move(*parsed);
        }
    }
    _watchdog.stop();
    emit changed();
}

void SecondaryScreensaverController::sendCommand(SecondaryDisplayCommand command) {
    if (!isConnected()) {
        return;
    }
    _socket->write(sp::commandLine(command) + '\n');
}

void SecondaryScreensaverController::_triggerExit() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    _watchdog.stop();
    if (_exitAction) {
        _exitAction();
    }
}

} // namespace velanto
