// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"
#include "core/models/FrameSettings.h"
#include "multimonitor/SecondaryDisplayProtocol.h"
#include "multimonitor/SecondaryLaunchConfig.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class QTcpSocket;

namespace velanto {

// The secondary display process's link to the main process: it connects, says hello, keeps what the main
// process sends and passes the user's commands back. Any failure, the quit line or no painting in time ends
// the process through the exit action, once.
class SecondaryScreensaverController : public QObject {
    Q_OBJECT
public:
    struct Timings {
        int connectAttempts = 12;
        int attemptTimeoutMs = 500;
        int retryDelayMs = 150;
        int watchdogMs = 10000;
    };

    SecondaryScreensaverController(SecondaryLaunchConfig config, std::function<void()> exitAction,
                                   QObject* parent = nullptr);
    SecondaryScreensaverController(SecondaryLaunchConfig config, std::function<void()> exitAction, Timings timings,
                                   QObject* parent = nullptr);

    const SecondaryLaunchConfig& config() const { return _config; }
    const std::optional<Artwork>& artwork() const { return _artwork; }
    const FrameSettings& settings() const { return _settings; }
    bool isConnected() const;

    // Starts the watchdog and the connection attempts; returns at once.
    void connect();
    // Nothing without a connection; the write is not waited for.
    void sendCommand(SecondaryDisplayCommand command);

signals:
    void changed();

private:
    void _handleLine(const std::string& line);
    void _triggerExit();
    void _attempt(int number);
    void _onConnected();
    void _read();

    SecondaryLaunchConfig _config;
    std::function<void()> _exitAction;
    Timings _timings;
    QPointer<QTcpSocket> _socket;
    bool _connected = false;
    QTimer _watchdog;
    secondary_protocol::LineReader _reader;
    std::optional<Artwork> _artwork;
    FrameSettings _settings = FrameSettings::defaults();
    bool _disposed = false;
};

} // namespace velanto
