// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velanto::win32 {

inline constexpr std::chrono::milliseconds kPickerTimeLimit{120000};

std::vector<std::wstring> imagePickerArguments();
std::vector<std::wstring> folderPickerArguments();

// PowerShell writes redirected output in the console's OEM code page.
std::wstring decodeConsoleOutput(std::string_view bytes);
std::vector<std::wstring> parsePickedFiles(std::wstring_view output);
std::optional<std::wstring> parsePickedFolder(std::wstring_view output);

// Both run "powershell" through the process runner; a failure, a non-zero exit or the time limit is "nothing chosen".
std::vector<std::wstring> pickImageFiles();
std::optional<std::wstring> pickFolder();

} // namespace velanto::win32
