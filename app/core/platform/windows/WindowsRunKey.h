// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace velanto::win32 {

// Launch at login through the per-user Run key: value "Velanto", data "<quoted executable> --background".
struct RunKeyEntry {
    std::wstring keyPath = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    std::wstring valueName = L"Velanto";
};

// None for a path that cannot be quoted (a double quote can never be part of a Windows path).
std::optional<std::wstring> runCommandFor(const std::wstring& executable);

std::optional<std::wstring> readRunEntry(const RunKeyEntry& entry = {});
// On only when the value starts this very executable; a stale entry from a moved copy counts as off.
bool isRunEntryEnabled(const std::wstring& executable, const RunKeyEntry& entry = {});
bool setRunEntryEnabled(const std::wstring& executable, bool enabled, const RunKeyEntry& entry = {});

} // namespace velanto::win32
