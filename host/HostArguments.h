// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace velanto {

// The process's arguments without the program path, decoded as UTF-8; an argument that is not valid
// UTF-8 becomes empty rather than a guess. Read before QApplication removes the options it understands.
QStringList hostArguments(int argc, const char* const* argv);

// A start in the background, in the tray or as a secondary display keeps the window hidden; the options
// are matched exactly, case and all.
bool keepHiddenOnFirstFrame(const QStringList& arguments);

} // namespace velanto
