// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/linux/PlatformServiceLinux.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

using namespace velanto;
using namespace std::chrono_literals;

namespace {

// How a stand-in service answers one call.
struct Answer {
    enum Kind { Reply, Error, Hang } kind = Reply;
    QVariant value;
};
Answer reply(QVariant value = {}) {
    return {Answer::Reply, std::move(value)};
}
Answer error() {
    return {Answer::Error, {}};
}
Answer hang() {
    return {Answer::Hang, {}};
}

using Answers = QMap<QString, Answer>;

} // namespace

Q_DECLARE_METATYPE(Answers)

namespace {

// The calls each stand-in understands: key, bus name, object path, interface, member (or property).
struct Endpoint {
    const char* key;
    const char* service;
    const char* path;
    const char* interface;
    const char* member;
    bool property;
};
constexpr Endpoint endpoints[] = {
    {"LockedHint", "org.freedesktop.login1", "/org/freedesktop/login1/session/auto", "org.freedesktop.login1.Session",
     "LockedHint", true},
    {"Session.Lock", "org.freedesktop.login1", "/org/freedesktop/login1/session/auto", "org.freedesktop.login1.Session",
     "Lock", false},
    {"BlockInhibited", "org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
     "BlockInhibited", true},
    {"GetActive", "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
     "GetActive", false},
    {"ScreenSaver.Lock", "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
     "Lock", false},
    {"GetSessionIdleTime", "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
     "GetSessionIdleTime", false},
    {"GetIdletime", "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
     "org.gnome.Mutter.IdleMonitor", "GetIdletime", false},
    {"IsInhibited", "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "IsInhibited",
     false},
    {"HasInhibit", "org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
     "org.freedesktop.PowerManagement.Inhibit", "HasInhibit", false},
    {"HasInhibition", "org.kde.Solid.PowerManagement.PolicyAgent", "/org/kde/Solid/PowerManagement/PolicyAgent",
     "org.kde.Solid.PowerManagement.PolicyAgent", "HasInhibition", false},
};

// Calls in the order they arrived, across all stand-ins (they may be handled on Qt's D-Bus thread).
struct CallLog {
    mutable QMutex mutex;
    QList<std::pair<QString, QVariantList>> calls;
};

// One object path of a stand-in service; answers by the table it was given, records what it was asked.
class FakeObject : public QDBusVirtualObject {
public:
    FakeObject(QString path, const Answers& answers, CallLog* log)
        : _path(std::move(path)), _answers(answers), _log(log) {}

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QString member = message.interface() + u'.' + message.member();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            message.member() == QLatin1String("Get")) {
            member = message.arguments().value(0).toString() + u'.' + message.arguments().value(1).toString();
        }
        std::optional<Answer> answer;
        for (const Endpoint& e : endpoints) {
            if (_path == QLatin1String(e.path) &&
                member == QLatin1String(e.interface) + u'.' + QLatin1String(e.member) &&
                _answers.contains(QLatin1String(e.key))) {
                answer = _answers.value(QLatin1String(e.key));
                QMutexLocker lock(&_log->mutex);
                _log->calls.append({QLatin1String(e.key), message.arguments()});
            }
        }
        if (!answer || answer->kind == Answer::Error) {
            connection.send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("refused")));
        } else if (answer->kind == Answer::Reply) {
            QVariantList out;
            if (answer->value.isValid()) {
                const bool property = message.member() == QLatin1String("Get");
                out << (property ? QVariant::fromValue(QDBusVariant(answer->value)) : answer->value);
            }
            connection.send(message.createReply(out));
        }
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    QString _path;
    Answers _answers;
    CallLog* _log;
};

// Stand-ins for logind, the screensaver, Mutter, the GNOME session and power management on the private bus,
// each on its own connection so that calls really travel through the bus daemon.
class FakeDesktop {
public:
    explicit FakeDesktop(const Answers& answers) {
        static int serial = 0;
        _name = QStringLiteral("fake-desktop-%1").arg(++serial);
        _bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(QDBusConnection::SessionBus, _name));
        QMap<QString, QSet<QString>> paths;
        for (const Endpoint& e : endpoints) {
            if (answers.contains(QLatin1String(e.key))) {
                paths[QLatin1String(e.service)].insert(QLatin1String(e.path));
            }
        }
        for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
            if (!_bus->registerService(it.key())) {
                qFatal("cannot own %s", qPrintable(it.key()));
            }
            _services.append(it.key());
            for (const QString& path : it.value()) {
                auto object = std::make_unique<FakeObject>(path, answers, &_log);
                _bus->registerVirtualObject(path, object.get());
                _objects.push_back(std::move(object));
            }
        }
    }
    ~FakeDesktop() {
        _bus->unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        for (const QString& service : _services) {
            _bus->unregisterService(service);
        }
        QDBusConnection::disconnectFromBus(_name);
    }
    // Keys of the calls received, in order.
    QStringList calls() const {
        QMutexLocker lock(&_log.mutex);
        QStringList keys;
        for (const auto& call : _log.calls) {
            keys << call.first;
        }
        return keys;
    }
    QVariantList argumentsOf(const QString& key) const {
        QMutexLocker lock(&_log.mutex);
        for (const auto& call : _log.calls) {
            if (call.first == key) {
                return call.second;
            }
        }
        return {};
    }

private:
    CallLog _log;
    QString _name;
    std::unique_ptr<QDBusConnection> _bus;
    QStringList _services;
    std::vector<std::unique_ptr<FakeObject>> _objects;
};

std::unique_ptr<PlatformServiceLinux> waylandService() {
    PlatformServiceLinuxOptions options;
    options.useX11 = false;
    options.waylandSession = true;
    // The compositor's idle protocols are tested with real compositors; here only the D-Bus services answer.
    options.useWayland = false;
    // The private session bus plays the system bus too: logind cannot be faked on the real one.
    return std::make_unique<PlatformServiceLinux>(QDBusConnection::sessionBus(), QDBusConnection::sessionBus(),
                                                  options);
}

// Every answer must come even when a service never replies: the calls' own short timeouts end them, long before
// D-Bus's default of 25 seconds would. The limit leaves room for a slow machine, not for that default.
template <typename T> T await(QFuture<T> future) {
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000) || future.resultCount() != 1) {
        qFatal("platform call did not complete in time");
    }
    return future.result();
}

// Warnings logged while it lives, as "category: message".
class WarningLog {
public:
    WarningLog() {
        current = this;
        _previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtWarningMsg && current) {
                current->lines << QString::fromLatin1(context.category) + QStringLiteral(": ") + text;
            }
        });
    }
    ~WarningLog() {
        qInstallMessageHandler(_previous);
        current = nullptr;
    }
    QStringList lines;

private:
    static inline WarningLog* current = nullptr;
    QtMessageHandler _previous;
};

enum class Query { lock, idle, inhibition };

void ask(PlatformServiceLinux& service, Query query) {
    switch (query) {
    case Query::lock:
        await(service.isSystemLocked());
        break;
    case Query::idle:
        await(service.idleDuration());
        break;
    case Query::inhibition:
        await(service.checkInhibition());
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Query)

class TestLinuxPlatformDBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs dbus-run-session"); }

    void sessionLock_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<bool>("locked");
        QTest::newRow("logind locked") << Answers{{"LockedHint", reply(true)}} << true;
        QTest::newRow("logind unlocked, screensaver active")
            << Answers{{"LockedHint", reply(false)}, {"GetActive", reply(true)}} << true;
        QTest::newRow("logind unlocked, screensaver idle")
            << Answers{{"LockedHint", reply(false)}, {"GetActive", reply(false)}} << false;
        QTest::newRow("no logind, screensaver active") << Answers{{"GetActive", reply(true)}} << true;
        QTest::newRow("logind silent, screensaver active")
            << Answers{{"LockedHint", hang()}, {"GetActive", reply(true)}} << true;
        QTest::newRow("both silent") << Answers{{"LockedHint", hang()}, {"GetActive", hang()}} << false;
        QTest::newRow("hint of the wrong type") << Answers{{"LockedHint", reply(QStringLiteral("yes"))}} << false;
        QTest::newRow("nothing answers") << Answers{} << false;
    }
    void sessionLock() {
        QFETCH(Answers, answers);
        FakeDesktop desktop(answers);
        auto service = waylandService();
        QTEST(await(service->isSystemLocked()), "locked");
    }

    void lockScreen_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("lockCalls");
        const Answers bothLock{{"Session.Lock", reply()}, {"ScreenSaver.Lock", reply()}};
        QTest::newRow("already locked") << Answers{{"LockedHint", reply(true)}, {"Session.Lock", reply()}} << true
                                        << QStringList{};
        QTest::newRow("logind locks") << Answers{{"LockedHint", reply(false)},
                                                 {"Session.Lock", reply()},
                                                 {"ScreenSaver.Lock", reply()}}
                                      << true << QStringList{"Session.Lock"};
        QTest::newRow("logind refuses, screensaver locks")
            << Answers{{"LockedHint", reply(false)}, {"Session.Lock", error()}, {"ScreenSaver.Lock", reply()}} << true
            << QStringList{"Session.Lock", "ScreenSaver.Lock"};
        QTest::newRow("logind silent, screensaver locks")
            << Answers{{"Session.Lock", hang()}, {"ScreenSaver.Lock", reply()}} << true
            << QStringList{"Session.Lock", "ScreenSaver.Lock"};
        QTest::newRow("only screensaver")
            << Answers{{"ScreenSaver.Lock", reply()}} << true << QStringList{"ScreenSaver.Lock"};
        QTest::newRow("both refuse") << Answers{{"Session.Lock", error()}, {"ScreenSaver.Lock", error()}} << false
                                     << QStringList{"Session.Lock", "ScreenSaver.Lock"};
    }
    void lockScreen() {
        QFETCH(Answers, answers);
        QFETCH(QStringList, lockCalls);
        FakeDesktop desktop(answers);
        auto service = waylandService();
        QTEST(await(service->lockScreen()), "locked");
        QCOMPARE(desktop.calls().filter(QStringLiteral(".Lock")), lockCalls);
    }

    void compositorIdleTime_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<qint64>("idleMs"); // -1: unknown
        QTest::newRow("mutter") << Answers{{"GetIdletime", reply(QVariant::fromValue<quint64>(123456))},
                                           {"GetSessionIdleTime", reply(7u)}}
                                << qint64(123456);
        QTest::newRow("screensaver") << Answers{{"GetSessionIdleTime", reply(42u)}} << qint64(42);
        QTest::newRow("mutter silent") << Answers{{"GetIdletime", hang()}, {"GetSessionIdleTime", reply(42u)}}
                                       << qint64(42);
        QTest::newRow("mutter answers nonsense")
            << Answers{{"GetIdletime", reply(QStringLiteral("soon"))}} << qint64(-1);
        QTest::newRow("nothing answers") << Answers{} << qint64(-1);
    }
    void compositorIdleTime() {
        QFETCH(Answers, answers);
        QFETCH(qint64, idleMs);
        FakeDesktop desktop(answers);
        auto service = waylandService();
        const IdleDuration idle = await(service->idleDuration());
        QCOMPARE(idle ? idle->count() : -1, idleMs);
    }

    void idleInhibitors_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("reason"); // null: not inhibited
        QTest::newRow("none") << Answers{{"IsInhibited", reply(false)},
                                         {"HasInhibition", reply(false)},
                                         {"BlockInhibited", reply(QStringLiteral("shutdown:sleep"))}}
                              << QString();
        // A download or a music player keeps the computer awake, not the screen: the show may still start.
        QTest::newRow("only sleep inhibitors") << Answers{{"IsInhibited", reply(false)},
                                                          {"HasInhibit", reply(true)},
                                                          {"HasInhibition", reply(false)},
                                                          {"BlockInhibited", reply(QStringLiteral("sleep"))}}
                                               << QString();
        QTest::newRow("gnome session") << Answers{{"IsInhibited", reply(true)}}
                                       << PlatformServiceLinux::gnomeSessionInhibitReason;
        QTest::newRow("kde screen inhibitor")
            << Answers{{"HasInhibition", reply(true)}} << PlatformServiceLinux::kdePowerManagementInhibitReason;
        QTest::newRow("logind idle") << Answers{{"BlockInhibited", reply(QStringLiteral("sleep:idle"))}}
                                     << PlatformServiceLinux::logindInhibitReason;
        QTest::newRow("logind idle word only as part")
            << Answers{{"BlockInhibited", reply(QStringLiteral("sleep:handle-idle-key"))}} << QString();
        QTest::newRow("gnome silent, logind idle")
            << Answers{{"IsInhibited", hang()}, {"BlockInhibited", reply(QStringLiteral("idle"))}}
            << PlatformServiceLinux::logindInhibitReason;
        QTest::newRow("several: gnome named")
            << Answers{{"IsInhibited", reply(true)}, {"BlockInhibited", reply(QStringLiteral("idle"))}}
            << PlatformServiceLinux::gnomeSessionInhibitReason;
        QTest::newRow("all silent") << Answers{{"IsInhibited", hang()},
                                               {"HasInhibition", hang()},
                                               {"BlockInhibited", hang()}}
                                    << QString();
    }
    void idleInhibitors() {
        QFETCH(Answers, answers);
        QFETCH(QString, reason);
        FakeDesktop desktop(answers);
        auto service = waylandService();
        const MediaInhibitionStatus status = await(service->checkInhibition());
        QCOMPARE(status.inhibited, !reason.isNull());
        QCOMPARE(status.reason, reason.isNull() ? std::nullopt : std::optional<QString>(reason));
        if (answers.contains(QStringLiteral("IsInhibited"))) {
            // GNOME's inhibit flag for "idle".
            QCOMPARE(desktop.argumentsOf(QStringLiteral("IsInhibited")), QVariantList{8u});
        }
        if (answers.contains(QStringLiteral("HasInhibition"))) {
            // KDE's policy for the screen (ChangeScreenSettings), not for suspending.
            QCOMPARE(desktop.argumentsOf(QStringLiteral("HasInhibition")), QVariantList{4u});
        }
    }

    // A failed query replaced by the neutral answer is logged, but once, not on every two-second poll.
    void failedQueriesWarnOnce_data() {
        QTest::addColumn<Query>("query");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("warning"); // empty: none expected
        QTest::newRow("lock state unknown")
            << Query::lock << Answers{} << "velanto.idle: cannot tell whether the session is locked";
        QTest::newRow("logind answers alone") << Query::lock << Answers{{"LockedHint", reply(false)}} << QString();
        QTest::newRow("no idle time") << Query::idle << Answers{{"GetIdletime", error()}}
                                      << "velanto.idle: no idle time from this desktop";
        QTest::newRow("an inhibitor service refuses")
            << Query::inhibition << Answers{{"IsInhibited", error()}, {"HasInhibit", reply(false)}}
            << "velanto.inhibit: cannot ask org.gnome.SessionManager";
        // Services a desktop does not have are no fault.
        QTest::newRow("no inhibitor services") << Query::inhibition << Answers{} << QString();
    }
    void failedQueriesWarnOnce() {
        QFETCH(Query, query);
        QFETCH(Answers, answers);
        QFETCH(QString, warning);
        FakeDesktop desktop(answers);
        auto service = waylandService();
        WarningLog log;
        for (int poll = 0; poll < 3; ++poll) {
            ask(*service, query);
        }
        if (warning.isEmpty()) {
            QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join(u'\n')));
        } else {
            QCOMPARE(log.lines.size(), 1);
            QVERIFY2(log.lines.first().startsWith(warning), qPrintable(log.lines.first()));
        }
    }

    void aQueryThatWorkedAgainWarnsAgain() {
        auto service = waylandService();
        WarningLog log;
        {
            FakeDesktop nothing(Answers{});
            ask(*service, Query::lock);
            ask(*service, Query::lock);
        }
        {
            FakeDesktop logind(Answers{{"LockedHint", reply(false)}});
            ask(*service, Query::lock);
        }
        ask(*service, Query::lock);
        QCOMPARE(log.lines.size(), 2);
    }

    void withoutAnyBusEverythingIsNeutral() {
        PlatformServiceLinuxOptions options;
        options.useX11 = false;
        options.waylandSession = true;
        // No compositor behind the socket either.
        options.waylandDisplay = QTemporaryDir().filePath(QStringLiteral("wayland-0")).toUtf8();
        PlatformServiceLinux service(QDBusConnection(QStringLiteral("none")), QDBusConnection(QStringLiteral("none")),
                                     options);
        QCOMPARE(await(service.idleDuration()), IdleDuration());
        QCOMPARE(await(service.checkInhibition()), MediaInhibitionStatus::notInhibited());
        QVERIFY(!await(service.isSystemLocked()));
        QVERIFY(!await(service.lockScreen()));
    }

    void directoriesFollowXdgBaseDirectories() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toUtf8());
        auto service = waylandService();
        const AppDirectories dirs = await(service->resolveAppDirectories());
        QCOMPARE(dirs.configDir, root.filePath(QStringLiteral("config/velanto")));
        QCOMPARE(dirs.cacheDir, root.filePath(QStringLiteral("cache/velanto")));
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }

    void serviceGoneWhileCallPendingCancels() {
        FakeDesktop desktop(Answers{{"LockedHint", hang()}});
        auto service = waylandService();
        QFuture<bool> pending = service->isSystemLocked();
        QTRY_VERIFY(desktop.calls().contains(QStringLiteral("LockedHint")));
        service.reset();
        QTRY_VERIFY(pending.isFinished());
        QCOMPARE(pending.resultCount(), 0);
        QTest::qWait(600); // the late timeout must find nothing to touch
    }
};

QTEST_GUILESS_MAIN(TestLinuxPlatformDBus)
#include "tst_linux_platform_dbus.moc"
