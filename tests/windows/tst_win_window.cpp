// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "HostPlatform.h"
#include "MonitorFullscreen.h"
#include "WinTest.h"

#include <objbase.h>

using namespace velanto::win32;

namespace {

MonitorFullscreenState fullscreen;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto handled = handleHostWindowMessage(window, message, wParam, lParam, fullscreen)) {
        return *handled;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A real top-level window of the host's kind: overlapped, framed, shown normally.
struct TestWindow {
    HWND handle = nullptr;
    explicit TestWindow(int x = 40, int y = 30, int width = 640, int height = 400) {
        static bool registered = false;
        if (!registered) {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = windowProc;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = L"VELANTO_TEST_WINDOW";
            windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            registered = RegisterClassW(&windowClass) != 0;
        }
        handle = CreateWindowExW(0, L"VELANTO_TEST_WINDOW", L"Velanto", WS_OVERLAPPEDWINDOW, x, y, width, height,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(handle, SW_SHOWNORMAL);
        pump();
    }
    ~TestWindow() { DestroyWindow(handle); }
    static void pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    RECT rect() const {
        RECT r{};
        GetWindowRect(handle, &r);
        return r;
    }
    LONG_PTR style() const { return GetWindowLongPtrW(handle, GWL_STYLE); }
    LONG_PTR exStyle() const { return GetWindowLongPtrW(handle, GWL_EXSTYLE); }
};

std::string show(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

bool checkRect(const RECT& actual, const RECT& expected, const char* file, int line) {
    if (EqualRect(&actual, &expected)) {
        return true;
    }
    wintest::fail(file, line, "rect " + show(actual) + ", want " + show(expected));
    return false;
}
#define CHECK_RECT(actual, expected) checkRect((actual), (expected), __FILE__, __LINE__)

void checkCoversMonitor(const TestWindow& window, const RECT& monitor, const char* file, int line) {
    checkRect(window.rect(), monitor, file, line);
    if ((window.style() & WS_POPUP) == 0 || (window.style() & kFramedStyleBits) != 0) {
        wintest::fail(file, line, "style " + std::to_string(window.style()) + " still framed");
    }
    if (window.exStyle() != kFullscreenExStyle) {
        wintest::fail(file, line, "extended style " + std::to_string(window.exStyle()) + ", want 0x88");
    }
}
#define CHECK_COVERS(window, monitor) checkCoversMonitor((window), (monitor), __FILE__, __LINE__)

} // namespace

WT_TEST(enterCoversEachMonitorAndExitRestoresExactly) {
    const std::vector<MonitorEntry> monitors = enumerateMonitors();
    for (const MonitorEntry& monitor : monitors) {
        std::printf("note: monitor %s %s\n", wintest::narrow(monitor.deviceName).c_str(), show(monitor.rect).c_str());
    }
    WT_CHECK(!monitors.empty());
    TestWindow window;
    const RECT before = window.rect();
    const LONG_PTR style = window.style();
    const LONG_PTR exStyle = window.exStyle();

    for (size_t i = 0; i < monitors.size(); ++i) {
        WT_CASE("monitor " + std::to_string(i));
        WT_CHECK(enterMonitorFullscreen(window.handle, fullscreen, static_cast<std::int64_t>(i), L"", true));
        TestWindow::pump();
        CHECK_COVERS(window, monitors[i].rect);
        WT_CHECK(fullscreen.inMonitorFullscreen);
        CHECK_RECT(fullscreen.fullscreenRect, monitors[i].rect);
    }
    WT_CASE("");
    // Entered several times, left once: back to the shape before the first entry.
    exitMonitorFullscreen(window.handle, fullscreen);
    TestWindow::pump();
    CHECK_RECT(window.rect(), before);
    WT_COMPARE(window.style(), style);
    WT_COMPARE(window.exStyle(), exStyle);
    WT_COMPARE(fullscreen.inMonitorFullscreen, false);
    RECT empty{};
    CHECK_RECT(fullscreen.fullscreenRect, empty);

    // Leaving again changes nothing.
    exitMonitorFullscreen(window.handle, fullscreen);
    CHECK_RECT(window.rect(), before);
}

WT_TEST(indexClampAndDeviceNameMatch) {
    const std::vector<MonitorEntry> monitors = enumerateMonitors();
    if (monitors.empty()) {
        WT_CHECK(!monitors.empty());
        return;
    }
    TestWindow window;
    const RECT& first = monitors.front().rect;
    const RECT& last = monitors.back().rect;
    struct Row {
        const char* name;
        std::int64_t index;
        std::wstring id;
        RECT expected;
    };
    const Row rows[] = {
        {"index far beyond the last", 7, L"", last},
        {"negative index", -1, L"", first},
        {"huge negative index", INT64_MIN, L"", first},
        {"device name beats the index", 0, monitors.back().deviceName, last},
        {"unknown id: the index decides", 0, L"\\\\.\\DISPLAY99", first},
        {"decimal display id never matches", static_cast<std::int64_t>(monitors.size() - 1), L"123456", last},
        {"device names match case-sensitively", 0, L"\\\\.\\display" + monitors.back().deviceName.substr(11), first},
    };
    for (const Row& row : rows) {
        WT_CASE(row.name);
        WT_CHECK(enterMonitorFullscreen(window.handle, fullscreen, row.index, row.id, true));
        TestWindow::pump();
        CHECK_COVERS(window, row.expected);
    }
    exitMonitorFullscreen(window.handle, fullscreen);
}

WT_TEST(enterWithoutFocusLeavesTheActiveWindowAlone) {
    TestWindow other(700, 100, 300, 200);
    TestWindow show(40, 30, 300, 200);
    SetForegroundWindow(other.handle);
    TestWindow::pump();
    const HWND foreground = GetForegroundWindow();
    WT_CHECK(foreground == other.handle);
    WT_CHECK(enterMonitorFullscreen(show.handle, fullscreen, 0, L"", false));
    TestWindow::pump();
    WT_CHECK(GetForegroundWindow() == foreground);
    WT_CHECK(IsWindowVisible(show.handle));
    WT_CHECK((show.exStyle() & WS_EX_TOPMOST) != 0);

    WT_CHECK(enterMonitorFullscreen(show.handle, fullscreen, 0, L"", true));
    TestWindow::pump();
    WT_CHECK(GetForegroundWindow() == show.handle);
    exitMonitorFullscreen(show.handle, fullscreen);
}

WT_TEST(noWindowMeansNoFullscreen) {
    MonitorFullscreenState state;
    WT_COMPARE(enterMonitorFullscreen(nullptr, state, 0, L"", true), false);
    WT_COMPARE(state.inMonitorFullscreen, false);
    exitMonitorFullscreen(nullptr, state);
}

WT_TEST(dpiChangeKeepsAFullscreenWindowOnItsMonitor) {
    const std::vector<MonitorEntry> monitors = enumerateMonitors();
    TestWindow window;
    RECT suggested{100, 120, 900, 720};
    // Outside fullscreen the change is left to the normal handling (Qt), which this window leaves alone.
    const RECT before = window.rect();
    WT_COMPARE(handleHostWindowMessage(window.handle, WM_DPICHANGED, MAKEWPARAM(144, 144),
                                       reinterpret_cast<LPARAM>(&suggested), fullscreen)
                   .has_value(),
               false);
    CHECK_RECT(window.rect(), before);

    // Xvfb stacks its Xinerama screens at the origin, so only the largest one is unambiguously nearest.
    WT_CHECK(enterMonitorFullscreen(window.handle, fullscreen, 0, L"", true));
    TestWindow::pump();
    // Something moved it off; the DPI change puts it back instead of following the suggestion.
    SetWindowPos(window.handle, nullptr, 5, 5, 200, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(window.handle, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
    TestWindow::pump();
    CHECK_COVERS(window, monitors.front().rect);
    exitMonitorFullscreen(window.handle, fullscreen);
}

WT_TEST(commandLineArguments) {
    struct Row {
        const char* name;
        std::wstring commandLine;
        std::vector<std::string> arguments;
        bool hidden;
    };
    const Row rows[] = {
        {"none", L"velanto.exe", {}, false},
        {"tray", L"\"C:\\Program Files\\Velanto\\velanto.exe\" --tray", {"--tray"}, true},
        {"background among others",
         L"velanto.exe --lock-on-exit --background",
         {"--lock-on-exit", "--background"},
         true},
        {"secondary display",
         L"velanto.exe --display-secondary --port 4242",
         {"--display-secondary", "--port", "4242"},
         true},
        {"letter case differs", L"velanto.exe --Background", {"--Background"}, false},
        {"quoted text with blanks", L"velanto.exe \"a b\" c", {"a b", "c"}, false},
        {"UTF-8 conversion", L"velanto.exe Ölçü", {"\xC3\x96l\xC3\xA7\xC3\xBC"}, false},
        {"a lone surrogate becomes empty", L"velanto.exe \xD800x next", {"", "next"}, false},
    };
    for (const Row& row : rows) {
        WT_CASE(row.name);
        const std::vector<std::string> arguments = velanto::win32::commandLineArguments(row.commandLine.c_str());
        WT_COMPARE(arguments, row.arguments);
        WT_COMPARE(keepHiddenOnFirstFrame(arguments), row.hidden);
    }
    WT_CASE("longest argument");
    const std::wstring longLine = L"velanto.exe " + std::wstring(40000, L'a');
    const std::vector<std::string> longArguments = velanto::win32::commandLineArguments(longLine.c_str());
    WT_COMPARE(longArguments.size(), size_t(1));
    WT_COMPARE(longArguments.empty() ? 0 : longArguments[0].size(), size_t(32767));
}

WT_TEST(titleBarFollowsTheAppsTheme) {
    HKEY key = nullptr;
    WT_COMPARE(
        RegCreateKeyExW(HKEY_CURRENT_USER, kPersonalizeKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
        static_cast<LSTATUS>(ERROR_SUCCESS));
    for (const DWORD light : {DWORD(0), DWORD(1), DWORD(7)}) {
        WT_CASE("AppsUseLightTheme " + std::to_string(light));
        RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&light), sizeof(light));
        WT_COMPARE(darkTitleBarWanted(), std::optional<bool>(light == 0));
    }
    WT_CASE("value missing");
    RegDeleteValueW(key, L"AppsUseLightTheme");
    RegCloseKey(key);
    WT_COMPARE(darkTitleBarWanted(), std::nullopt);
}

WT_TEST(comIsASingleThreadedApartment) {
    WT_CHECK(initializeComApartment());
    // A second initialisation asking for the other model is refused: the thread is already an STA.
    const HRESULT other = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    WT_COMPARE(other, RPC_E_CHANGED_MODE);
    if (SUCCEEDED(other)) {
        CoUninitialize();
    }
    CoUninitialize();
}

WT_MAIN("tst_win_window")
