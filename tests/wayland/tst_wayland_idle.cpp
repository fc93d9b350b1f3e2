// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "TestCompositor.h"
#include "core/platform/linux/PlatformServiceLinux.h"
#include "core/platform/linux/WaylandIdleSource.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace velanto;
using namespace velanto::test;
using namespace std::chrono_literals;

namespace {

constexpr unsigned keyEscape = 1;
constexpr auto notificationTimeout = 500ms;

IdleDuration await(QFuture<IdleDuration> future) {
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000) || future.resultCount() != 1) {
        qFatal("idle query did not complete in time");
    }
    return future.result();
}

} // namespace

// The platform service's idle time on a real compositor: its own idle protocol where it has one (sway:
// org_kde_kwin_idle, KWin: ext-idle-notify-v1), Mutter's IdleMonitor on its session bus otherwise.
class TestWaylandIdle : public QObject {
    Q_OBJECT

    std::unique_ptr<TestCompositor> _compositor;
    QString _busName = QStringLiteral("velanto-idle-test");

    std::unique_ptr<PlatformServiceLinux> service() {
        PlatformServiceLinuxOptions options;
        options.useX11 = false;
        options.waylandSession = true;
        options.waylandDisplay = QFile::encodeName(_compositor->socketPath());
        options.idleNotificationTimeout = notificationTimeout;
        const QDBusConnection bus = _compositor->sessionBus().connect(_busName);
        return std::make_unique<PlatformServiceLinux>(bus, bus, options);
    }

private slots:
    void initTestCase() {
        const auto kind = TestCompositor::kindFromName(qEnvironmentVariable("VELANTO_TEST_COMPOSITOR"));
        QVERIFY2(kind, "VELANTO_TEST_COMPOSITOR must name sway, mutter or kwin");
        QString error;
        _compositor = TestCompositor::start(*kind, {QSize(640, 480)}, &error);
        QVERIFY2(_compositor, qPrintable(error));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(_busName);
        _compositor.reset();
    }

    void idleTimeGrowsWhileStillAndInputResetsIt() {
        auto platform = service();
        QVERIFY(await(platform->idleDuration()).has_value());

        const auto expected = _compositor->kind() == TestCompositor::Kind::sway ? WaylandIdleSource::Protocol::kdeIdle
                              : _compositor->kind() == TestCompositor::Kind::kwin
                                  ? WaylandIdleSource::Protocol::extIdleNotify
                                  : WaylandIdleSource::Protocol::none;
        QVERIFY(platform->waylandIdleSource());
        QCOMPARE(platform->waylandIdleSource()->protocol(), expected);

        // No input: the idle time passes the notification's timeout and keeps growing with the clock.
        IdleDuration idle;
        QVERIFY(QTest::qWaitFor(
            [&] {
                idle = await(platform->idleDuration());
                return idle && *idle >= notificationTimeout;
            },
            10000));
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(400);
        const IdleDuration later = await(platform->idleDuration());
        QVERIFY(later);
        QVERIFY2(*later - *idle >= 300ms && *later - *idle <= std::chrono::milliseconds(clock.elapsed()) + 200ms,
                 qPrintable(QStringLiteral("%1 ms, then %2 ms").arg(idle->count()).arg(later->count())));

        // A key press counts as activity: the idle time starts again from zero.
        QVERIFY(_compositor->tapKey(keyEscape));
        QVERIFY(QTest::qWaitFor(
            [&] {
                idle = await(platform->idleDuration());
                return idle && *idle < notificationTimeout;
            },
            10000));
    }

    // Runs last: the compositor goes away under a live service, which must neither crash nor keep reporting.
    void compositorGoneLeavesNoIdleTime() {
        auto platform = service();
        QVERIFY(await(platform->idleDuration()).has_value());
        _compositor->stop();
        QVERIFY(QTest::qWaitFor([&] { return !await(platform->idleDuration()).has_value(); }, 10000));
    }
};

QTEST_MAIN(TestWaylandIdle)
#include "tst_wayland_idle.moc"
