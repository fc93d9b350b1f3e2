// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsPickers.h"

#include <windows.h>

namespace velanto::win32 {

namespace {

// Windows PowerShell 5.1 writes to a pipe in the console's OEM code page, which cannot hold most names
// ("José" in code page 437 is not UTF-8). UTF-8 without a byte-order mark instead; the dialogs stay as they were.
const std::wstring utf8Output = L"[Console]::OutputEncoding = New-Object System.Text.UTF8Encoding $false; ";

} // namespace

std::vector<std::wstring> imagePickerArguments() {
    return {L"-NoProfile", L"-STA", L"-Command",
            utf8Output +
                L"Add-Type -AssemblyName System.Windows.Forms; $d = New-Object System.Windows.Forms.OpenFileDialog; "
                L"$d.Multiselect = $true; $d.Filter = 'Images|*.jpg;*.jpeg;*.png;*.webp'; "
                L"if ($d.ShowDialog() -eq 'OK') { $d.FileNames -join [Environment]::NewLine }"};
}

std::vector<std::wstring> folderPickerArguments() {
    return {
        L"-NoProfile", L"-STA", L"-Command",
        utf8Output +
            L"Add-Type -AssemblyName System.Windows.Forms; $d = New-Object System.Windows.Forms.FolderBrowserDialog; "
            L"if ($d.ShowDialog() -eq 'OK') { $d.SelectedPath }"};
}

std::wstring decodeUtf8Output(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    if (bytes.empty()) {
        return {};
    }
    // Malformed sequences become U+FFFD rather than ending the text.
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), length);
    return text;
}

} // namespace velanto::win32
