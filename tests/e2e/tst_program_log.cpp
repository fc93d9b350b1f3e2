// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace e2e;

namespace {

// A screensaver service that reports itself active, as a running locker does.
class ActiveScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    ActiveScreenSaver() : _bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("locker"))) {
        _bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this, QDBusConnection::ExportAllSlots);
        _registered = _bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
    ~ActiveScreenSaver() override {
        _bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("locker"));
    }
    bool registered() const { return _registered; }

public slots:
    bool GetActive() { return true; }

private:
    QDBusConnection _bus;
    bool _registered = false;
};

} // namespace

// What the real program writes to standard error: --verbose explains each idle poll, and errors it works around
// leave a warning. Runs on a private session bus that also stands in for the system bus, so logind is absent.
class TestProgramLog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _dir;
    QString path(const QString& name) const { return _dir->filePath(name); }

    std::unique_ptr<Program> program() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
        return std::make_unique<Program>(path(QStringLiteral("config")), path(QStringLiteral("cache")), environment);
    }

    // Collects standard error until `line` has appeared `times` times; what was read so far.
    static QString waitForLines(Program& program, const QString& line, int times) {
        QString err;
        (void)QTest::qWaitFor(
            [&] {
                err += program.err();
                return err.count(line) >= times || program.process.state() == QProcess::NotRunning;
            },
            30000);
        return err;
    }

private slots:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs dbus-run-session"); }
    void init() {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
    }

    void verboseExplainsEachPoll() {
        auto velanto = program();
        velanto->start({"--background", "--verbose"});
        // In the tray, before the countdown has passed: neither idle time nor inhibitors are asked yet, and nothing
        // is looked at again before the countdown can have passed, since nothing here can change before then.
        const QString poll = QStringLiteral("velanto.idle: poll: ");
        QString err = waitForLines(*velanto, poll, 1);
        QTest::qWait(5000);
        err += velanto->err();
        QCOMPARE(err.count(poll), 1);
        QVERIFY2(
            err.contains(QRegularExpression(QStringLiteral(
                R"(velanto\.idle: poll: tray, unlocked, \d+ s since the countdown began, threshold 180 s: waiting)"))),
            qPrintable(err));
        // Neither logind nor a screensaver is on the bus here: said once.
        QCOMPARE(err.count(QStringLiteral("velanto.idle: cannot tell whether the session is locked")), 1);
    }

    void verboseSaysWhenTheSessionIsLocked() {
        ActiveScreenSaver locker;
        QVERIFY(locker.registered());
        auto velanto = program();
        velanto->start({"--background", "--verbose"});
        const QString poll = QStringLiteral("velanto.idle: poll: tray, locked: waiting for the session to be unlocked");
        const QString err = waitForLines(*velanto, poll, 1);
        QVERIFY2(err.contains(poll), qPrintable(err));
        QVERIFY2(!err.contains(QStringLiteral("cannot tell whether the session is locked")), qPrintable(err));
    }

    // Unreadable settings are replaced by the defaults; the log says which file and why.
    void damagedSettingsLeaveAWarning() {
        QVERIFY(QDir().mkpath(path(QStringLiteral("config/velanto"))));
        const QString settings = path(QStringLiteral("config/velanto/settings.json"));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"idleTimeoutMinutes\": 5,");
        file.close();

        auto velanto = program();
        velanto->start({"--smoke-test", "--smoke-delay-ms=100"});
        QVERIFY(velanto->finish());
        QCOMPARE(velanto->process.exitCode(), 0);
        const QString err = velanto->err();
        QVERIFY2(err.contains(QStringLiteral("velanto.storage: ") + settings +
                              QStringLiteral(" is not valid JSON - using the defaults for it")),
                 qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestProgramLog)
#include "tst_program_log.moc"
