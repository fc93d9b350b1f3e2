// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/windows/WindowsDirectories.h"

#include <string>
#include <vector>
#include <windows.h>

namespace wintest {

// This test executable started again in one of its child modes; reads its standard output line by line.
class ChildProcess {
public:
    ChildProcess(const std::wstring& mode, const std::vector<std::wstring>& arguments) {
        SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
        HANDLE write = nullptr;
        if (!CreatePipe(&_read, &write, &inheritable, 0)) {
            return;
        }
        SetHandleInformation(_read, HANDLE_FLAG_INHERIT, 0);
        // The arguments here are plain paths: quoting each is enough.
        const std::wstring self = velanto::win32::runningExecutablePath();
        std::wstring line = L"\"" + self + L"\" --child=" + mode;
        for (const std::wstring& argument : arguments) {
            line += L" \"" + argument + L"\"";
        }
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        PROCESS_INFORMATION info{};
        if (CreateProcessW(self.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info)) {
            CloseHandle(info.hThread);
            _process = info.hProcess;
        }
        CloseHandle(write);
    }
    ~ChildProcess() {
        kill();
        if (_read != nullptr) {
            CloseHandle(_read);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return _process != nullptr; }

    std::string readLine() {
        std::string line;
        char c = 0;
        DWORD read = 0;
        while (_read != nullptr && ReadFile(_read, &c, 1, &read, nullptr) && read == 1 && c != '\n') {
            if (c != '\r') {
                line.push_back(c);
            }
        }
        return line;
    }

    void kill() {
        if (_process != nullptr) {
            TerminateProcess(_process, 9);
            WaitForSingleObject(_process, 10000);
            CloseHandle(_process);
            _process = nullptr;
        }
    }

    DWORD wait() {
        DWORD code = 0xffffffff;
        if (_process != nullptr && WaitForSingleObject(_process, 20000) == WAIT_OBJECT_0) {
            GetExitCodeProcess(_process, &code);
        }
        return code;
    }

private:
    HANDLE _read = nullptr;
    HANDLE _process = nullptr;
};

inline std::wstring uniqueTempDirectory(const wchar_t* tag) {
    wchar_t base[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, base);
    static LONG counter = 0;
    const std::wstring path = std::wstring(base) + L"velanto-" + tag + L"-" + std::to_wstring(GetCurrentProcessId()) +
                              L"-" + std::to_wstring(InterlockedIncrement(&counter));
    CreateDirectoryW(path.c_str(), nullptr);
    return path;
}

inline bool directoryExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

inline std::wstring siblingPath(const wchar_t* fileName) {
    const std::wstring self = velanto::win32::runningExecutablePath();
    return self.substr(0, self.find_last_of(L"\\/") + 1) + fileName;
}

} // namespace wintest
