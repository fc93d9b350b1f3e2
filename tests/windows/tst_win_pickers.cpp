// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "WinTest.h"
#include "core/platform/windows/WindowsPickers.h"

using namespace velanto::win32;

// PowerShell receives these texts verbatim; a changed character changes what the dialog script does.
WT_TEST(pickerArgumentsAreTheExactFour) {
    WT_COMPARE(imagePickerArguments(),
               (std::vector<std::wstring>{
                   L"-NoProfile", L"-STA", L"-Command",
                   L"Add-Type -AssemblyName System.Windows.Forms; $d = New-Object System.Windows.Forms.OpenFileDialog; "
                   L"$d.Multiselect = $true; $d.Filter = 'Images|*.jpg;*.jpeg;*.png;*.webp'; if ($d.ShowDialog() -eq "
                   L"'OK') { $d.FileNames -join [Environment]::NewLine }"}));
    WT_COMPARE(folderPickerArguments(),
               (std::vector<std::wstring>{L"-NoProfile", L"-STA", L"-Command",
                                          L"Add-Type -AssemblyName System.Windows.Forms; $d = New-Object "
                                          L"System.Windows.Forms.FolderBrowserDialog; if ($d.ShowDialog() -eq 'OK') "
                                          L"{ $d.SelectedPath }"}));
}

WT_MAIN("tst_win_pickers")
