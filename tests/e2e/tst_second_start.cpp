// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

// clang-format off
// After every Qt header: Xlib defines macros such as None and Bool.
#include "X11WindowProbe.h"
// clang-format on

using namespace e2e;
using velanto::test::X11WindowProbe;

namespace {

const QString busName = QStringLiteral("app.velanto.Velanto");
const QString objectPath = QStringLiteral("/app/velanto/Velanto");
const QString interfaceName = QStringLiteral("app.velanto.Velanto1");
const QString alreadyRunning = QStringLiteral("Velanto is already running.\n");

// Every PropertiesChanged the running instance sends, as property -> last value.
class PropertyWatch : public QObject {
    Q_OBJECT
public:
    PropertyWatch() {
        QDBusConnection::sessionBus().connect(busName, objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("PropertiesChanged"), this,
                                              SLOT(changed(QString, QVariantMap, QStringList)));
    }
    QVariantMap seen;

public slots:
    void changed(const QString& interface, const QVariantMap& properties, const QStringList&) {
        if (interface == interfaceName) {
            seen.insert(properties);
        }
    }
};

QVariant busProperty(const QString& name) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        busName, objectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interfaceName << name;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

bool call(const QString& method) {
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(busName, objectPath, interfaceName, method));
    return reply.type() == QDBusMessage::ReplyMessage;
}

// The process id of the bus name's owner; 0 when nobody owns it.
qint64 ownerPid() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus->isServiceRegistered(busName)) {
        return 0;
    }
    return bus->servicePid(busName).value();
}

} // namespace

// A second start and scripts reach the running main process over a private session bus: real velanto processes,
// a real dbus-daemon, the windows read back from a real X server.
class TestSecondStart : public QObject {
    Q_OBJECT

    X11WindowProbe _x;
    std::unique_ptr<QTemporaryDir> _dir;

    QString path(const QString& name) const { return _dir->filePath(name); }

    // Every process shares the configuration (and so the lock); the private bus stands in for the system bus
    // too, so nothing here reaches the machine's own logind.
    std::unique_ptr<Program> program(const QString& cache) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
        return std::make_unique<Program>(path(QStringLiteral("config")), path(cache), environment);
    }

    // A second start that must end at once with the usual line and nothing else.
    void secondStart(const QStringList& arguments) {
        auto second = program(QStringLiteral("cache-second"));
        second->start(arguments);
        QVERIFY(second->finish(30000));
        QCOMPARE(second->process.exitCode(), 0);
        QCOMPARE(second->err(), alreadyRunning);
    }

    bool previewShown(qint64 pid) const {
        const auto windows = _x.windowsTitled("Velanto", pid);
        return std::any_of(windows.cbegin(), windows.cend(), [this](Window w) { return _x.isViewable(w); });
    }

private slots:
    void initTestCase() {
        QVERIFY2(_x.isOpen(), "no X server");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs dbus-run-session");
    }
    void init() {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
    }
    void cleanup() { QTRY_COMPARE_WITH_TIMEOUT(ownerPid(), qint64(0), 30000); }

    void secondStartsReachTheRunningInstance() {
        auto first = program(QStringLiteral("cache-first"));
        first->start({"--background"});
        QTRY_COMPARE_WITH_TIMEOUT(ownerPid(), first->process.processId(), 30000);
        QCOMPARE(busProperty(QStringLiteral("Showing")), QVariant(false));
        PropertyWatch watch;

        // Into the tray asks nothing: the window stays hidden.
        secondStart({"--background"});
        QCOMPARE(busProperty(QStringLiteral("Showing")), QVariant(false)); // a round trip after any request
        _x.sync();
        QVERIFY(!previewShown(first->process.processId()));

        // A plain start brings up the running instance's preview window.
        secondStart({});
        QTRY_VERIFY_WITH_TIMEOUT(previewShown(first->process.processId()), 20000);

        // --screensaver starts its show; listeners hear of it.
        secondStart({"--screensaver"});
        QTRY_COMPARE_WITH_TIMEOUT(busProperty(QStringLiteral("Showing")), QVariant(true), 20000);
        QTRY_COMPARE(watch.seen.value(QStringLiteral("Showing")), QVariant(true));

        // A one-shot process runs beside it and never answers in its place.
        auto oneShot = program(QStringLiteral("cache-oneshot"));
        oneShot->start({"--oneshot", "--background"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("cache-oneshot/velanto/shown_history.json"))),
                                 30000);
        QCOMPARE(oneShot->process.state(), QProcess::Running);
        QCOMPARE(ownerPid(), first->process.processId());

        // Quit over the bus ends it normally and gives the name back.
        QVERIFY(call(QStringLiteral("Quit")));
        QVERIFY(first->finish(30000));
        QCOMPARE(first->process.exitCode(), 0);
    }

    // Another process holds the name and will not let go: the instance says so, queues for it, and answers as
    // soon as that process lets go of it.
    void aNameHeldByAnotherProcessIsTakenWhenItFrees() {
        const QString squatterConnection = QStringLiteral("squatter");
        QDBusConnection squatter = QDBusConnection::connectToBus(QDBusConnection::SessionBus, squatterConnection);
        QVERIFY(squatter.isConnected());
        const auto held = squatter.interface()->registerService(busName, QDBusConnectionInterface::DontQueueService,
                                                                QDBusConnectionInterface::DontAllowReplacement);
        QCOMPARE(held.value(), QDBusConnectionInterface::ServiceRegistered);

        auto first = program(QStringLiteral("cache-first"));
        first->start({"--background", "--verbose"});
        QString err;
        const QString queued = QStringLiteral("velanto.instance: another process");
        QTRY_VERIFY_WITH_TIMEOUT((err += first->err()).contains(queued), 30000);
        QVERIFY2(!err.contains(QStringLiteral("published as")), qPrintable(err));
        QCOMPARE(ownerPid(), QCoreApplication::applicationPid());

        squatter.interface()->unregisterService(busName);
        QDBusConnection::disconnectFromBus(squatterConnection);
        QTRY_COMPARE_WITH_TIMEOUT(ownerPid(), first->process.processId(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT((err += first->err()).contains(QStringLiteral("published as app.velanto.Velanto")),
                                 10000);
        // And it answers there: a second start reaches it.
        secondStart({"--screensaver"});
        QTRY_COMPARE_WITH_TIMEOUT(busProperty(QStringLiteral("Showing")), QVariant(true), 20000);

        QVERIFY(call(QStringLiteral("Quit")));
        QVERIFY(first->finish(30000));
    }

    // What the README and --help tell users to type.
    void scriptsPauseAndResumeIt() {
        const QString gdbus = QStandardPaths::findExecutable(QStringLiteral("gdbus"));
        if (gdbus.isEmpty()) {
            QSKIP("gdbus is missing (scripts/setup.sh test installs it)");
        }
        auto first = program(QStringLiteral("cache-first"));
        first->start({"--background"});
        QTRY_COMPARE_WITH_TIMEOUT(ownerPid(), first->process.processId(), 30000);
        PropertyWatch watch;

        const auto gdbusCall = [&gdbus](const QString& method) {
            QProcess script;
            script.start(gdbus, {"call", "--session", "--dest", busName, "--object-path", objectPath, "--method",
                                 interfaceName + u'.' + method});
            return script.waitForFinished(20000) && script.exitStatus() == QProcess::NormalExit &&
                   script.exitCode() == 0;
        };
        QVERIFY(gdbusCall(QStringLiteral("Pause")));
        QTRY_COMPARE(busProperty(QStringLiteral("Paused")), QVariant(true));
        QTRY_COMPARE(watch.seen.value(QStringLiteral("Paused")), QVariant(true));
        QVERIFY(gdbusCall(QStringLiteral("Resume")));
        QTRY_COMPARE(busProperty(QStringLiteral("Paused")), QVariant(false));
        QTRY_COMPARE(watch.seen.value(QStringLiteral("Paused")), QVariant(false));
        QVERIFY(gdbusCall(QStringLiteral("StartShow")));
        QTRY_COMPARE_WITH_TIMEOUT(busProperty(QStringLiteral("Showing")), QVariant(true), 20000);
        QVERIFY(gdbusCall(QStringLiteral("StopShow")));
        QTRY_COMPARE_WITH_TIMEOUT(busProperty(QStringLiteral("Showing")), QVariant(false), 20000);

        QVERIFY(gdbusCall(QStringLiteral("Quit")));
        QVERIFY(first->finish(30000));
        QCOMPARE(first->process.exitCode(), 0);
    }

    // Scripts mark the painting on the wall as a favourite or hide it for good, as the keys do; the lists land in
    // the program's own files.
    void scriptsFavouriteAndHideThePaintingOnTheWall() {
        auto first = program(QStringLiteral("cache-first"));
        first->start({"--background"});
        QTRY_COMPARE_WITH_TIMEOUT(ownerPid(), first->process.processId(), 30000);
        const auto read = [this](const QString& name) {
            QFile file(path(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // The history's last entry is the painting on the wall.
        const auto onTheWall = [&] {
            const QByteArray history = read(QStringLiteral("cache-first/velanto/shown_history.json"));
            const qsizetype end = history.lastIndexOf('"');
            return history.mid(history.lastIndexOf('"', end - 1) + 1, end - history.lastIndexOf('"', end - 1) - 1);
        };
        QTRY_VERIFY_WITH_TIMEOUT(!onTheWall().isEmpty(), 30000);
        const QByteArray painting = onTheWall();

        QVERIFY(call(QStringLiteral("ToggleFavourite")));
        QTRY_COMPARE(read(QStringLiteral("config/velanto/favourite_artworks.json")), "[\"" + painting + "\"]");
        QVERIFY(call(QStringLiteral("HidePainting")));
        QTRY_VERIFY(read(QStringLiteral("config/velanto/hidden_artworks.json")).contains("\"" + painting + "\""));
        QTRY_COMPARE(read(QStringLiteral("config/velanto/favourite_artworks.json")), QByteArray("[]"));
        QTRY_VERIFY(onTheWall() != painting);

        QVERIFY(call(QStringLiteral("Quit")));
        QVERIFY(first->finish(30000));
        QCOMPARE(first->process.exitCode(), 0);
    }

    // Out of reach, a second start still says what it always said, after a warning that explains why.
    void withoutASessionBusTheMessageStays() {
        auto first = program(QStringLiteral("cache-first"));
        first->start({"--background"});
        QTRY_COMPARE_WITH_TIMEOUT(ownerPid(), first->process.processId(), 30000);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + path(QStringLiteral("no-bus-here")));
        Program second(path(QStringLiteral("config")), path(QStringLiteral("cache-second")), environment);
        second.start({});
        QVERIFY(second.finish(30000));
        QCOMPARE(second.process.exitCode(), 0);
        const QString err = second.err();
        QVERIFY2(err.startsWith(QStringLiteral("velanto.instance: cannot reach the running instance")),
                 qPrintable(err));
        QVERIFY2(err.endsWith(alreadyRunning), qPrintable(err));
        QVERIFY(!previewShown(first->process.processId()));

        QVERIFY(call(QStringLiteral("Quit")));
        QVERIFY(first->finish(30000));
    }
};

QTEST_GUILESS_MAIN(TestSecondStart)
#include "tst_second_start.moc"
