// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "LifecycleFixture.h"
#include "main/SmokeTest.h"
#include "main/SmokeTestConfig.h"

#include <QFile>
#include <QImage>
#include <QTest>

using namespace velanto;
using namespace velanto::testing;
using namespace std::chrono_literals;

namespace {

// What a run printed and how it ended.
struct Outcome {
    QStringList out;
    QStringList err;
    std::optional<int> exitCode;

    SmokeTestOutput output() {
        return {[this](const QString& line) { out.append(line); }, [this](const QString& line) { err.append(line); },
                [this](int code) { exitCode = code; }};
    }
};

} // namespace

class TestSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void passWithScreenshotInNewDirectories();
    void passWithoutScreenshot();
    void failures_data();
    void failures();
    void watchdog();
};

void TestSmokeTest::options_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<std::optional<QString>>("screenshot");
    QTest::addColumn<int>("delayMs");

    const auto none = std::optional<QString>();
    QTest::newRow("nothing") << QStringList{} << false << none << 1200;
    QTest::newRow("enabled only") << QStringList{"--smoke-test"} << true << none << 1200;
    QTest::newRow("enabled needs the whole argument")
        << QStringList{"--smoke-test=1", "--smoke-tests"} << false << none << 1200;
    QTest::newRow("path as next argument, trimmed")
        << QStringList{"--smoke-screenshot", "  /tmp/a.png ", "--smoke-test"} << true
        << std::optional<QString>("/tmp/a.png") << 1200;
    QTest::newRow("option value may not be an option")
        << QStringList{"--smoke-screenshot", "--smoke-test", "--smoke-screenshot=/tmp/b.png"} << true
        << std::optional<QString>("/tmp/b.png") << 1200;
    QTest::newRow("blank after equals") << QStringList{"--smoke-screenshot=   "} << false << none << 1200;
    QTest::newRow("empty after equals, nothing later") << QStringList{"--smoke-screenshot="} << false << none << 1200;
    QTest::newRow("option last, no value") << QStringList{"--smoke-screenshot"} << false << none << 1200;
    QTest::newRow("first usable value wins") << QStringList{"--smoke-screenshot=/a.png", "--smoke-screenshot=/b.png"}
                                             << false << std::optional<QString>("/a.png") << 1200;
    QTest::newRow("delay 50 with equals") << QStringList{"--smoke-delay-ms=50"} << false << none << 100;
    QTest::newRow("delay 50 as next argument") << QStringList{"--smoke-delay-ms", "50"} << false << none << 100;
    QTest::newRow("delay 99999") << QStringList{"--smoke-delay-ms=99999"} << false << none << 10000;
    QTest::newRow("delay in range") << QStringList{"--smoke-delay-ms= 2500 "} << false << none << 2500;
    QTest::newRow("delay abc") << QStringList{"--smoke-delay-ms=abc"} << false << none << 1200;
    QTest::newRow("delay 12.5") << QStringList{"--smoke-delay-ms=12.5"} << false << none << 1200;
    QTest::newRow("delay negative, clamped") << QStringList{"--smoke-delay-ms", "-5"} << false << none << 100;
    QTest::newRow("delay beyond 64 bits")
        << QStringList{"--smoke-delay-ms=99999999999999999999"} << false << none << 1200;
}

void TestSmokeTest::options() {
    QFETCH(QStringList, args);
    QFETCH(bool, enabled);
    QFETCH(std::optional<QString>, screenshot);
    QFETCH(int, delayMs);

    const SmokeTestConfig config = SmokeTestConfig::fromArgs(args);
    QCOMPARE(config.enabled, enabled);
    QCOMPARE(config.screenshotPath, screenshot);
    QCOMPARE(config.delay, std::chrono::milliseconds(delayMs));
    QCOMPARE(config.timeout, 60s);
}

void TestSmokeTest::passWithScreenshotInNewDirectories() {
    Lifecycle app;
    app.initialize(DesktopAppMode::preview);
    QWidget boundary;
    boundary.resize(64, 48);
    boundary.setStyleSheet(QStringLiteral("background: #c9a25b"));
    boundary.show();

    const QString path = app.dir.filePath(QStringLiteral("shots/a/b.png"));
    SmokeTestConfig config = SmokeTestConfig::fromArgs({"--smoke-test", "--smoke-screenshot=" + path});
    config.delay = 100ms;
    Outcome outcome;
    QPointer<QTimer> watchdog = startSmokeWatchdog(config, &boundary, outcome.output());
    runSmokeTest(config, app.screensaver, *app.controller, &boundary, watchdog, outcome.output());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.exitCode.has_value(), 30000);

    QCOMPARE(*outcome.exitCode, smokeExitPassed);
    QVERIFY(outcome.err.isEmpty());
    QVERIFY(!watchdog->isActive());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    QVERIFY(png.startsWith("\x89PNG"));
    QCOMPARE(QImage::fromData(png).size(), QSize(64, 48));
    QCOMPARE(outcome.out, QStringList{QStringLiteral("[SMOKE_TEST] PASS platform=linux artworks=%1 current=%2 "
                                                     "screenshot=%3 bytes=%4")
                                          .arg(app.screensaver.playableArtworks().size())
                                          .arg(app.screensaver.currentArtwork().id, path)
                                          .arg(png.size())});
    // The lifecycle's resources were released on the way out; the process end is left to the exit action.
    QVERIFY(app.log->contains(QStringLiteral("tray.dispose")));
    QVERIFY(!app.controller->isPollTimerActive());
    QCOMPARE(app.exits, 0);
}

void TestSmokeTest::passWithoutScreenshot() {
    Lifecycle app;
    app.initialize(DesktopAppMode::preview);
    SmokeTestConfig config = SmokeTestConfig::fromArgs({"--smoke-test"});
    config.delay = 100ms;
    Outcome outcome;
    runSmokeTest(config, app.screensaver, *app.controller, nullptr, nullptr, outcome.output());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.exitCode.has_value(), 30000);
    QCOMPARE(*outcome.exitCode, smokeExitPassed);
    QCOMPARE(outcome.out.size(), 1);
    QVERIFY2(outcome.out.first().endsWith(QStringLiteral(" screenshot=none bytes=0")), qPrintable(outcome.out.first()));
}

void TestSmokeTest::failures_data() {
    QTest::addColumn<QSize>("boundarySize"); // empty: no boundary at all
    QTest::addColumn<QString>("target");     // relative to the temporary directory
    QTest::addColumn<QString>("message");

    QTest::newRow("no boundary") << QSize() << "a.png"
                                 << "Smoke-test capture boundary is unavailable or has an empty size";
    QTest::newRow("empty boundary") << QSize(0, 30) << "a.png"
                                    << "Smoke-test capture boundary is unavailable or has an empty size";
    QTest::newRow("parent is a file") << QSize(10, 10) << "blocker/a.png"
                                      << "Could not create the directory";
}

void TestSmokeTest::failures() {
    QFETCH(QSize, boundarySize);
    QFETCH(QString, target);
    QFETCH(QString, message);

    Lifecycle app;
    app.initialize(DesktopAppMode::preview);
    QFile blocker(app.dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QWidget boundary;
    boundary.resize(boundarySize.isValid() ? boundarySize : QSize(10, 10));
    SmokeTestConfig config =
        SmokeTestConfig::fromArgs({"--smoke-test", "--smoke-screenshot", app.dir.filePath(target)});
    config.delay = 100ms;
    Outcome outcome;
    QPointer<QTimer> watchdog = startSmokeWatchdog(config, &boundary, outcome.output());
    runSmokeTest(config, app.screensaver, *app.controller, boundarySize.isValid() ? &boundary : nullptr, watchdog,
                 outcome.output());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.exitCode.has_value(), 30000);

    QCOMPARE(*outcome.exitCode, smokeExitFailed);
    QVERIFY(outcome.out.isEmpty());
    QCOMPARE(outcome.err.size(), 1);
    QVERIFY2(outcome.err.first().startsWith(QStringLiteral("[SMOKE_TEST] FAIL: ") + message),
             qPrintable(outcome.err.first()));
    QVERIFY(!watchdog->isActive());
    QVERIFY(app.log->contains(QStringLiteral("tray.dispose")));
    QVERIFY(!QFile::exists(app.dir.filePath(target)));
}

void TestSmokeTest::watchdog() {
    QObject owner;
    SmokeTestConfig config;
    config.timeout = 50ms;
    Outcome outcome;
    startSmokeWatchdog(config, &owner, outcome.output());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.exitCode.has_value(), 30000);
    QCOMPARE(*outcome.exitCode, smokeExitTimedOut);
    QCOMPARE(outcome.err, QStringList{QStringLiteral("[SMOKE_TEST] FAIL: timed out after 60s")});
}

QTEST_MAIN(TestSmokeTest)
#include "tst_smoke_test.moc"
