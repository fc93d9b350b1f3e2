// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "LineClient.h"
#include "multimonitor/SecondaryScreensaverApp.h"
#include "multimonitor/SecondaryScreensaverController.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <memory>

using namespace velanto;
using namespace velanto::test;
namespace sp = velanto::secondary_protocol;

Q_DECLARE_METATYPE(QList<int>)

namespace {

const QString token = QStringLiteral("5f0c2a9e41b7d3806e1a9c4b2d7f3e10");

SecondaryLaunchConfig configFor(quint16 port) {
    SecondaryLaunchConfig config;
    config.port = port;
    config.token = token;
    config.slot = QStringLiteral("1");
    config.display.id = QStringLiteral("display-1");
    config.display.name = QStringLiteral("Display 2");
    config.display.index = 1;
    config.display.x = 800;
    config.display.width = 800;
    config.display.height = 600;
    return config;
}

QByteArray stateOf(const Artwork& artwork, const FrameSettings& settings) {
    return sp::stateLine(artwork, settings);
}

// The main process's side for one in-process secondary: a loopback server and the controller connected to it.
struct Link {
    QTcpServer server;
    std::unique_ptr<SecondaryScreensaverController> controller;
    std::unique_ptr<LineClient> peer;
    int exits = 0;

    explicit Link(SecondaryScreensaverController::Timings timings = {}) {
        server.listen(QHostAddress::LocalHost, 0);
        controller = std::make_unique<SecondaryScreensaverController>(
            configFor(server.serverPort()), [this] { ++exits; }, timings);
    }
    // Connects and answers the hello; false when no hello came.
    bool open() {
        controller->connect();
        if (!server.waitForNewConnection(5000)) {
            return false;
        }
        QTcpSocket* socket = server.nextPendingConnection();
        socket->setParent(nullptr);
        peer = std::make_unique<LineClient>(socket);
        return peer->nextLine() == sp::helloLine(token, QStringLiteral("1"));
    }
};

quint16 unusedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QProcess* startSecondary(quint16 port, QObject* parent) {
    auto* process = new QProcess(parent);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setProcessEnvironment(configFor(port).toEnvironment(QProcessEnvironment::systemEnvironment()));
    process->start(velantoExecutable(), configFor(port).toCliArgs());
    return process;
}

void sendMouse(QWidget* view, QEvent::Type type, QPointF global, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, view->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

} // namespace

class TestSecondaryProcess : public QObject {
    Q_OBJECT

private slots:
    void statesAreShownAndUnusableLinesIgnored() {
        Link link;
        SecondaryScreensaverApp view(link.controller.get());
        QVERIFY(link.open());
        QVERIFY(!view.frameView()); // black until the first state

        const Artwork first = builtInCatalogue().at(0);
        const FrameSettings walnut = FrameSettings::defaults().copyWith({.bezelStyle = FrameBezelStyle::walnut});
        link.peer->sendLine(stateOf(first, walnut));
        QTRY_VERIFY(link.controller->artwork().has_value());
        QCOMPARE(*link.controller->artwork(), first);
        QCOMPARE(link.controller->settings(), walnut);
        QVERIFY(view.frameView());
        QCOMPARE(view.frameView()->currentCanvas()->artwork(), first);

        // An artwork that is not an object keeps the painting; the settings still apply.
        const FrameSettings oak = walnut.copyWith({.bezelStyle = FrameBezelStyle::oak});
        QByteArray line =
            R"({"type":"state","artwork":"x","settings":)" + QByteArray::fromStdString(oak.toJson().dump()) + "}";
        link.peer->send("garbage\n[1]\n{\"type\":\"other\"}\n\n  \n" + line + "\r\n");
        QTRY_COMPARE(link.controller->settings(), oak);
        QCOMPARE(*link.controller->artwork(), first);
        QCOMPARE(view.frameView()->currentCanvas()->settings(), oak);

        const Artwork second = builtInCatalogue().at(1);
        link.peer->sendLine(stateOf(second, oak));
        QTRY_COMPARE(*link.controller->artwork(), second);
        QVERIFY(view.frameView()->isFading());
        QCOMPARE(link.exits, 0);

        link.peer->sendLine(sp::quitLine);
        QTRY_COMPARE(link.exits, 1);
        // The exit runs once, whatever ends the connection after it.
        link.peer->socket().disconnectFromHost();
        QTest::qWait(100);
        QCOMPARE(link.exits, 1);
    }

    void endOfConnectionOrBadStreamExits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("connection closed") << QByteArray();
        QTest::newRow("malformed utf-8") << QByteArray("{\"type\":\"st\xc3\x28te\"}\n");
        QTest::newRow("endless line") << QByteArray(sp::maxLineBytes + 1, '{');
    }
    void endOfConnectionOrBadStreamExits() {
        QFETCH(QByteArray, bytes);
        Link link;
        QVERIFY(link.open());
        if (bytes.isEmpty()) {
            link.peer->socket().disconnectFromHost();
        } else {
            link.peer->send(bytes);
        }
        QTRY_COMPARE(link.exits, 1);
    }

    void watchdogEndsAWaitWithoutStateAndAnyStateCancelsIt() {
        // Long enough that connecting and delivering the state fits well inside it even on a loaded machine.
        SecondaryScreensaverController::Timings quick;
        quick.watchdogMs = 1500;
        Link idle(quick);
        QVERIFY(idle.open());
        Link fed(quick);
        QElapsedTimer sinceFedConnect;
        sinceFedConnect.start();
        QVERIFY(fed.open());
        QSignalSpy fedChanged(fed.controller.get(), &SecondaryScreensaverController::changed);
        fed.peer->sendLine(R"({"type":"state","artwork":null})");
        QTRY_COMPARE_WITH_TIMEOUT(fedChanged.count(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(idle.exits, 1, 30000);
        // Past the moment the fed one's own watchdog was due.
        QVERIFY(QTest::qWaitFor([&] { return sinceFedConnect.elapsed() > quick.watchdogMs + 300; }, 30000));
        QCOMPARE(fed.exits, 0);
        QVERIFY(!fed.controller->artwork());
    }

    void connectingRetriesUntilTheMainListensAndGivesUpAfterTwelve() {
        // A main process that starts listening half a second late is still found.
        const quint16 port = unusedPort();
        int exits = 0;
        SecondaryScreensaverController late(configFor(port), [&] { ++exits; });
        late.connect();
        QTest::qWait(500);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, port));
        QVERIFY(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000));
        LineClient peer(server.nextPendingConnection());
        peer.socket().setParent(nullptr);
        QCOMPARE(peer.nextLine(), sp::helloLine(token, QStringLiteral("1")));
        QVERIFY(late.isConnected());

        // Nobody listening at all: twelve attempts with eleven pauses between them, then one exit.
        SecondaryScreensaverController::Timings counted;
        counted.retryDelayMs = 100;
        int gaveUp = 0;
        QElapsedTimer clock;
        clock.start();
        SecondaryScreensaverController lonely(
            configFor(unusedPort()), [&] { ++gaveUp; }, counted);
        lonely.connect();
        // The limit only catches endless retrying: at 100 ms apart that would be hundreds of attempts.
        QTRY_COMPARE_WITH_TIMEOUT(gaveUp, 1, 30000);
        QVERIFY(clock.elapsed() >= 11 * 100);
        QTest::qWait(300);
        QCOMPARE(gaveUp, 1);
        QCOMPARE(exits, 0);
    }

    void commandsWithoutConnectionGoNowhere() {
        Link link;
        link.controller->sendCommand(SecondaryDisplayCommand::dismiss);
        QVERIFY(!link.controller->isConnected());
        QVERIFY(link.open());
        link.controller->sendCommand(SecondaryDisplayCommand::togglePlaque);
        QCOMPARE(link.peer->nextLine(), sp::commandLine(SecondaryDisplayCommand::togglePlaque));
    }

    void keysSendTheirCommands_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("commands");
        using C = SecondaryDisplayCommand;
        QTest::newRow("escape twice, enter, q: one dismiss")
            << QList<int>{Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Q}
            << QList<int>{int(C::dismiss)};
        QTest::newRow("right twice") << QList<int>{Qt::Key_Right, Qt::Key_Right}
                                     << QList<int>{int(C::nextArtwork), int(C::nextArtwork)};
        QTest::newRow("presentation keys")
            << QList<int>{Qt::Key_Left, Qt::Key_F, Qt::Key_M, Qt::Key_C, Qt::Key_I, Qt::Key_T, Qt::Key_B}
            << QList<int>{int(C::previousArtwork),         int(C::cycleFrameStyle), int(C::cycleMatStyle),
                          int(C::toggleFitMode),           int(C::togglePlaque),    int(C::toggleCanvasTexture),
                          int(C::cycleBacklightBrightness)};
        QTest::newRow("other keys") << QList<int>{Qt::Key_X, Qt::Key_Space, Qt::Key_S, Qt::Key_Up} << QList<int>{};
        QTest::newRow("commands go on after the dismiss")
            << QList<int>{Qt::Key_Q, Qt::Key_B, Qt::Key_Escape, Qt::Key_B}
            << QList<int>{int(C::dismiss), int(C::cycleBacklightBrightness), int(C::cycleBacklightBrightness)};
    }
    void keysSendTheirCommands() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, commands);
        Link link;
        SecondaryScreensaverApp view(link.controller.get());
        QVERIFY(link.open());
        for (int key : keys) {
            QTest::keyClick(&view, Qt::Key(key));
        }
        for (int command : commands) {
            QCOMPARE(link.peer->nextLine(), sp::commandLine(SecondaryDisplayCommand(command)));
        }
        QVERIFY(link.peer->staysSilent(200));
    }

    void pointerDismissesOnceOnLeftPressOrFarMovement() {
        const QByteArray dismiss = sp::commandLine(SecondaryDisplayCommand::dismiss);
        {
            Link link;
            SecondaryScreensaverApp view(link.controller.get());
            QVERIFY(link.open());
            const QPointF origin(900, 300);
            sendMouse(&view, QEvent::MouseMove, origin, Qt::NoButton, Qt::NoButton);
            sendMouse(&view, QEvent::MouseMove, origin + QPointF(18, 24), Qt::NoButton, Qt::NoButton); // 30 px
            QVERIFY(link.peer->staysSilent(200));
            sendMouse(&view, QEvent::MouseMove, origin + QPointF(30, 40), Qt::NoButton, Qt::NoButton); // 50 px
            QCOMPARE(link.peer->nextLine(), dismiss);
            sendMouse(&view, QEvent::MouseMove, origin + QPointF(300, 0), Qt::NoButton, Qt::NoButton);
            sendMouse(&view, QEvent::MouseButtonPress, origin, Qt::LeftButton, Qt::LeftButton);
            QVERIFY(link.peer->staysSilent(200));
        }
        {
            Link link;
            SecondaryScreensaverApp view(link.controller.get());
            QVERIFY(link.open());
            const QPointF at(1000, 200);
            sendMouse(&view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
            sendMouse(&view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
            // Exactly 45 px from the first position is not yet far enough.
            sendMouse(&view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            sendMouse(&view, QEvent::MouseMove, at + QPointF(27, 36), Qt::NoButton, Qt::NoButton);
            QVERIFY(link.peer->staysSilent(200));
            sendMouse(&view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            QCOMPARE(link.peer->nextLine(), dismiss);
            QVERIFY(link.peer->staysSilent(200));
        }
    }

    // The real executable with the real timings: 12 attempts, 150 ms apart, and the 10-second watchdog.
    void realSecondaryProcessesKeepTheirTimings() {
        QElapsedTimer clock;
        clock.start();

        QProcess* unreachable = startSecondary(unusedPort(), this);
        QTcpServer starvingServer;
        QVERIFY(starvingServer.listen(QHostAddress::LocalHost, 0));
        QProcess* starved = startSecondary(starvingServer.serverPort(), this);
        QTcpServer mainServer;
        QVERIFY(mainServer.listen(QHostAddress::LocalHost, 0));
        QProcess* fed = startSecondary(mainServer.serverPort(), this);

        // The fed one gets its state at once and must outlive the watchdog.
        QVERIFY(QTest::qWaitFor([&] { return mainServer.hasPendingConnections(); }, 30000));
        LineClient fedPeer(mainServer.nextPendingConnection());
        fedPeer.socket().setParent(nullptr);
        QCOMPARE(fedPeer.nextLine(), sp::helloLine(token, QStringLiteral("1")));
        fedPeer.sendLine(stateOf(builtInCatalogue().at(0), FrameSettings::defaults()));

        QVERIFY(QTest::qWaitFor([&] { return starvingServer.hasPendingConnections(); }, 30000));
        LineClient starvedPeer(starvingServer.nextPendingConnection());
        starvedPeer.socket().setParent(nullptr);
        QCOMPARE(starvedPeer.nextLine(), sp::helloLine(token, QStringLiteral("1")));

        // No main at all: twelve refused attempts with eleven pauses of 150 ms, then a quiet exit.
        QVERIFY(unreachable->waitForFinished(60000));
        QVERIFY(clock.elapsed() >= 11 * 150);
        QCOMPARE(unreachable->exitStatus(), QProcess::NormalExit);
        QCOMPARE(unreachable->exitCode(), 0);

        // Connected but never sent a state: the watchdog ends it after 10 seconds.
        QVERIFY(starved->waitForFinished(60000));
        QVERIFY(clock.elapsed() >= 10000);
        QCOMPARE(starved->exitStatus(), QProcess::NormalExit);
        QCOMPARE(starved->exitCode(), 0);
        QVERIFY(starvedPeer.waitForEnd(30000));

        QCOMPARE(fed->state(), QProcess::Running);
        fedPeer.sendLine(sp::quitLine);
        QVERIFY(fed->waitForFinished(30000));
        QCOMPARE(fed->exitStatus(), QProcess::NormalExit);
        QCOMPARE(fed->exitCode(), 0);
    }

    void aRealSecondaryLeavesWhenItsConnectionEnds() {
        QTcpServer mainServer;
        QVERIFY(mainServer.listen(QHostAddress::LocalHost, 0));
        QProcess* secondary = startSecondary(mainServer.serverPort(), this);
        QVERIFY(QTest::qWaitFor([&] { return mainServer.hasPendingConnections(); }, 30000));
        auto peer = std::make_unique<LineClient>(mainServer.nextPendingConnection());
        peer->socket().setParent(nullptr);
        QCOMPARE(peer->nextLine(), sp::helloLine(token, QStringLiteral("1")));
        peer->sendLine(stateOf(builtInCatalogue().at(2), FrameSettings::defaults()));
        QTest::qWait(200);
        QCOMPARE(secondary->state(), QProcess::Running);
        peer.reset();
        QVERIFY(secondary->waitForFinished(30000));
        QCOMPARE(secondary->exitStatus(), QProcess::NormalExit);
        QCOMPARE(secondary->exitCode(), 0);
    }
};

QTEST_MAIN(TestSecondaryProcess)
#include "tst_secondary_process.moc"
