// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "WinTest.h"
#include "core/platform/windows/WindowsRunKey.h"

using namespace velanto::win32;

WT_TEST(runCommandQuotesThePath) {
    WT_COMPARE(runCommandFor(L"C:\\Program Files\\Velanto\\velanto.exe"),
               std::optional<std::wstring>(L"\"C:\\Program Files\\Velanto\\velanto.exe\" --background"));
    WT_COMPARE(runCommandFor(L"C:\\odd\"name.exe"), std::nullopt);
    WT_COMPARE(runCommandFor(L""), std::nullopt);

    // What Windows will split the stored command into when it starts us at login.
    const std::wstring path = L"C:\\Users\\Ada Lovelace\\Apps & Tools\\velanto.exe";
    int count = 0;
    wchar_t** split = CommandLineToArgvW(runCommandFor(path)->c_str(), &count);
    WT_COMPARE(count, 2);
    if (count == 2) {
        WT_COMPARE(std::wstring(split[0]), path);
        WT_COMPARE(std::wstring(split[1]), std::wstring(L"--background"));
    }
    LocalFree(split);
}

WT_TEST(runValueWrittenReadAndDeletedInTheRegistry) {
    const std::wstring executable = L"C:\\Program Files\\Velanto\\velanto.exe";
    const RunKeyEntry entry;
    WT_CHECK(setRunEntryEnabled(executable, false));
    WT_COMPARE(isRunEntryEnabled(executable), false);

    WT_CHECK(setRunEntryEnabled(executable, true));
    WT_COMPARE(isRunEntryEnabled(executable), true);
    // Read back through the plain registry call: the value "Velanto" of the current user's Run key.
    wchar_t data[512] = {};
    DWORD bytes = sizeof(data);
    DWORD type = 0;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                                        L"Velanto", RRF_RT_ANY, &type, data, &bytes);
    WT_COMPARE(status, static_cast<LSTATUS>(ERROR_SUCCESS));
    WT_COMPARE(type, static_cast<DWORD>(REG_SZ));
    WT_COMPARE(std::wstring(data), std::wstring(L"\"C:\\Program Files\\Velanto\\velanto.exe\" --background"));

    // Paths compare without letter case; another copy of the program does not count as enabled.
    WT_COMPARE(isRunEntryEnabled(L"c:\\program files\\velanto\\VELANTO.EXE"), true);
    WT_COMPARE(isRunEntryEnabled(L"D:\\Portable\\velanto.exe"), false);

    WT_CHECK(setRunEntryEnabled(executable, false));
    WT_COMPARE(readRunEntry(entry), std::nullopt);
    WT_COMPARE(isRunEntryEnabled(executable), false);
    // Disabling what is already off still succeeds.
    WT_CHECK(setRunEntryEnabled(executable, false));
    WT_COMPARE(setRunEntryEnabled(L"C:\\bad\"path.exe", true), false);
    WT_COMPARE(readRunEntry(entry), std::nullopt);
}

WT_MAIN("tst_win_runkey")
