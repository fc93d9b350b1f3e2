// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "WindowsProgram.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

using namespace winprog;

// One program per user: a second start hands its request to the running one and ends; and the settings file,
// written on the Windows path, survives the program being killed in the middle of saving it.
class TestWindowsInstance : public QObject {
    Q_OBJECT
private slots:
    void init() { resetProfile(R"({"onboardingCompleted":true,"localeCode":"en","enableAmbientDimming":false})"); }
    void cleanup() { endPrograms(); }
    void cleanupTestCase() { resetProfile(); }
    void secondStartHandsOverToRunningInstance();
    void settingsSurviveKillDuringWrite();
};

namespace {

HWND previewWindow(DWORD pid) {
    for (HWND window : visibleWindows({pid})) {
        const QRect rect = windowRect(window);
        if (windowTitle(window) == QLatin1String("Velanto") && rect.width() >= 640 && rect.height() >= 360 &&
            !(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
            return window;
        }
    }
    return nullptr;
}

QRect primaryMonitor() {
    for (const Monitor& monitor : monitors()) {
        if (monitor.primary) {
            return monitor.rect;
        }
    }
    return {};
}

} // namespace

void TestWindowsInstance::secondStartHandsOverToRunningInstance() {
    Program first;
    first.start({QStringLiteral("--tray")});
    QVERIFY(first.started());
    // Started into the tray: no preview until a second start asks for it.
    QVERIFY(waitFor([] { return QFile::exists(configDir() + QStringLiteral("/velanto.lock")); }, 30000));
    QTest::qWait(1500);
    QVERIFY(!previewWindow(first.pid()));

    Program second;
    second.start({});
    QVERIFY2(second.finish(30000), "the second start did not end");
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY2(second.err().contains(QStringLiteral("Velanto is already running.")), "no refusal line");
    QVERIFY2(waitFor([&] { return previewWindow(first.pid()) != nullptr; }, 15000),
             "the running instance did not open its preview for the second start");

    Program third;
    third.start({QStringLiteral("--screensaver")});
    QVERIFY(third.finish(30000));
    QCOMPARE(third.process.exitCode(), 0);
    const QRect primary = primaryMonitor();
    QVERIFY2(waitFor([&] { return showWindowOn(primary, {first.pid()}) != nullptr; }, 15000),
             "the running instance did not start the show for \"--screensaver\"");
    QTest::qWait(800);
    pressKey(VK_ESCAPE);
    QVERIFY(waitFor([&] { return !showWindowOn(primary, {first.pid()}); }, 10000));
    QVERIFY(first.process.state() == QProcess::Running);
}

void TestWindowsInstance::settingsSurviveKillDuringWrite() {
    const QString settingsPath = configDir() + QStringLiteral("/settings.json");
    int changed = 0;
    QByteArray previous = readFile(settingsPath);
    for (int round = 0; round < 6; ++round) {
        Program program;
        program.start({});
        QVERIFY(program.started());
        HWND window = nullptr;
        QVERIFY(waitFor([&] { return (window = previewWindow(program.pid())) != nullptr; }, 30000));
        SetForegroundWindow(window);
        QTest::qWait(500);
        // Each key changes the frame and saves the settings in the background; the kill lands among the saves.
        const int keys = 6 + round * 3;
        for (int i = 0; i < keys; ++i) {
            pressKey('F');
            QTest::qWait(int(QRandomGenerator::global()->bounded(5, 40)));
        }
        program.kill();

        const QByteArray bytes = readFile(settingsPath);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(),
                 qPrintable(QStringLiteral("round %1: a torn settings file: %2").arg(round).arg(QString(bytes))));
        QVERIFY(document.object().value(QStringLiteral("onboardingCompleted")).toBool());
        changed += bytes != previous ? 1 : 0;
        previous = bytes;
    }
    // The saves did happen while the program was being killed.
    QVERIFY2(changed > 0, "no round saved the settings before the kill");
}

QTEST_GUILESS_MAIN(TestWindowsInstance)
#include "tst_windows_instance.moc"
