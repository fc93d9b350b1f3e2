// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velanto::win32 {

struct ProcessOutcome {
    unsigned long exitCode = 0;
    std::string standardOutput;
    std::string standardError;
};

// Quotes one argument so that the standard command-line splitting gives it back unchanged.
std::wstring quoteArgument(const std::wstring& argument);
std::wstring buildCommandLine(const std::wstring& program, const std::vector<std::wstring>& arguments);

// A bare program name is looked up on PATH only, never in the current directory.
std::optional<std::wstring> resolveProgram(const std::wstring& program);

// Starts the program directly (no shell), inheriting the environment, and waits for it. None when it
// cannot start or the time limit passes; a program still running then is left alone.
std::optional<ProcessOutcome> runProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
                                         std::optional<std::chrono::milliseconds> timeout = std::nullopt);

} // namespace velanto::win32
