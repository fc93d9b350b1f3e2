// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "WindowsProgram.h"

#include <QtTest>
#include <psapi.h>

using namespace winprog;

// The program on Wine's desktop: its icon in Wine's system tray and the tray menu's launch at login through the Run
// key; the show started by idleness, ended by a key and by moving the pointer, and on every monitor Wine reports.
class TestWindowsDesktop : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void trayIconAppears();
    void idleStartsShowOnEveryMonitor_data();
    void idleStartsShowOnEveryMonitor();

private:
    std::vector<HWND> _iconsBefore;
};

namespace {

// Wine draws each notification-area icon as a window of its own: in its stand-alone "Wine System Tray" window
// when the X desktop has no tray, or docked into the X desktop's tray.
std::vector<HWND> trayIcons() {
    std::vector<HWND> icons;
    for (HWND window : topLevelWindows()) {
        if (windowClass(window) == QLatin1String("__winex11_tray_icon")) {
            icons.push_back(window);
        }
        EnumChildWindows(
            window,
            [](HWND child, LPARAM list) -> BOOL {
                if (windowClass(child) == QLatin1String("__winex11_tray_icon")) {
                    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&icons));
    }
    return icons;
}

HWND newTrayIcon(const std::vector<HWND>& before) {
    for (HWND icon : trayIcons()) {
        if (IsWindowVisible(icon) && std::find(before.begin(), before.end(), icon) == before.end()) {
            return icon;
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

const QByteArray quietSettings = R"({"onboardingCompleted":true,"localeCode":"en","enableAmbientDimming":false})";

// What is on the screen, for a failure message.
QString describeWindows() {
    QString text = QStringLiteral("the show's windows:");
    for (HWND window : visibleWindows(programProcesses())) {
        const QRect r = windowRect(window);
        text += QStringLiteral(" [pid %1 %2,%3 %4x%5%6]")
                    .arg(windowProcess(window))
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST ? " topmost" : "");
    }
    return text;
}

} // namespace

void TestWindowsDesktop::init() {
    resetProfile(quietSettings);
    _iconsBefore = trayIcons();
}

void TestWindowsDesktop::cleanup() {
    endPrograms();
}

void TestWindowsDesktop::trayIconAppears() {
    Program program;
    program.start({QStringLiteral("--tray")});
    QVERIFY(program.started());
    QVERIFY2(waitFor([&] { return newTrayIcon(_iconsBefore) != nullptr; }, 30000),
             "no icon appeared in Wine's system tray");
    // Started into the tray: nothing on the screen.
    QVERIFY(!showWindowOn(primaryMonitor(), {program.pid()}));
}

void TestWindowsDesktop::idleStartsShowOnEveryMonitor_data() {
    QTest::addColumn<QByteArray>("monitorMode");
    QTest::addColumn<bool>("endByPointer");
    QTest::newRow("primary, ended by a key") << QByteArray("primaryOnly") << false;
    QTest::newRow("primary, ended by the pointer") << QByteArray("primaryOnly") << true;
    QTest::newRow("all monitors, ended by a key") << QByteArray("allMonitors") << false;
}

void TestWindowsDesktop::idleStartsShowOnEveryMonitor() {
    QFETCH(QByteArray, monitorMode);
    QFETCH(bool, endByPointer);
    const std::vector<Monitor> screens = monitors();
    QVERIFY(!screens.empty());
    for (const Monitor& monitor : screens) {
        std::printf("note: Wine reports a monitor at %d,%d %dx%d%s\n", monitor.rect.x(), monitor.rect.y(),
                    monitor.rect.width(), monitor.rect.height(), monitor.primary ? " (primary)" : "");
    }
    resetProfile(R"({"onboardingCompleted":true,"localeCode":"en","monitorMode":")" + monitorMode + R"("})");

    // The idle threshold comes from the program's test seam instead of whole minutes.
    Program program;
    program.start({QStringLiteral("--tray")}, {{QStringLiteral("VELANTO_TEST_IDLE_THRESHOLD_SECONDS"), "2"}});
    QVERIFY(program.started());
    const QRect primary = primaryMonitor();
    QVERIFY2(waitFor([&] { return showWindowOn(primary, {program.pid()}) != nullptr; }, 30000),
             "the show did not start after two idle seconds");

    if (monitorMode == "allMonitors") {
        // One secondary process per further monitor, each showing a window that stays on top. Wine under Xvfb
        // reports every monitor at 0,0, and there the windows are not placed on their monitors (see the note).
        const auto topmostWindows = [] {
            size_t count = 0;
            for (HWND window : visibleWindows(programProcesses())) {
                count += (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0;
            }
            return count;
        };
        QVERIFY2(waitFor([&] { return programProcesses().size() == screens.size(); }, 30000),
                 qPrintable(describeWindows()));
        QVERIFY2(waitFor([&] { return topmostWindows() == screens.size(); }, 30000), qPrintable(describeWindows()));
        std::printf("note: %s\n", qPrintable(describeWindows()));
    } else {
        QTest::qWait(1500);
        QCOMPARE(programProcesses().size(), size_t(1));
    }

    if (endByPointer) {
        // Well beyond the small tremor that is ignored.
        QTest::qWait(1000);
        const QPoint from = primary.center();
        movePointerTo(from);
        for (int step = 1; step <= 8; ++step) {
            movePointerTo(from + QPoint(step * 20, step * 12));
            QTest::qWait(40);
        }
    } else {
        pressKey(VK_RETURN);
    }
    QVERIFY2(waitFor([&] { return !showWindowOn(primary, {program.pid()}); }, 10000), "the show did not end");
    // The secondary processes end with the show.
    QVERIFY(waitFor([&] { return programProcesses().size() == 1; }, 10000));
}

QTEST_GUILESS_MAIN(TestWindowsDesktop)
#include "tst_windows_desktop.moc"
