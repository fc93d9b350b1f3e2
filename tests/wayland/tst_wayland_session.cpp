// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"
#include "TestCompositor.h"
#include "main/LaunchOptions.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <csignal>

using namespace velanto;
using namespace velanto::test;

namespace {

constexpr unsigned keyEscape = 1;
constexpr int thresholdSeconds = 3;

// One Velanto window on screen.
struct Shown {
    qint64 pid = 0;
    QString output;
    QSize size;
    bool fullscreen = false;
};

QDBusMessage propertyReply(const QDBusMessage& call, const QVariant& value) {
    return call.createReply(QVariantList{QVariant::fromValue(QDBusVariant(value))});
}

// logind's session object, on a bus that plays the system bus: LockedHint as the test sets it, Lock calls counted.
class FakeLogindSession : public QDBusVirtualObject {
public:
    std::atomic<bool> locked{false};
    std::atomic<int> lockCalls{0};

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("Get") &&
            message.arguments().value(1).toString() == QLatin1String("LockedHint")) {
            connection.send(propertyReply(message, bool(locked)));
        } else if (message.member() == QLatin1String("Lock")) {
            ++lockCalls;
            connection.send(message.createReply());
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
        }
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

// A StatusNotifierItem host's watcher, as a panel with a tray (KDE, or GNOME with its tray extension) runs it.
class FakeTrayWatcher : public QDBusVirtualObject {
public:
    QStringList items() const {
        QMutexLocker lock(&_mutex);
        return _items;
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("RegisterStatusNotifierItem")) {
            QString item = message.arguments().value(0).toString();
            // An item may name its object path only; it then lives on the caller's connection.
            if (item.startsWith(u'/')) {
                item = message.service();
            }
            QMutexLocker lock(&_mutex);
            _items.append(item);
            connection.send(message.createReply());
        } else if (message.member() == QLatin1String("RegisterStatusNotifierHost")) {
            connection.send(message.createReply());
        } else if (message.member() == QLatin1String("Introspect")) {
            // Qt reads the watcher's properties through an introspected interface.
            connection.send(message.createReply(
                QStringLiteral("<node><interface name=\"org.kde.StatusNotifierWatcher\">"
                               "<method name=\"RegisterStatusNotifierItem\"><arg type=\"s\" direction=\"in\"/></method>"
                               "<method name=\"RegisterStatusNotifierHost\"><arg type=\"s\" direction=\"in\"/></method>"
                               "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
                               "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
                               "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
                               "</interface></node>")));
        } else if (message.member() == QLatin1String("Get")) {
            const QString property = message.arguments().value(1).toString();
            if (property == QLatin1String("IsStatusNotifierHostRegistered")) {
                connection.send(propertyReply(message, true));
            } else if (property == QLatin1String("ProtocolVersion")) {
                connection.send(propertyReply(message, 0));
            } else {
                connection.send(propertyReply(message, items()));
            }
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
        }
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    mutable QMutex _mutex;
    QStringList _items;
};

// The title of a StatusNotifierItem's tooltip (its ToolTip property is (icon, images, title, text)).
QString trayToolTip(const QDBusConnection& bus, const QString& item) {
    QDBusMessage get =
        QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("ToolTip");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    const QDBusArgument tip = reply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusArgument>();
    QString icon;
    QString title;
    QString text;
    tip.beginStructure();
    tip >> icon;
    tip.beginArray();
    while (!tip.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray pixels;
        tip.beginStructure();
        tip >> width >> height >> pixels;
        tip.endStructure();
    }
    tip.endArray();
    tip >> title >> text;
    tip.endStructure();
    return title;
}

} // namespace

// The real program on a real compositor: the show on every output, started by idleness, ended by a key, and
// never out of reach when no tray exists. One compositor start serves the suite.
class TestWaylandSession : public QObject {
    Q_OBJECT

    std::unique_ptr<TestCompositor> _compositor;
    std::unique_ptr<PrivateBus> _systemBus;
    QDBusConnection _system{QString()};
    QDBusConnection _session{QString()};
    FakeLogindSession _logind;
    QTemporaryDir _dir;
    int _runs = 0;
    QByteArray _programLog;

    std::unique_ptr<e2e::Program> program(const QByteArray& settingsJson, bool fastIdle) {
        const QString home = _dir.filePath(QStringLiteral("run-%1").arg(++_runs));
        QDir().mkpath(home + QStringLiteral("/config/velanto"));
        QFile settings(home + QStringLiteral("/config/velanto/settings.json"));
        if (!settings.open(QIODevice::WriteOnly) || settings.write(settingsJson) < 0) {
            return nullptr;
        }
        settings.close();
        QProcessEnvironment environment = _compositor->clientEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), _systemBus->address());
        // Each process logs where the compositor put its window; mutter offers tests no other way to ask.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velanto.wayland.debug=true"));
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{pid} %{category}: %{message}"));
        if (fastIdle) {
            environment.insert(QString::fromLatin1(idleThresholdVariable), QString::number(thresholdSeconds));
        }
        auto run = std::make_unique<e2e::Program>(home + QStringLiteral("/config"), home + QStringLiteral("/cache"),
                                                  environment);
        _programLog.clear();
        return run;
    }

    // Velanto's windows on screen: as the compositor lists them (sway, KWin), else as each living process last
    // logged the compositor's configuration of its window (mutter).
    QList<Shown> shownWindows(e2e::Program& run) {
        _programLog += run.process.readAllStandardError();
        QList<Shown> shown;
        if (const auto windows = _compositor->windows()) {
            for (const CompositorWindow& window : *windows) {
                // KWin tells windows of one title apart as "Velanto <2>".
                static const QRegularExpression ours(QStringLiteral("^Velanto( <\\d+>)?$"));
                if (!ours.match(window.title).hasMatch()) {
                    continue;
                }
                Shown s{window.pid, {}, window.rect.size(), window.fullscreen};
                for (const CompositorOutput& output : _compositor->outputs()) {
                    if (output.rect.contains(window.rect.center())) {
                        s.output = output.name;
                    }
                }
                shown.append(s);
            }
            return shown;
        }
        static const QRegularExpression line(
            QStringLiteral("^(\\d+) velanto\\.wayland: Window (shown|hidden) (fullscreen|windowed) on (\\S+) at "
                           "(\\d+)x(\\d+)$"),
            QRegularExpression::MultilineOption);
        QMap<qint64, std::optional<Shown>> last;
        for (auto it = line.globalMatch(QString::fromUtf8(_programLog)); it.hasNext();) {
            const auto m = it.next();
            const qint64 pid = m.captured(1).toLongLong();
            last[pid] = m.captured(2) == QLatin1String("shown")
                            ? std::optional<Shown>(Shown{pid, m.captured(4),
                                                         QSize(m.captured(5).toInt(), m.captured(6).toInt()),
                                                         m.captured(3) == QLatin1String("fullscreen")})
                            : std::nullopt;
        }
        for (auto it = last.cbegin(); it != last.cend(); ++it) {
            if (it.value() && ::kill(pid_t(it.key()), 0) == 0) {
                shown.append(*it.value());
            }
        }
        return shown;
    }

    // Every output covered by exactly one fullscreen Velanto window of its size.
    bool coversEveryOutput(const QList<Shown>& shown) const {
        const QList<CompositorOutput> outputs = _compositor->outputs();
        if (shown.size() != outputs.size()) {
            return false;
        }
        for (const CompositorOutput& output : outputs) {
            const auto on = std::count_if(shown.cbegin(), shown.cend(), [&](const Shown& s) {
                return s.output == output.name && s.fullscreen && s.size == output.rect.size();
            });
            if (on != 1) {
                return false;
            }
        }
        return true;
    }

    QString describe(const QList<Shown>& shown) const {
        QStringList parts;
        for (const Shown& s : shown) {
            parts << QStringLiteral("pid %1 on %2 %3x%4%5")
                         .arg(s.pid)
                         .arg(s.output)
                         .arg(s.size.width())
                         .arg(s.size.height())
                         .arg(s.fullscreen ? QStringLiteral(" fullscreen") : QString());
        }
        return parts.join(QStringLiteral("; "));
    }

    // Some pixel near the middle is coloured: a painting, not an empty window or a bare output.
    static bool showsColour(const QImage& image) {
        const QPoint centre = image.rect().center();
        for (int dx = -100; dx <= 100; dx += 25) {
            for (int dy = -100; dy <= 100; dy += 25) {
                const QRgb c = image.pixel(centre + QPoint(dx, dy));
                if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Taps Escape until `done` holds: the first taps may reach a screen that is still settling.
    template <typename F> bool tapEscapeUntil(F done, int timeoutMs = 30000) {
        const QDeadlineTimer limit(timeoutMs);
        while (!limit.hasExpired()) {
            if (!_compositor->tapKey(keyEscape)) {
                return false;
            }
            if (QTest::qWaitFor(done, 700)) {
                return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        const auto kind = TestCompositor::kindFromName(qEnvironmentVariable("VELANTO_TEST_COMPOSITOR"));
        QVERIFY2(kind, "VELANTO_TEST_COMPOSITOR must name sway, mutter or kwin");
        QString error;
        _compositor = TestCompositor::start(*kind, {QSize(800, 600), QSize(1024, 768)}, &error);
        QVERIFY2(_compositor, qPrintable(error));
        _session = _compositor->sessionBus().connect(QStringLiteral("velanto-session-test"));
        QVERIFY(_session.isConnected());

        _systemBus = PrivateBus::start();
        QVERIFY(_systemBus);
        _system = _systemBus->connect(QStringLiteral("velanto-system-test"));
        QVERIFY(_system.registerService(QStringLiteral("org.freedesktop.login1")));
        QVERIFY(_system.registerVirtualObject(QStringLiteral("/org/freedesktop/login1/session/auto"), &_logind));
    }

    void cleanupTestCase() {
        _system.unregisterObject(QStringLiteral("/org/freedesktop/login1/session/auto"));
        QDBusConnection::disconnectFromBus(_system.name());
        QDBusConnection::disconnectFromBus(_session.name());
        _systemBus.reset();
        _compositor.reset();
    }

    void showCoversEveryOutputAndAKeyEndsIt() {
        auto run = program(R"({"monitorMode": "allMonitors"})", false);
        QVERIFY(run);
        run->start({QStringLiteral("--oneshot"), QStringLiteral("--screensaver")});
        QVERIFY(run->process.waitForStarted(20000));

        QList<Shown> shown;
        const bool covered = QTest::qWaitFor(
            [&] {
                shown = shownWindows(*run);
                return coversEveryOutput(shown);
            },
            60000);
        QVERIFY2(covered, qPrintable(describe(shown) + u'\n' + QString::fromUtf8(_programLog)));
        // The main window and one secondary process, each on its own output.
        QCOMPARE(QSet<qint64>({shown[0].pid, shown[1].pid}).size(), 2);
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(),
                            [&](const Shown& s) { return s.pid == run->process.processId(); }));
        // Drawing goes through shared memory only: no process of the show loads the GL stack (Mesa, its shader
        // compiler), where Qt's title bars are not needed. The secondary never has one; the main window leaves them
        // to compositors that draw their own (mutter draws none).
        for (const Shown& s : shown) {
            const bool main = s.pid == run->process.processId();
            if (main && _compositor->kind() == TestCompositor::Kind::mutter) {
                continue;
            }
            QFile maps(QStringLiteral("/proc/%1/maps").arg(s.pid));
            QVERIFY(maps.open(QIODevice::ReadOnly));
            const QByteArray mapped = maps.readAll();
            for (const char* library : {"libEGL_mesa", "libLLVM", "_dri.so"}) {
                QVERIFY2(!mapped.contains(library),
                         qPrintable(QStringLiteral("%1 process %2 loaded %3")
                                        .arg(main ? QStringLiteral("main") : QStringLiteral("secondary"))
                                        .arg(s.pid)
                                        .arg(QLatin1String(library))));
            }
        }
        // Where the compositor can capture its outputs, each shows a painting.
        for (const CompositorOutput& output : _compositor->outputs()) {
            if (_compositor->capture(output.name)) {
                QTRY_VERIFY_WITH_TIMEOUT(showsColour(_compositor->capture(output.name).value_or(QImage())), 20000);
            }
        }

        QVERIFY2(tapEscapeUntil([&] { return run->process.state() == QProcess::NotRunning; }),
                 "the show ignored Escape");
        QCOMPARE(run->process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->process.exitCode(), 0);
        // The secondary left with it.
        QTRY_VERIFY_WITH_TIMEOUT(shownWindows(*run).isEmpty(), 20000);
    }

    // No tray host runs here: the show starts by itself, a key ends it, and the preview window comes back
    // instead of a hidden process nobody can reach.
    void idleStartsTheShowAndWithoutATrayThePreviewReturns() {
        auto run = program(R"({"monitorMode": "primaryOnly"})", true);
        QVERIFY(run);
        QElapsedTimer clock;
        clock.start();
        run->start({QStringLiteral("--background")});
        QVERIFY(run->process.waitForStarted(20000));

        QList<Shown> shown;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         shown = shownWindows(*run);
                         return shown.size() == 1 && shown[0].fullscreen;
                     },
                     60000),
                 qPrintable(describe(shown) + u'\n' + QString::fromUtf8(_programLog)));
        QVERIFY2(clock.elapsed() >= thresholdSeconds * 1000,
                 qPrintable(QStringLiteral("the show started after %1 ms").arg(clock.elapsed())));
        QCOMPARE(shown[0].pid, run->process.processId());

        QVERIFY2(tapEscapeUntil([&] {
                     shown = shownWindows(*run);
                     return shown.size() == 1 && !shown[0].fullscreen;
                 }),
                 qPrintable(describe(shown) + u'\n' + QString::fromUtf8(_programLog)));
        QCOMPARE(run->process.state(), QProcess::Running);
    }

    // With a tray host present the tray icon registers through StatusNotifierItem, follows the show, and a
    // session lock (logind) ends the show without locking again and sends the window back to the tray.
    void trayAndSessionLockOnWayland() {
        FakeTrayWatcher watcher;
        QVERIFY(_session.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &watcher));
        QVERIFY(_session.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        const auto unregister = qScopeGuard([&] {
            _session.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
            _session.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
            _logind.locked = false;
        });
        _logind.locked = false;
        _logind.lockCalls = 0;

        auto run = program(R"({"monitorMode": "primaryOnly", "lockOnExit": true, "localeCode": "en"})", false);
        QVERIFY(run);
        run->start({QStringLiteral("--screensaver")});
        QVERIFY(run->process.waitForStarted(20000));

        QList<Shown> shown;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         shown = shownWindows(*run);
                         return shown.size() == 1 && shown[0].fullscreen;
                     },
                     60000),
                 qPrintable(describe(shown) + u'\n' + QString::fromUtf8(_programLog)));
        QTRY_VERIFY2_WITH_TIMEOUT(watcher.items().size() == 1,
                                  qPrintable(QString::fromUtf8(_programLog + run->process.readAllStandardError())),
                                  20000);
        const QString item = watcher.items().constFirst();
        QTRY_COMPARE_WITH_TIMEOUT(trayToolTip(_session, item), QStringLiteral("Velanto \u2014 Art Frame Active"),
                                  20000);

        _logind.locked = true;
        QTRY_VERIFY_WITH_TIMEOUT(shownWindows(*run).isEmpty(), 20000);
        QCOMPARE(run->process.state(), QProcess::Running);
        QCOMPARE(_logind.lockCalls.load(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(trayToolTip(_session, item).startsWith(QStringLiteral("Velanto \u2014 Active")),
                                 20000);
    }
};

QTEST_GUILESS_MAIN(TestWaylandSession)
#include "tst_wayland_session.moc"
