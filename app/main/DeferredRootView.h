// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>

namespace velanto {

class HostSurface;

// Puts the root view made by `make` into the host's window: at once when `deferUntilShown` is false or the
// window is already visible, otherwise just before the window is first shown. A program that starts in the
// tray may never open its window, and the view (fonts, widgets, the settings panel) is most of its memory.
// Returns the view when it was made at once, else nullptr.
QWidget* attachRootView(HostSurface& host, bool deferUntilShown, std::function<QWidget*()> make);

// Runs `then` once, just before `window` is first shown (at once when it is visible already).
void whenFirstShown(QWidget* window, std::function<void()> then);

// Hands the heap that start-up used and freed back to the system, for a process that goes on idling.
void releaseStartupMemory();

} // namespace velanto
