// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/windows/WindowsDirectories.h"

// clang-format off
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
// clang-format on

#include <vector>

namespace velanto::win32 {

namespace {

constexpr size_t kMaxNameLength = 255;
constexpr size_t kMaxCreatablePath = 260;

std::wstring queryVersionString(std::vector<unsigned char>& block, const wchar_t* name) {
    for (const wchar_t* table : {L"040904E4", L"040904B0"}) {
        const std::wstring key = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(block.data(), key.c_str(), &value, &length) && value != nullptr && length > 0) {
            std::wstring text(static_cast<const wchar_t*>(value));
            if (!text.empty()) {
                return text;
            }
        }
    }
    return {};
}

void trimTrailingBlanksAndDots(std::wstring& text) {
    while (!text.empty() && (text.back() == L' ' || text.back() == L'.')) {
        text.pop_back();
    }
}

bool isDirectory(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void createDirectoryWithParents(const std::wstring& path) {
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == L'\\' || path[i] == L'/') {
            const std::wstring prefix = path.substr(0, i);
            // Skip drive roots ("C:") and the empty prefix of UNC paths.
            if (prefix.empty() || prefix.back() == L':' || isDirectory(prefix)) {
                continue;
            }
            CreateDirectoryW(prefix.c_str(), nullptr);
        }
    }
}

} // namespace

VersionNames readVersionNames(const std::wstring& executablePath) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(executablePath.c_str(), &handle);
    if (size == 0) {
        return {};
    }
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(executablePath.c_str(), 0, size, block.data())) {
        return {};
    }
    return {queryVersionString(block, L"CompanyName"), queryVersionString(block, L"ProductName")};
}

std::wstring sanitizeDirectoryName(std::wstring_view name) {
    std::wstring out(name);
    for (wchar_t& c : out) {
        if (std::wstring_view(L"<>:\"/\\|?*").find(c) != std::wstring_view::npos) {
            c = L'_';
        }
    }
    trimTrailingBlanksAndDots(out);
    if (out.size() > kMaxNameLength) {
        out.resize(kMaxNameLength);
        // Never leave half of a surrogate pair behind.
        if (!out.empty() && out.back() >= 0xD800 && out.back() <= 0xDBFF) {
            out.pop_back();
        }
        // Windows drops trailing dots and blanks itself; the cut must not bring them back.
        trimTrailingBlanksAndDots(out);
    }
    return out;
}

std::wstring applicationSubPath(const VersionNames& names, const std::wstring& executablePath) {
    std::wstring product = sanitizeDirectoryName(names.product);
    if (product.empty()) {
        const size_t slash = executablePath.find_last_of(L"\\/");
        std::wstring base = slash == std::wstring::npos ? executablePath : executablePath.substr(slash + 1);
        const size_t dot = base.find_last_of(L'.');
        if (dot != std::wstring::npos && dot > 0) {
            base.resize(dot);
        }
        product = sanitizeDirectoryName(base);
    }
    const std::wstring company = sanitizeDirectoryName(names.company);
    return company.empty() ? product : company + L"\\" + product;
}

std::wstring joinPath(const std::wstring& base, const std::wstring& leaf) {
    if (base.empty()) {
        return leaf;
    }
    if (base.back() == L'\\' || base.back() == L'/') {
        return base + leaf;
    }
    return base + L"\\" + leaf;
}

std::optional<std::wstring> knownFolderPath(DirectoryKind kind) {
    PWSTR path = nullptr;
    const KNOWNFOLDERID& id = kind == DirectoryKind::cache ? FOLDERID_LocalAppData : FOLDERID_RoamingAppData;
    const HRESULT result = SHGetKnownFolderPath(id, 0, nullptr, &path);
    std::optional<std::wstring> out;
    if (SUCCEEDED(result) && path != nullptr && path[0] != L'\0') {
        out = std::wstring(path);
    }
    CoTaskMemFree(path);
    return out;
}

std::wstring runningExecutablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        if (buffer.size() >= 32768) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

DirectorySources defaultDirectorySources() {
    return {&knownFolderPath, runningExecutablePath()};
}

std::optional<std::wstring> platformDirectory(DirectoryKind kind, const DirectorySources& sources) {
    if (!sources.knownFolder || sources.executable.empty()) {
        return std::nullopt;
    }
    const std::optional<std::wstring> folder = sources.knownFolder(kind);
    if (!folder || folder->empty()) {
        return std::nullopt;
    }
    const std::wstring subPath = applicationSubPath(readVersionNames(sources.executable), sources.executable);
    if (subPath.empty()) {
        return std::nullopt;
    }
    const std::wstring path = joinPath(*folder, subPath);
    if (path.size() <= kMaxCreatablePath && !isDirectory(path)) {
        createDirectoryWithParents(path);
    }
    return path;
}

} // namespace velanto::win32
