// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velanto::win32 {

// The four PowerShell arguments of each dialog. They go to the process runner as a list, one element
// each, so nothing in them is ever read by a command interpreter.
// The scripts write UTF-8, so that every file name comes through.
std::vector<std::wstring> imagePickerArguments();
std::vector<std::wstring> folderPickerArguments();

// A child process's output as the pickers write it: UTF-8, a leading byte-order mark skipped.
std::wstring decodeUtf8Output(std::string_view bytes);

} // namespace velanto::win32
