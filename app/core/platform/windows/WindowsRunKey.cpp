// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsRunKey.h"

#include <windows.h>

namespace velanto::win32 {

std::optional<std::wstring> runCommandFor(const std::wstring& executable) {
    if (executable.empty() || executable.find(L'"') != std::wstring::npos) {
        return std::nullopt;
    }
    return L"\"" + executable + L"\" --background";
}

std::optional<std::wstring> readRunEntry(const RunKeyEntry& entry) {
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, entry.keyPath.c_str(), entry.valueName.c_str(), RRF_RT_REG_SZ, &type, nullptr,
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, entry.keyPath.c_str(), entry.valueName.c_str(), RRF_RT_REG_SZ, &type,
                     value.data(), &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
}

bool isRunEntryEnabled(const std::wstring& executable, const RunKeyEntry& entry) {
    const std::optional<std::wstring> expected = runCommandFor(executable);
    const std::optional<std::wstring> stored = readRunEntry(entry);
    // Paths on Windows compare without regard to letter case.
    return expected && stored &&
           CompareStringOrdinal(expected->c_str(), static_cast<int>(expected->size()), stored->c_str(),
                                static_cast<int>(stored->size()), TRUE) == CSTR_EQUAL;
}

bool setRunEntryEnabled(const std::wstring& executable, bool enabled, const RunKeyEntry& entry) {
    if (!enabled) {
        const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, entry.keyPath.c_str(), entry.valueName.c_str());
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    }
    const std::optional<std::wstring> command = runCommandFor(executable);
    if (!command) {
        return false;
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, entry.keyPath.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const DWORD bytes = static_cast<DWORD>((command->size() + 1) * sizeof(wchar_t));
    const LSTATUS status =
        RegSetValueExW(key, entry.valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(command->c_str()), bytes);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

} // namespace velanto::win32
