// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace velanto {

// On Wayland, Qt asks its GL buffer integration whether it may draw title bars the first time any window is shown,
// which loads the whole GL stack (Mesa and its shader compiler, tens of megabytes resident) into a program that only
// ever draws into shared memory. Where no title bar of Qt's own is needed, Qt is told to draw none before it starts:
// in a secondary display's process (one full-screen window), and wherever the compositor draws title bars itself
// (it offers the xdg decoration protocol). A choice already made in QT_WAYLAND_DISABLE_WINDOWDECORATION stands.
// Returns whether Qt's title bars were turned off.
bool leaveTitleBarsToTheCompositor(const QStringList& arguments);

} // namespace velanto
