// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsDurableFile.h"

// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on

#include <algorithm>

namespace velanto::win32 {

namespace {

std::wstring failure(const wchar_t* step, const std::wstring& path) {
    return std::wstring(step) + L" " + path + L": error " + std::to_wstring(GetLastError());
}

bool randomSuffix(std::wstring& suffix) {
    static constexpr wchar_t alphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[12];
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
        return false;
    }
    suffix.clear();
    for (const unsigned char b : bytes) {
        suffix += alphabet[b % (sizeof alphabet / sizeof alphabet[0] - 1)];
    }
    return true;
}

} // namespace

std::wstring replaceFileDurably(const std::wstring& path, std::string_view bytes) {
    std::wstring tmpPath;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        std::wstring suffix;
        if (!randomSuffix(suffix)) {
            return L"no random source";
        }
        tmpPath = path + L".tmp-" + suffix;
        // CREATE_NEW fails on any existing name, a link included; nothing else may share the file meanwhile.
        file = CreateFileW(tmpPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
            GetLastError() != ERROR_ALREADY_EXISTS) {
            return failure(L"cannot create", tmpPath);
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        return failure(L"cannot create", tmpPath);
    }
    bool written = true;
    std::size_t offset = 0;
    while (written && offset < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - offset, 1u << 30));
        DWORD done = 0;
        written = WriteFile(file, bytes.data() + offset, chunk, &done, nullptr) && done > 0;
        offset += done;
    }
    std::wstring error;
    if (!written) {
        error = failure(L"cannot write", tmpPath);
    } else if (!FlushFileBuffers(file)) {
        error = failure(L"cannot flush", tmpPath);
    }
    CloseHandle(file);
    if (error.empty() &&
        !MoveFileExW(tmpPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = failure(L"cannot replace", path);
    }
    if (!error.empty()) {
        DeleteFileW(tmpPath.c_str());
    }
    return error;
}

} // namespace velanto::win32
