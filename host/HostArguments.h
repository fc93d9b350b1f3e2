// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace velanto {

// The process's arguments without the program path, decoded as UTF-8. Bytes that are not valid UTF-8 (a
// file name in a legacy 8-bit encoding) are kept as escapes that encodeLocal8Bit() turns back into the same
// bytes, so such a path still names its file. Read before QApplication removes the options it understands.
QStringList hostArguments(int argc, const char* const* argv);

// A start in the background, in the tray or as a secondary display keeps the window hidden; the options
// are matched exactly, case and all.
bool keepHiddenOnFirstFrame(const QStringList& arguments);

} // namespace velanto
