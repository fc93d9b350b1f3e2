// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QTcpSocket>
#include <QTest>

namespace velanto::test {

inline QString velantoExecutable() {
    return QDir(qEnvironmentVariable("VELANTO_BINARY_DIR")).filePath(QStringLiteral("host/velanto"));
}

// One end of a loopback connection that reads whole lines, as either side of the line protocol would.
class LineClient {
public:
    explicit LineClient(QTcpSocket* socket = new QTcpSocket) : _socket(socket) {}
    ~LineClient() { delete _socket; }
    LineClient(const LineClient&) = delete;
    LineClient& operator=(const LineClient&) = delete;

    QTcpSocket& socket() { return *_socket; }

    bool connectTo(quint16 port) {
        _socket->connectToHost(QHostAddress::LocalHost, port);
        return _socket->waitForConnected(30000);
    }
    void send(const QByteArray& bytes) {
        _socket->write(bytes);
        _socket->flush();
    }
    void sendLine(const QByteArray& line) { send(line + '\n'); }

    // The next line (without its end), or a null array when none comes within the time. The waits end as soon
    // as their condition holds, so their limits are generous for slow sanitizer builds on loaded machines.
    QByteArray nextLine(int timeoutMs = 30000) {
        (void)QTest::qWaitFor([&] { return takeBuffered() || ended(); }, timeoutMs);
        if (_lines.isEmpty()) {
            takeBuffered();
        }
        return _lines.isEmpty() ? QByteArray() : _lines.takeFirst();
    }
    // True when nothing arrives within the time (lines already received count as something).
    bool staysSilent(int ms = 300) {
        QTest::qWait(ms);
        takeBuffered();
        return _lines.isEmpty();
    }
    bool ended() const { return _socket->state() == QAbstractSocket::UnconnectedState; }
    // The peer has closed the connection.
    bool waitForEnd(int timeoutMs = 30000) {
        return QTest::qWaitFor(
            [&] {
                takeBuffered();
                return ended();
            },
            timeoutMs);
    }

private:
    bool takeBuffered() {
        _buffer += _socket->readAll();
        qsizetype end;
        while ((end = _buffer.indexOf('\n')) >= 0) {
            _lines.append(_buffer.left(end));
            _buffer.remove(0, end + 1);
        }
        return !_lines.isEmpty();
    }

    QTcpSocket* _socket;
    QByteArray _buffer;
    QList<QByteArray> _lines;
};

} // namespace velanto::test
