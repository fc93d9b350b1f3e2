// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

// Raw X11 pieces for the tests, kept out of the Qt translation unit (X headers define None, Bool, KeyPress...).
namespace xclient {

// Process id of the window manager's active window (_NET_ACTIVE_WINDOW / _NET_WM_PID); -1 when unknown.
long activeWindowPid();
// Moves the pointer through XTest, as a person would; false without the XTEST extension.
bool fakePointerMotion();
// Presses and releases Escape through XTest; false without the XTEST extension.
bool fakeEscapeTap();
// Presses and releases the key of an X keysym name ("f", "Right") through XTest; false without XTEST.
bool fakeKeyTap(const char* keysymName);
// Child-process body: maps a top-level window (fullscreen if asked), prints "mapped", stays until stdin closes.
int runWindow(bool fullscreen);

} // namespace xclient
