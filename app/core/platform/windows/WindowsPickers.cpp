// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsPickers.h"

namespace velanto::win32 {

std::vector<std::wstring> imagePickerArguments() {
    return {L"-NoProfile", L"-STA", L"-Command",
            L"Add-Type -AssemblyName System.Windows.Forms; $d = New-Object System.Windows.Forms.OpenFileDialog; "
            L"$d.Multiselect = $true; $d.Filter = 'Images|*.jpg;*.jpeg;*.png;*.webp'; "
            L"if ($d.ShowDialog() -eq 'OK') { $d.FileNames -join [Environment]::NewLine }"};
}

std::vector<std::wstring> folderPickerArguments() {
    return {L"-NoProfile", L"-STA", L"-Command",
            L"Add-Type -AssemblyName System.Windows.Forms; $d = New-Object System.Windows.Forms.FolderBrowserDialog; "
            L"if ($d.ShowDialog() -eq 'OK') { $d.SelectedPath }"};
}

} // namespace velanto::win32
