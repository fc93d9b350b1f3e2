// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "LineClient.h"
#include "ProcessProbe.h"
#include "multimonitor/ProcessSecondaryDisplayCoordinator.h"
#include "multimonitor/SecondaryLaunchConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

using namespace velanto;
using namespace velanto::test;
namespace sp = velanto::secondary_protocol;
using Coordinator = ProcessSecondaryDisplayCoordinator;

namespace {

SecondaryDisplayState stateFor(int index, int artworkIndex = 0,
                               const FrameSettings& settings = FrameSettings::defaults()) {
    SecondaryDisplayState state;
    state.display.id = QStringLiteral("display-%1").arg(index);
    state.display.name = QStringLiteral("Display %1").arg(index + 1);
    state.display.index = index;
    state.display.x = 800.0 * index;
    state.display.width = 800;
    state.display.height = 600;
    state.artwork = builtInCatalogue().at(artworkIndex);
    state.settings = settings;
    return state;
}

// Records what the coordinator would start instead of starting it, so the test can play the secondary.
struct Launches {
    QList<SecondaryLaunchConfig> configs;
    QStringList executables;

    void attach(Coordinator& coordinator) {
        coordinator.executableResolver = [] { return QStringLiteral("/nonexistent/velanto"); };
        coordinator.processStarter = [this](const QString& executable, const QStringList& arguments,
                                            const QProcessEnvironment& environment, QObject*) {
            executables.append(executable);
            const auto config = SecondaryLaunchConfig::tryParseArgs(
                arguments, environment.value(QString::fromLatin1(SecondaryLaunchConfig::tokenVariable)));
            if (config) {
                configs.append(*config);
            }
            return nullptr;
        };
    }
};

// Real children: the velanto executable (or another one) started the coordinator's own way, remembered by pid.
struct Children {
    QList<qint64> pids;
    QList<QPointer<QProcess>> processes;
    QStringList tokens;

    void attach(Coordinator& coordinator, const QString& executable = velantoExecutable()) {
        coordinator.executableResolver = [executable] { return executable; };
        coordinator.processStarter = [this](const QString& exe, const QStringList& arguments,
                                            const QProcessEnvironment& environment, QObject* parent) {
            QProcess* process = Coordinator::startProcess(exe, arguments, environment, parent);
            if (process) {
                pids.append(process->processId());
                processes.append(process);
                tokens.append(environment.value(QString::fromLatin1(SecondaryLaunchConfig::tokenVariable)));
            }
            return process;
        };
    }
};

// What any local user can read of a process: its argument list.
QByteArray commandLineOf(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool finishes(const QFuture<void>& future, int timeoutMs = 30000) {
    return QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs);
}

// Says hello as a secondary of `config` would, with the token and slot given.
void hello(LineClient& client, const QString& token, const QString& slot) {
    client.sendLine(sp::helloLine(token, slot));
}

} // namespace

class TestCoordinator : public QObject {
    Q_OBJECT

private slots:
    void tokensAreFreshHexPerSession() {
        Coordinator coordinator;
        Launches launches;
        launches.attach(coordinator);
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1), stateFor(2)}, {})));
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1)}, {})));
        QCOMPARE(launches.configs.size(), 3);
        const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
        for (const SecondaryLaunchConfig& config : launches.configs) {
            QVERIFY2(hex.match(config.token).hasMatch(), qPrintable(config.token));
            QVERIFY(config.port > 0);
        }
        // One token per session, shared by its displays; each display told its own slot and monitor.
        QCOMPARE(launches.configs[0].token, launches.configs[1].token);
        QVERIFY(launches.configs[2].token != launches.configs[0].token);
        QCOMPARE(launches.configs[0].slot, QStringLiteral("1"));
        QCOMPARE(launches.configs[1].slot, QStringLiteral("2"));
        QCOMPARE(launches.configs[1].display, stateFor(2).display);
        QCOMPARE(launches.executables.first(), QStringLiteral("/nonexistent/velanto"));

        // Every further session draws a token never seen before.
        for (int i = 0; i < 48; ++i) {
            QVERIFY(finishes(coordinator.startDisplays({stateFor(1)}, {})));
        }
        QSet<QString> drawn;
        for (const SecondaryLaunchConfig& config : launches.configs.mid(1)) {
            drawn.insert(config.token);
        }
        QCOMPARE(drawn.size(), 50);
    }

    void acceptedHelloGetsItsStateAndCommandsReachTheHandler() {
        Coordinator coordinator;
        Launches launches;
        launches.attach(coordinator);
        QList<SecondaryDisplayCommand> received;
        QSet<QString> paintings; // each command names the painting its monitor was given
        const auto settings = FrameSettings::defaults().copyWith({.bezelStyle = FrameBezelStyle::walnut});
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1, 0, settings), stateFor(2, 1, settings)},
                                                   [&](SecondaryDisplayCommand c, const QString& painting) {
                                                       received.append(c);
                                                       paintings.insert(painting);
                                                   })));
        const SecondaryLaunchConfig config = launches.configs.first();

        LineClient first;
        LineClient second;
        QVERIFY(first.connectTo(config.port));
        QVERIFY(second.connectTo(config.port));
        hello(second, config.token, QStringLiteral("2"));
        // CRLF ends the hello just as well.
        first.send(sp::helloLine(config.token, QStringLiteral("1")) + "\r\n");
        QCOMPARE(first.nextLine(), sp::stateLine(builtInCatalogue().at(0), settings));
        QCOMPARE(second.nextLine(), sp::stateLine(builtInCatalogue().at(1), settings));
        QTRY_COMPARE(coordinator.connectedSlots(), (QStringList{"1", "2"}));

        // Every known command in order; anything else on an accepted connection is ignored.
        QList<SecondaryDisplayCommand> all;
        for (std::size_t i = 0; i < EnumNames<SecondaryDisplayCommand>::names.size(); ++i) {
            all.append(SecondaryDisplayCommand(i));
        }
        QByteArray burst;
        for (SecondaryDisplayCommand command : all) {
            burst += sp::commandLine(command) + "\n";
            burst += "not json\n   \n[1]\n{\"type\":\"command\",\"command\":\"explode\"}\n";
            burst += "{\"type\":\"command\",\"command\":3}\n{\"type\":\"state\"}\r";
            burst += sp::helloLine(config.token, QStringLiteral("2")) + "\n";
        }
        first.send(burst);
        QTRY_COMPARE(received, all);
        QCOMPARE(paintings, QSet<QString>{builtInCatalogue().at(0).id});
        // The second hello was ignored: no second state line, the connection and the slot stay.
        QVERIFY(first.staysSilent());
        QVERIFY(!first.ended());
        QCOMPARE(coordinator.connectedSlots(), (QStringList{"1", "2"}));

        // A secondary that goes away gives up its slot.
        second.socket().disconnectFromHost();
        QTRY_COMPARE(coordinator.connectedSlots(), QStringList{"1"});
    }

    void refusedConnectionsAreCutOff_data() {
        QTest::addColumn<QByteArray>("first");
        // %T: this session's token, %O: the token of the session before.
        QTest::newRow("wrong token") << QByteArray(
            R"({"type":"hello","token":"00000000000000000000000000000000","slot":"1"})");
        QTest::newRow("token of an earlier session") << QByteArray(R"({"type":"hello","token":"%O","slot":"1"})");
        QTest::newRow("token with one more character") << QByteArray(R"({"type":"hello","token":"%T0","slot":"1"})");
        QTest::newRow("token not a text") << QByteArray(R"({"type":"hello","token":5,"slot":"1"})");
        QTest::newRow("unknown slot") << QByteArray(R"({"type":"hello","token":"%T","slot":"7"})");
        QTest::newRow("slot not a text") << QByteArray(R"({"type":"hello","token":"%T","slot":1})");
        QTest::newRow("not json") << QByteArray("hello");
        QTest::newRow("json array") << QByteArray(R"(["hello","%T","1"])");
        QTest::newRow("command before hello") << QByteArray(R"({"type":"command","command":"dismiss"})");
        QTest::newRow("malformed utf-8") << QByteArray("{\"type\":\"hello\",\"token\":\"%T\",\"slot\":\"1\xff\"}");
        QTest::newRow("endless line") << QByteArray(sp::maxLineBytes + 64 * 1024, ' ');
        // Within the line cap but nested deep enough to overflow a recursive reader's stack.
        QTest::newRow("deep nesting") << QByteArray(R"({"type":"hello","token":"%T","slot":"1","x":)") +
                                             QByteArray(400000, '[') + QByteArray(400000, ']') + '}';
    }
    void refusedConnectionsAreCutOff() {
        QFETCH(QByteArray, first);
        Coordinator coordinator;
        Launches launches;
        launches.attach(coordinator);
        QList<SecondaryDisplayCommand> received;
        const auto handler = [&](SecondaryDisplayCommand c, const QString&) { received.append(c); };
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1)}, handler)));
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1)}, handler)));
        const SecondaryLaunchConfig old = launches.configs.first();
        const SecondaryLaunchConfig config = launches.configs.last();
        first.replace("%T", config.token.toLatin1()).replace("%O", old.token.toLatin1());

        LineClient client;
        QVERIFY(client.connectTo(config.port));
        client.send(first);
        if (!first.startsWith(' ')) {
            client.send("\n");
        }
        QVERIFY(client.waitForEnd());
        QCOMPARE(client.nextLine(0), QByteArray());
        QVERIFY(coordinator.connectedSlots().isEmpty());
        QVERIFY(received.isEmpty());

        // The server itself goes on: a proper hello is still accepted.
        LineClient good;
        QVERIFY(good.connectTo(config.port));
        hello(good, config.token, config.slot);
        QCOMPARE(good.nextLine(), sp::stateLine(stateFor(1).artwork, stateFor(1).settings));
    }

    void duplicateSlotReplacesTheOlderAndChangesAreSentOnce() {
        Coordinator coordinator;
        Launches launches;
        launches.attach(coordinator);
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1), stateFor(2)}, {})));
        const SecondaryLaunchConfig config = launches.configs.first();

        LineClient older;
        QVERIFY(older.connectTo(config.port));
        hello(older, config.token, QStringLiteral("1"));
        QVERIFY(!older.nextLine().isEmpty());
        LineClient newer;
        QVERIFY(newer.connectTo(config.port));
        hello(newer, config.token, QStringLiteral("1"));
        QCOMPARE(newer.nextLine(), sp::stateLine(stateFor(1).artwork, stateFor(1).settings));
        QVERIFY(older.waitForEnd());
        QCOMPARE(coordinator.connectedSlots(), QStringList{"1"});

        // Only the slot whose line changed hears about it, and an unchanged line is not sent again.
        const auto oak = FrameSettings::defaults().copyWith({.bezelStyle = FrameBezelStyle::oak});
        QVERIFY(finishes(coordinator.updateDisplays({stateFor(1, 0, oak), stateFor(2)})));
        QCOMPARE(newer.nextLine(), sp::stateLine(stateFor(1).artwork, oak));
        QVERIFY(finishes(coordinator.updateDisplays({stateFor(1, 0, oak), stateFor(2)})));
        QVERIFY(newer.staysSilent());

        // A secondary that connects late gets the latest line.
        LineClient late;
        QVERIFY(late.connectTo(config.port));
        hello(late, config.token, QStringLiteral("2"));
        QCOMPARE(late.nextLine(), sp::stateLine(stateFor(2).artwork, stateFor(2).settings));
    }

    void stoppingSendsTheQuitLineAndDropsTheSession() {
        Coordinator coordinator;
        Launches launches;
        launches.attach(coordinator);
        QList<SecondaryDisplayCommand> received;
        QVERIFY(finishes(coordinator.startDisplays(
            {stateFor(1)}, [&](SecondaryDisplayCommand c, const QString&) { received.append(c); })));
        const SecondaryLaunchConfig config = launches.configs.first();
        LineClient secondary;
        QVERIFY(secondary.connectTo(config.port));
        hello(secondary, config.token, config.slot);
        QVERIFY(!secondary.nextLine().isEmpty());
        LineClient silent; // never says hello
        QVERIFY(silent.connectTo(config.port));
        QTRY_COMPARE(coordinator.connectedSlots(), QStringList{"1"});

        // An empty start only ends the running session.
        QVERIFY(finishes(coordinator.startDisplays({}, {})));
        QCOMPARE(secondary.nextLine(), QByteArray(sp::quitLine));
        QVERIFY(secondary.waitForEnd());
        QVERIFY(silent.waitForEnd());
        QCOMPARE(launches.configs.size(), 1);
        QVERIFY(coordinator.connectedSlots().isEmpty());

        // The server is gone, and with no session an update sends nothing anywhere.
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, config.port);
        QVERIFY(!probe.waitForConnected(1000) || probe.state() != QAbstractSocket::ConnectedState);
        QVERIFY(finishes(coordinator.updateDisplays({stateFor(1, 3)})));
        QVERIFY(received.isEmpty());
    }

    void disposeRefusesLaterSessions() {
        Coordinator coordinator;
        Launches launches;
        launches.attach(coordinator);
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1)}, {})));
        const SecondaryLaunchConfig config = launches.configs.first();
        LineClient secondary;
        QVERIFY(secondary.connectTo(config.port));
        hello(secondary, config.token, config.slot);
        QVERIFY(!secondary.nextLine().isEmpty());

        QVERIFY(finishes(coordinator.dispose()));
        QCOMPARE(secondary.nextLine(), QByteArray(sp::quitLine));
        QVERIFY(finishes(coordinator.dispose()));
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1), stateFor(2)}, {})));
        QCOMPARE(launches.configs.size(), 1);
    }

    void aStartFailureSkipsOnlyThatDisplay() {
        Coordinator coordinator;
        QStringList started;
        coordinator.executableResolver = [] { return QString(); };
        int calls = 0;
        coordinator.processStarter = [&](const QString& exe, const QStringList& arguments,
                                         const QProcessEnvironment& environment, QObject* parent) {
            ++calls;
            return Coordinator::startProcess(exe, arguments, environment, parent); // empty program: cannot start
        };
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1), stateFor(2)}, {})));
        QCOMPARE(calls, 2);
        QVERIFY(finishes(coordinator.stopAll()));
    }

    // The session secret reaches a real secondary (it says a valid hello) without ever being on its command line.
    void theSessionTokenStaysOffTheCommandLine() {
        Coordinator coordinator;
        Children children;
        children.attach(coordinator);
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1)}, {})));
        QCOMPARE(children.pids.size(), 1);
        const QByteArray token = children.tokens.first().toLatin1();
        QCOMPARE(token.size(), 32);
        QTRY_COMPARE_WITH_TIMEOUT(coordinator.connectedSlots(), QStringList{"1"}, 60000);
        const QByteArray commandLine = commandLineOf(children.pids.first());
        QVERIFY2(commandLine.contains("--display-secondary"), commandLine.constData());
        QVERIFY(commandLine.contains("--display-slot=1"));
        QVERIFY2(!commandLine.contains(token), commandLine.constData());
        QVERIFY(!commandLine.contains("--ipc-token"));
        QVERIFY(finishes(coordinator.stopAll()));
        QVERIFY(waitUntilEnded(children.pids, 30000));
    }

    // Real idle loopback connections: beyond the cap the longest waiting ones are dropped, the rest once their
    // time for a hello has passed. A secondary that says hello meanwhile is served and kept.
    void connectionsWithoutHelloAreDroppedAndCapped() {
        Coordinator coordinator;
        coordinator.helloTimeoutMs = 3000;
        coordinator.maxAwaitingHello = 4;
        Launches launches;
        launches.attach(coordinator);
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1)}, {})));
        const SecondaryLaunchConfig config = launches.configs.first();

        std::vector<std::unique_ptr<LineClient>> idle;
        for (int i = 0; i < 7; ++i) {
            idle.push_back(std::make_unique<LineClient>());
            QVERIFY(idle.back()->connectTo(config.port));
            // Accepted in order, so that the oldest are the first ones.
            QTest::qWait(20);
        }
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(idle[i]->waitForEnd(10000), "an idle connection beyond the cap was kept");
        }
        for (int i = 3; i < 7; ++i) {
            QVERIFY(!idle[i]->ended());
        }

        LineClient secondary;
        QVERIFY(secondary.connectTo(config.port));
        hello(secondary, config.token, QStringLiteral("1"));
        QVERIFY(!secondary.nextLine().isNull());
        QVERIFY(idle[3]->waitForEnd(10000)); // made room for the secondary
        for (int i = 4; i < 7; ++i) {
            QVERIFY2(idle[i]->waitForEnd(10000), "an idle connection outlived its time for a hello");
        }
        QVERIFY(!secondary.ended());
        QCOMPARE(coordinator.connectedSlots(), QStringList{"1"});
        QVERIFY(finishes(coordinator.stopAll()));
    }

    void quickSuccessionLeavesOnlyTheSecondSessionsProcesses() {
        Coordinator coordinator;
        Children children;
        children.attach(coordinator);
        const QFuture<void> first = coordinator.startDisplays({stateFor(1), stateFor(2)}, {});
        const QFuture<void> second = coordinator.startDisplays({stateFor(1, 2), stateFor(2, 3)}, {});
        QVERIFY(finishes(first));
        QVERIFY(finishes(second));
        QCOMPARE(children.pids.size(), 4);
        const QList<qint64> firstPids = children.pids.mid(0, 2);
        const QList<qint64> secondPids = children.pids.mid(2, 2);

        // The second session's secondaries say hello and stay; the first session's are gone.
        QTRY_COMPARE_WITH_TIMEOUT(coordinator.connectedSlots(), (QStringList{"1", "2"}), 60000);
        QVERIFY(waitUntilEnded(firstPids, 30000));
        for (qint64 pid : secondPids) {
            QVERIFY(processAlive(pid));
        }

        QVERIFY(finishes(coordinator.stopAll()));
        QVERIFY(waitUntilEnded(secondPids, 30000));
    }

    void aSecondaryIgnoringTheQuitLineIsTerminatedAfterTheGrace() {
        Coordinator coordinator;
        Children children;
        // This test program plays a secondary that says hello and then never reads again.
        children.attach(coordinator, QCoreApplication::applicationFilePath());
        QVERIFY(finishes(coordinator.startDisplays({stateFor(1)}, {})));
        QTRY_COMPARE_WITH_TIMEOUT(coordinator.connectedSlots(), QStringList{"1"}, 60000);
        QPointer<QProcess> process = children.processes.first();
        QVERIFY(process);
        QProcess::ExitStatus status = QProcess::NormalExit;
        bool exited = false;
        connect(process, &QProcess::finished, this, [&](int, QProcess::ExitStatus s) {
            status = s;
            exited = true;
        });

        QElapsedTimer clock;
        clock.start();
        const QFuture<void> stop = coordinator.stopAll();
        QVERIFY(finishes(stop));
        QVERIFY(clock.elapsed() >= Coordinator::terminateGraceMs);
        QTRY_VERIFY(exited);
        QCOMPARE(status, QProcess::CrashExit);
        QVERIFY(!processAlive(children.pids.first()));
    }

    void aKilledMainProcessLeavesNoSecondaryAlive() {
        // This test program, as a main process, drives two real secondaries and tells their pids.
        QProcess main;
        main.setProcessChannelMode(QProcess::SeparateChannels);
        main.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--main-with-secondaries")});
        QVERIFY(main.waitForStarted());
        QList<qint64> pids;
        QByteArray output;
        QVERIFY(QTest::qWaitFor(
            [&] {
                output += main.readAllStandardOutput();
                return output.contains("ready\n") || main.state() == QProcess::NotRunning;
            },
            60000));
        for (const QByteArray& line : output.split('\n')) {
            if (line.startsWith("pid ")) {
                pids.append(line.mid(4).toLongLong());
            }
        }
        QCOMPARE(pids.size(), 2);
        for (qint64 pid : pids) {
            QVERIFY(processAlive(pid));
        }

        // Their states are on the way ("ready" comes after they were written): a secondary that has its state no
        // longer has a watchdog to end it, so only its answer to the lost connection can make it leave.
        main.kill();
        QVERIFY(main.waitForFinished(30000));
        // Each secondary sees its connection end and leaves on its own (a sanitized exit can take seconds).
        QVERIFY(waitUntilEnded(pids, 30000));
    }
};

namespace {

// A secondary that says hello and then ignores everything, the quit line included.
int runStubbornSecondary(const QStringList& arguments) {
    const auto config =
        SecondaryLaunchConfig::tryParseArgs(arguments, SecondaryLaunchConfig::takeTokenFromEnvironment());
    if (!config) {
        return 3;
    }
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(config->port));
    if (!socket.waitForConnected(30000)) {
        return 4;
    }
    socket.write(sp::helloLine(config->token, config->slot) + '\n');
    socket.waitForBytesWritten(30000);
    for (;;) {
        QThread::sleep(60);
    }
}

// A main process with two real secondaries; prints their pids, then "ready" once both said hello and their state
// lines have been written to their connections.
int runMainWithSecondaries() {
    Coordinator coordinator;
    coordinator.executableResolver = [] { return velantoExecutable(); };
    coordinator.processStarter = [](const QString& exe, const QStringList& arguments,
                                    const QProcessEnvironment& environment, QObject* parent) {
        QProcess* process = Coordinator::startProcess(exe, arguments, environment, parent);
        if (process) {
            std::cout << "pid " << process->processId() << std::endl;
        }
        return process;
    };
    coordinator.startDisplays({stateFor(1), stateFor(2)}, {});
    QTimer poll;
    bool helloSeen = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (helloSeen) {
            // A turn of the event loop after the hellos: the state lines sent in answer have left the sockets.
            std::cout << "ready" << std::endl;
            poll.stop();
        }
        helloSeen = coordinator.connectedSlots().size() == 2;
    });
    poll.start(20);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.contains(QStringLiteral("--display-secondary"))) {
        return runStubbornSecondary(arguments);
    }
    if (arguments.value(0) == QStringLiteral("--main-with-secondaries")) {
        return runMainWithSecondaries();
    }
    TestCoordinator test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coordinator.moc"
