// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include "WinTest.h"
#include "core/platform/windows/WindowsPickers.h"

#include <windows.h>

using namespace velanto::win32;

// Writes its argument to standard output as the picker scripts now make PowerShell write a chosen path:
// UTF-8 bytes, then a line end.
WT_CHILD(emit) {
    const std::wstring& text = arguments.at(0);
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    bytes += "\r\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    return 0;
}

// PowerShell receives these texts verbatim; a changed character changes what the dialog script does.
WT_TEST(pickerArgumentsAreTheExactFour) {
    WT_COMPARE(imagePickerArguments(),
               (std::vector<std::wstring>{
                   L"-NoProfile", L"-STA", L"-Command",
                   L"[Console]::OutputEncoding = New-Object System.Text.UTF8Encoding $false; "
                   L"Add-Type -AssemblyName System.Windows.Forms; $d = New-Object System.Windows.Forms.OpenFileDialog; "
                   L"$d.Multiselect = $true; $d.Filter = 'Images|*.jpg;*.jpeg;*.png;*.webp'; if ($d.ShowDialog() -eq "
                   L"'OK') { $d.FileNames -join [Environment]::NewLine }"}));
    WT_COMPARE(folderPickerArguments(),
               (std::vector<std::wstring>{L"-NoProfile", L"-STA", L"-Command",
                                          L"[Console]::OutputEncoding = New-Object System.Text.UTF8Encoding $false; "
                                          L"Add-Type -AssemblyName System.Windows.Forms; $d = New-Object "
                                          L"System.Windows.Forms.FolderBrowserDialog; if ($d.ShowDialog() -eq 'OK') "
                                          L"{ $d.SelectedPath }"}));
}

// A chosen file under a user folder with an accented name, written by another process through a pipe, comes back
// as the same path, and that path finds the file.
WT_TEST(nonAsciiPathsSurviveThePipe) {
    const std::wstring folder = wintest::uniqueTempDirectory(L"pickers") + L"\\Jos\u00e9 \u00c9t\u00e9 \u65e5\u672c";
    WT_CHECK(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring path = folder + L"\\Caf\u00e9 \u00e0 Montr\u00e9al.jpg";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    WT_CHECK(file != INVALID_HANDLE_VALUE);
    CloseHandle(file);

    wintest::ChildProcess child(L"emit", {path});
    WT_CHECK(child.started());
    const std::string line = child.readLine();
    WT_COMPARE(child.wait(), DWORD(0));
    const std::wstring decoded = decodeUtf8Output(line);
    WT_COMPARE(decoded, path);
    WT_CHECK(GetFileAttributesW(decoded.c_str()) != INVALID_FILE_ATTRIBUTES);

    // A byte-order mark in front changes nothing; broken bytes show as replacement characters.
    WT_COMPARE(decodeUtf8Output("\xEF\xBB\xBF" + line), path);
    WT_COMPARE(decodeUtf8Output("a\xFF"
                                "b"),
               std::wstring(L"a\uFFFD"
                            L"b"));
    WT_COMPARE(decodeUtf8Output(""), std::wstring());
}

WT_MAIN("tst_win_pickers")
