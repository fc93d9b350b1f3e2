// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velanto::win32 {

// What Windows asks of a screen saver (velanto.scr) on its command line.
enum class ScreenSaverMode {
    show,      // "/s": run the show now
    configure, // "/c", "/c:<window>" or nothing: the settings
    preview,   // "/p <window>": draw into the small monitor of the screen-saver settings
    none,      // anything else (such as "/a", the old password change): do nothing
};

struct ScreenSaverRequest {
    ScreenSaverMode mode = ScreenSaverMode::configure;
    std::uintptr_t window = 0; // the parent window for "/p" and "/c:", 0 when none was given
    bool operator==(const ScreenSaverRequest&) const = default;
};

// Reads the arguments after the program: "/" or "-", letters in either case, the window number after ":" or as
// the next argument. "/p" without a usable window number asks for nothing.
ScreenSaverRequest parseScreenSaverArguments(const std::vector<std::wstring>& arguments);

// The program's command line for a request, after the executable: the show as a one-shot process, whose end
// is the screen saver's end; the settings as a normal start, which a running Velanto takes over.
std::vector<std::wstring> programArgumentsFor(ScreenSaverMode mode);

} // namespace velanto::win32
