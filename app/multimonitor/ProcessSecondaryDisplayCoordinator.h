// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "multimonitor/SecondaryDisplayProtocol.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QProcess;
class QProcessEnvironment;
class QRandomGenerator;
class QTcpServer;
class QTcpSocket;

namespace velanto {

// Runs one secondary display process per further monitor while the show covers all monitors: a loopback
// server, the processes, their authenticated connections, the state lines sent to them and the commands
// coming back. Each startDisplays opens a session; a session counter makes late steps of an older one harmless.
// Everything runs on the UI thread; the returned futures finish on it when the call's steps are done.
class ProcessSecondaryDisplayCoordinator : public QObject {
    Q_OBJECT
public:
    // A command with the id of the painting the sending monitor was last given, so that an action on "this
    // painting" (hiding it, marking it a favourite) finds the one that monitor shows.
    using CommandHandler = std::function<void(SecondaryDisplayCommand, const QString& artworkId)>;
    using ExecutableResolver = std::function<QString()>;
    // Starts the executable with the arguments and the environment: no shell, no working directory, output on
    // pipes. The environment is this process's plus the session token. The process belongs to `parent`; null
    // when it could not be started.
    using ProcessStarter = std::function<QProcess*(const QString& executable, const QStringList& arguments,
                                                   const QProcessEnvironment& environment, QObject* parent)>;

    static constexpr int terminateGraceMs = 120;
    // A peer that stopped reading must not hold the shutdown up for ever.
    static constexpr int quitDeliveryLimitMs = 1000;

    explicit ProcessSecondaryDisplayCoordinator(QObject* parent = nullptr);
    ~ProcessSecondaryDisplayCoordinator() override;

    ExecutableResolver executableResolver = defaultExecutableResolver;
    ProcessStarter processStarter = startProcess;
    // Any local process can connect: one that has not said a valid hello in time is dropped, and only so many
    // may wait for theirs at once (a further one drops the longest waiting), so idle connections cannot pile up.
    int helloTimeoutMs = 5000;
    int maxAwaitingHello = 32;

    QFuture<void> startDisplays(const QList<SecondaryDisplayState>& states, CommandHandler onCommand);
    QFuture<void> updateDisplays(const QList<SecondaryDisplayState>& states);
    QFuture<void> stopAll();
    QFuture<void> dispose();

    // The running executable, else $APPIMAGE, else the (empty) executable path.
    static QString defaultExecutableResolver();
    static QProcess* startProcess(const QString& executable, const QStringList& arguments,
                                  const QProcessEnvironment& environment, QObject* parent);

    // Slots whose process has said hello and is still connected.
    QStringList connectedSlots() const;

private:
    struct Client;

    // 16 secure random bytes as 32 lowercase hexadecimal digits.
    QString _generateToken();

    bool _isCurrent(int session) const { return !_disposed && _session == session; }
    void _startSession(int session, const QList<SecondaryDisplayState>& states, CommandHandler onCommand);
    void _handleClientSocket(QTcpSocket* socket, int session, const QString& token);
    void _readClient(QTcpSocket* socket, const std::shared_ptr<Client>& client);
    // False when the line ended the connection.
    bool _handleLine(QTcpSocket* socket, const std::shared_ptr<Client>& client, const std::string& line);
    void _clientEnded(QTcpSocket* socket, const std::shared_ptr<Client>& client, bool closed);
    void _destroyClient(QTcpSocket* socket);
    void _writeLine(QTcpSocket* socket, const QByteArray& line);
    void _watchProcess(QProcess* process);
    void _stopCurrentSession(std::function<void()> done);
    void _quitConnections(QList<QPointer<QTcpSocket>> sockets, std::function<void()> done);

    QRandomGenerator* _random;
    int _session = 0;
    QPointer<QTcpServer> _server;
    CommandHandler _onCommand;
    QMap<QString, QByteArray> _stateLines;
    QMap<QString, QString> _artworkIds; // by slot, of the last state line
    QMap<QString, QPointer<QTcpSocket>> _socketsBySlot;
    // Every accepted connection of the current session, said hello or not.
    QHash<QTcpSocket*, std::shared_ptr<Client>> _clients;
    QList<QPointer<QProcess>> _processes;
    quint64 _acceptedConnections = 0;
    bool _disposed = false;
};

} // namespace velanto
