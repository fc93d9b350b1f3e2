// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace velanto::win32 {

// The four PowerShell arguments of each dialog. They go to the process runner as a list, one element
// each, so nothing in them is ever read by a command interpreter.
std::vector<std::wstring> imagePickerArguments();
std::vector<std::wstring> folderPickerArguments();

} // namespace velanto::win32
