// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include "WinTest.h"
#include "core/platform/windows/Win32Text.h"
#include "core/platform/windows/WindowsPickers.h"
#include "core/platform/windows/WindowsProcess.h"

using namespace velanto::win32;

// Prints each argument it received, as UTF-8, one per line between markers.
WT_CHILD(echo) {
    std::printf("begin\n");
    for (const std::wstring& argument : arguments) {
        std::printf("[%s]\n", wideToUtf8(argument).c_str());
    }
    std::printf("end\n");
    return 0;
}

WT_CHILD(fail) {
    std::fprintf(stderr, "went wrong");
    return 7;
}

WT_CHILD(sleep) {
    Sleep(3000);
    return 0;
}

namespace {

std::string echoed(const std::vector<std::wstring>& arguments) {
    std::string out = "begin\n";
    for (const std::wstring& argument : arguments) {
        out += "[" + wideToUtf8(argument) + "]\n";
    }
    return out + "end\n";
}

std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

} // namespace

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

WT_TEST(argumentsSurviveTheCommandLineUnchanged) {
    const std::vector<std::wstring> arguments = {L"",
                                                 L"plain",
                                                 L"two words",
                                                 L"trailing\\",
                                                 L"C:\\Program Files\\Velanto\\",
                                                 L"say \"hi\"",
                                                 L"back\\\\\"slash",
                                                 L"\t",
                                                 L"$d; del *.* | more & echo %PATH%",
                                                 L"Müze Ölçü \U0001F5BC"};
    const std::wstring program = L"C:\\Program Files\\My App\\tool.exe";
    int count = 0;
    wchar_t** split = CommandLineToArgvW(buildCommandLine(program, arguments).c_str(), &count);
    std::vector<std::wstring> back(split + 1, split + count);
    WT_COMPARE(std::wstring(split[0]), program);
    LocalFree(split);
    WT_COMPARE(back, arguments);
}

WT_TEST(childReceivesPickerArgumentsExactly) {
    // No shell in between: the dollar signs, semicolons, quotes and pipes reach the program as they are.
    const std::wstring self = runningExecutablePath();
    for (const auto& picker : {imagePickerArguments(), folderPickerArguments()}) {
        std::vector<std::wstring> arguments{L"--child=echo"};
        arguments.insert(arguments.end(), picker.begin(), picker.end());
        const std::optional<ProcessOutcome> outcome = runProcess(self, arguments, std::chrono::seconds(30));
        WT_CHECK(outcome.has_value());
        if (outcome) {
            WT_COMPARE(outcome->exitCode, 0ul);
            WT_COMPARE(withoutCarriageReturns(outcome->standardOutput), echoed(picker));
        }
    }
}

WT_TEST(exitCodeStandardErrorAndTimeLimit) {
    const std::wstring self = runningExecutablePath();
    const std::optional<ProcessOutcome> failed = runProcess(self, {L"--child=fail"}, std::chrono::seconds(30));
    WT_CHECK(failed.has_value());
    if (failed) {
        WT_COMPARE(failed->exitCode, 7ul);
        WT_COMPARE(failed->standardError, std::string("went wrong"));
        WT_COMPARE(failed->standardOutput, std::string());
    }
    WT_COMPARE(runProcess(self, {L"--child=sleep"}, std::chrono::milliseconds(200)).has_value(), false);
    WT_COMPARE(runProcess(L"velanto-no-such-program", {}).has_value(), false);
    WT_COMPARE(runProcess(L"C:\\no\\such\\program.exe", {}).has_value(), false);
}

WT_TEST(bareNamesAreNotTakenFromTheCurrentDirectory) {
    const std::wstring directory = wintest::uniqueTempDirectory(L"planted");
    const std::wstring planted = directory + L"\\planted-tool.exe";
    WT_CHECK(CopyFileW(runningExecutablePath().c_str(), planted.c_str(), FALSE));
    wchar_t previous[MAX_PATH + 1] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    SetCurrentDirectoryW(directory.c_str());
    WT_COMPARE(resolveProgram(L"planted-tool"), std::nullopt);
    WT_COMPARE(runProcess(L"planted-tool", {L"--child=echo"}).has_value(), false);
    SetCurrentDirectoryW(previous);
    // Found once its directory is on PATH.
    wchar_t path[32767] = {};
    GetEnvironmentVariableW(L"PATH", path, 32767);
    SetEnvironmentVariableW(L"PATH", (directory + L";" + path).c_str());
    WT_COMPARE(resolveProgram(L"planted-tool"), std::optional<std::wstring>(planted));
    SetEnvironmentVariableW(L"PATH", path);
}

WT_TEST(pickerOutputParsing) {
    struct Row {
        const char* name;
        std::wstring output;
        std::vector<std::wstring> files;
        std::optional<std::wstring> folder;
    };
    const Row rows[] = {
        {"two paths around an empty line, CR LF",
         L"C:\\a.jpg\r\n\r\nC:\\b c.png\r\n",
         {L"C:\\a.jpg", L"C:\\b c.png"},
         L"C:\\a.jpg\r\n\r\nC:\\b c.png"},
        {"blanks trimmed", L"  C:\\x.webp \n\tD:\\y.jpg  ", {L"C:\\x.webp", L"D:\\y.jpg"}, L"C:\\x.webp \n\tD:\\y.jpg"},
        {"cancelled", L"", {}, std::nullopt},
        {"only line breaks", L"\r\n\n", {}, std::nullopt},
        {"folder", L"  C:\\Users\\Ada\\Pictures \r\n", {L"C:\\Users\\Ada\\Pictures"}, L"C:\\Users\\Ada\\Pictures"},
    };
    for (const Row& row : rows) {
        WT_CASE(row.name);
        WT_COMPARE(parsePickedFiles(row.output), row.files);
        WT_COMPARE(parsePickedFolder(row.output), row.folder);
    }
}

WT_TEST(pickersWithoutPowerShellChooseNothing) {
    // Wine ships no PowerShell, which is the "could not start" path of a real system.
    if (resolveProgram(L"powershell")) {
        std::printf("note: a powershell is on PATH here; skipping the missing-program check\n");
        return;
    }
    WT_COMPARE(pickImageFiles(), std::vector<std::wstring>{});
    WT_COMPARE(pickFolder(), std::nullopt);
}

WT_MAIN("tst_win_process")
