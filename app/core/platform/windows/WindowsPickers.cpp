// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsPickers.h"

#include "core/platform/windows/WindowsProcess.h"

#include <windows.h>

namespace velanto::win32 {

namespace {

std::wstring_view trimmed(std::wstring_view text) {
    constexpr std::wstring_view blanks = L" \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<std::wstring> runPowerShell(const std::vector<std::wstring>& arguments) {
    const std::optional<ProcessOutcome> outcome = runProcess(L"powershell", arguments, kPickerTimeLimit);
    if (!outcome || outcome->exitCode != 0) {
        return std::nullopt;
    }
    return decodeConsoleOutput(outcome->standardOutput);
}

} // namespace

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

std::wstring decodeConsoleOutput(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > 0x7fffffff) {
        return {};
    }
    const int length = static_cast<int>(bytes.size());
    const int needed = MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), length, nullptr, 0);
    if (needed <= 0) {
        return {};
    }
    std::wstring out(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), length, out.data(), needed);
    return out;
}

std::vector<std::wstring> parsePickedFiles(std::wstring_view output) {
    std::vector<std::wstring> paths;
    size_t start = 0;
    while (start <= output.size()) {
        size_t end = output.find(L'\n', start);
        if (end == std::wstring_view::npos) {
            end = output.size();
        }
        const std::wstring_view piece = trimmed(output.substr(start, end - start));
        if (!piece.empty()) {
            paths.emplace_back(piece);
        }
        start = end + 1;
    }
    return paths;
}

std::optional<std::wstring> parsePickedFolder(std::wstring_view output) {
    const std::wstring_view path = trimmed(output);
    return path.empty() ? std::nullopt : std::optional<std::wstring>(path);
}

std::vector<std::wstring> pickImageFiles() {
    const std::optional<std::wstring> output = runPowerShell(imagePickerArguments());
    return output ? parsePickedFiles(*output) : std::vector<std::wstring>{};
}

std::optional<std::wstring> pickFolder() {
    const std::optional<std::wstring> output = runPowerShell(folderPickerArguments());
    return output ? parsePickedFolder(*output) : std::nullopt;
}

} // namespace velanto::win32
