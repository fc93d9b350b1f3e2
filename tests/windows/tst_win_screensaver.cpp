// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "WinTest.h"
#include "screensaver/ScreenSaverArguments.h"

using namespace velanto::win32;

namespace {

std::string modeName(ScreenSaverMode mode) {
    switch (mode) {
    case ScreenSaverMode::show:
        return "show";
    case ScreenSaverMode::configure:
        return "configure";
    case ScreenSaverMode::preview:
        return "preview";
    case ScreenSaverMode::none:
        return "none";
    }
    return "?";
}

} // namespace

// The forms Windows and its settings use, and what must not be mistaken for them.
WT_TEST(screenSaverArgumentsAsWindowsPassesThem) {
    struct Case {
        std::vector<std::wstring> arguments;
        ScreenSaverMode mode;
        std::uintptr_t window;
    };
    const Case cases[] = {
        {{}, ScreenSaverMode::configure, 0},
        {{L"/s"}, ScreenSaverMode::show, 0},
        {{L"/S"}, ScreenSaverMode::show, 0},
        {{L"-s"}, ScreenSaverMode::show, 0},
        {{L"/c"}, ScreenSaverMode::configure, 0},
        {{L"/c:1234"}, ScreenSaverMode::configure, 1234},
        {{L"/C:66052"}, ScreenSaverMode::configure, 66052},
        {{L"/p", L"66052"}, ScreenSaverMode::preview, 66052},
        {{L"/p:66052"}, ScreenSaverMode::preview, 66052},
        // A preview needs a window to draw in.
        {{L"/p"}, ScreenSaverMode::none, 0},
        {{L"/p", L"0"}, ScreenSaverMode::none, 0},
        {{L"/p", L"12ab"}, ScreenSaverMode::none, 0},
        {{L"/p", L"99999999999999999999999"}, ScreenSaverMode::none, 0},
        // The old password change, and words that only start like an option.
        {{L"/a", L"66052"}, ScreenSaverMode::none, 0},
        {{L"/start"}, ScreenSaverMode::none, 0},
        {{L"s"}, ScreenSaverMode::none, 0},
        {{L"/"}, ScreenSaverMode::none, 0},
    };
    for (const Case& c : cases) {
        const ScreenSaverRequest request = parseScreenSaverArguments(c.arguments);
        WT_COMPARE(modeName(request.mode), modeName(c.mode));
        WT_COMPARE(request.window, c.window);
    }
}

WT_TEST(showRunsProgramAsOneShot) {
    WT_CHECK(programArgumentsFor(ScreenSaverMode::show) == std::vector<std::wstring>({L"--screensaver", L"--oneshot"}));
    WT_CHECK(programArgumentsFor(ScreenSaverMode::configure).empty());
}

WT_MAIN("tst_win_screensaver")
