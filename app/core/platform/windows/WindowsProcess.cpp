// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsProcess.h"

#include <memory>
#include <thread>
#include <windows.h>

namespace velanto::win32 {

namespace {

bool fileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

bool makeOutputPipe(Pipe& pipe) {
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), nullptr, TRUE};
    if (!CreatePipe(&pipe.read, &pipe.write, &attributes, 0)) {
        return false;
    }
    // Only the child's end is inherited.
    SetHandleInformation(pipe.read, HANDLE_FLAG_INHERIT, 0);
    return true;
}

void closeHandle(HANDLE& handle) {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
    handle = nullptr;
}

void drain(HANDLE pipe, std::shared_ptr<std::string> sink) {
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        sink->append(buffer, read);
    }
    CloseHandle(pipe);
}

} // namespace

std::wstring quoteArgument(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes double only where a quote follows them.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out.push_back(c);
    }
    out.append(backslashes * 2, L'\\');
    out.push_back(L'"');
    return out;
}

std::wstring buildCommandLine(const std::wstring& program, const std::vector<std::wstring>& arguments) {
    // The program name follows simpler rules: quotes delimit it and backslashes are literal.
    std::wstring line = L"\"" + program + L"\"";
    for (const std::wstring& argument : arguments) {
        line += L' ';
        line += quoteArgument(argument);
    }
    return line;
}

std::optional<std::wstring> resolveProgram(const std::wstring& program) {
    if (program.empty() || program.find(L'"') != std::wstring::npos) {
        return std::nullopt;
    }
    if (program.find_first_of(L"\\/:") != std::wstring::npos) {
        return fileExists(program) ? std::optional<std::wstring>(program) : std::nullopt;
    }
    std::wstring path(32767, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"PATH", path.data(), static_cast<DWORD>(path.size()));
    path.resize(length < path.size() ? length : 0);
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(L';', start);
        if (end == std::wstring::npos) {
            end = path.size();
        }
        std::wstring directory = path.substr(start, end - start);
        start = end + 1;
        if (directory.size() >= 2 && directory.front() == L'"' && directory.back() == L'"') {
            directory = directory.substr(1, directory.size() - 2);
        }
        // Relative PATH entries would mean the current directory again.
        if (directory.size() < 3 || (directory[1] != L':' && directory.rfind(L"\\\\", 0) != 0)) {
            continue;
        }
        const std::wstring base = directory.back() == L'\\' ? directory + program : directory + L"\\" + program;
        for (const std::wstring& candidate : {base, base + L".exe"}) {
            if (fileExists(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<ProcessOutcome> runProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
                                         std::optional<std::chrono::milliseconds> timeout) {
    const std::optional<std::wstring> executable = resolveProgram(program);
    if (!executable) {
        return std::nullopt;
    }
    Pipe out;
    Pipe err;
    if (!makeOutputPipe(out)) {
        return std::nullopt;
    }
    if (!makeOutputPipe(err)) {
        closeHandle(out.read);
        closeHandle(out.write);
        return std::nullopt;
    }
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE input =
        CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = out.write;
    startup.hStdError = err.write;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = buildCommandLine(*executable, arguments);
    const BOOL started = CreateProcessW(executable->c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    closeHandle(out.write);
    closeHandle(err.write);
    closeHandle(input);
    if (!started) {
        closeHandle(out.read);
        closeHandle(err.read);
        return std::nullopt;
    }
    CloseHandle(process.hThread);

    auto standardOutput = std::make_shared<std::string>();
    auto standardError = std::make_shared<std::string>();
    std::thread outReader(drain, out.read, standardOutput);
    std::thread errReader(drain, err.read, standardError);

    const DWORD wait = timeout ? static_cast<DWORD>(timeout->count()) : INFINITE;
    if (WaitForSingleObject(process.hProcess, wait) != WAIT_OBJECT_0) {
        // The readers finish on their own once the program ends and its pipes close.
        outReader.detach();
        errReader.detach();
        CloseHandle(process.hProcess);
        return std::nullopt;
    }
    outReader.join();
    errReader.join();
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    return ProcessOutcome{exitCode, std::move(*standardOutput), std::move(*standardError)};
}

} // namespace velanto::win32
