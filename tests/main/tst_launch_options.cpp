// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/LaunchOptions.h"

#include <QtTest>

using namespace velanto;

class TestLaunchOptions : public QObject {
    Q_OBJECT
private slots:
    void chooseModeAndFlags_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<DesktopAppMode>("mode");
        QTest::addColumn<QString>("flags"); // b = background, s = screensaver, l = lockOnExit, o = oneshot

        using M = DesktopAppMode;
        QTest::newRow("nothing") << QStringList{} << M::preview << "";
        QTest::newRow("tray") << QStringList{"--tray"} << M::hiddenInTray << "b";
        QTest::newRow("background") << QStringList{"--background"} << M::hiddenInTray << "b";
        QTest::newRow("fullscreen") << QStringList{"--fullscreen"} << M::screensaver << "s";
        QTest::newRow("screensaver") << QStringList{"--screensaver"} << M::screensaver << "s";
        QTest::newRow("background beats screensaver")
            << QStringList{"--screensaver", "--background"} << M::hiddenInTray << "bs";
        QTest::newRow("smoke beats screensaver") << QStringList{"--screensaver", "--smoke-test"} << M::preview << "s";
        QTest::newRow("smoke beats tray") << QStringList{"--smoke-test", "--tray"} << M::preview << "b";
        QTest::newRow("lock and oneshot")
            << QStringList{"--oneshot", "--fullscreen", "--lock-on-exit"} << M::screensaver << "slo";
        QTest::newRow("case matters") << QStringList{"--Tray", "--SCREENSAVER", "--Smoke-Test"} << M::preview << "";
        QTest::newRow("whole arguments only")
            << QStringList{"--tray=1", "--fullscreen ", "-background", "--smoke-test=yes", "--oneshotx"} << M::preview
            << "";
        QTest::newRow("others ignored") << QStringList{"--display-secondary", "--ipc-port=5", "", "--lock-on-exit"}
                                        << M::preview << "l";
    }
    void chooseModeAndFlags() {
        QFETCH(QStringList, args);
        QFETCH(DesktopAppMode, mode);
        QFETCH(QString, flags);
        const LaunchOptions o = LaunchOptions::fromArgs(args);
        QCOMPARE(o.mode, mode);
        QCOMPARE(o.background, flags.contains(u'b'));
        QCOMPARE(o.screensaver, flags.contains(u's'));
        QCOMPARE(o.lockOnExit, flags.contains(u'l'));
        QCOMPARE(o.oneshot, flags.contains(u'o'));
    }

    // The smoke flag given by the caller wins over what the list says.
    void smokeFlagIsTakenAsGiven() {
        QCOMPARE(LaunchOptions::fromArgs({"--fullscreen"}, true).mode, DesktopAppMode::preview);
        QCOMPARE(LaunchOptions::fromArgs({"--smoke-test", "--tray"}, false).mode, DesktopAppMode::hiddenInTray);
    }

    void idleThresholdSeam_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("seconds"); // 0: ignored

        QTest::newRow("seconds") << "3" << 3;
        QTest::newRow("a day") << "86400" << 86400;
        QTest::newRow("beyond a day") << "86401" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("sign") << "+5" << 0;
        QTest::newRow("blanks") << " 5" << 0;
        QTest::newRow("fraction") << "2.5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("overflow") << "99999999999999999999" << 0;
    }
    void idleThresholdSeam() {
        QFETCH(QString, value);
        QFETCH(int, seconds);
        const auto threshold = idleThresholdOverride(value);
        QCOMPARE(threshold.has_value(), seconds > 0);
        if (threshold) {
            QCOMPARE(threshold->count(), seconds);
        }
    }
};

QTEST_GUILESS_MAIN(TestLaunchOptions)
#include "tst_launch_options.moc"
