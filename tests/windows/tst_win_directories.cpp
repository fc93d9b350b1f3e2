// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include "WinTest.h"
#include "core/platform/windows/WindowsDirectories.h"

using namespace velanto::win32;

namespace {

void removeTree(const std::wstring& path) {
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring child = path + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTree(child);
            } else {
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

} // namespace

WT_TEST(sanitizeDirectoryNames) {
    const std::wstring x254(254, L'x');
    struct Row {
        const char* name;
        std::wstring input;
        std::wstring expected;
    };
    const Row rows[] = {
        {"every reserved character", L"a<b>c:d\"e/f\\g|h?i*j", L"a_b_c_d_e_f_g_h_i_j"},
        {"trailing blanks and dots", L"Velanto. . ", L"Velanto"},
        {"leading ones stay", L" .Velanto", L" .Velanto"},
        {"nothing but dots", L"...", L""},
        {"cut to 255", std::wstring(300, L'y'), std::wstring(255, L'y')},
        {"a cut that ends in a blank is trimmed again", x254 + L" tail", x254},
        {"a cut never splits a surrogate pair", x254 + L"\U0001F5BC", x254},
        {"non-ASCII kept", L"Müze Ölçü", L"Müze Ölçü"},
    };
    for (const Row& row : rows) {
        WT_CASE(row.name);
        WT_COMPARE(sanitizeDirectoryName(row.input), row.expected);
    }
}

WT_TEST(subPathFromVersionNames) {
    struct Row {
        const char* name;
        VersionNames names;
        std::wstring executable;
        std::wstring expected;
    };
    const Row rows[] = {
        {"company and product", {L"Velanto", L"Velanto"}, L"C:\\a\\velanto.exe", L"Velanto\\Velanto"},
        {"no company", {L"", L"Velanto"}, L"C:\\a\\velanto.exe", L"Velanto"},
        {"company that sanitizes to nothing", {L". .", L"Velanto"}, L"C:\\a\\velanto.exe", L"Velanto"},
        {"no product: executable name", {L"Acme", L""}, L"C:\\apps\\my.wall.exe", L"Acme\\my.wall"},
        {"neither", {L"", L""}, L"C:\\apps\\velanto.exe", L"velanto"},
        {"both sanitized", {L"A|B", L"C:D"}, L"x.exe", L"A_B\\C_D"},
    };
    for (const Row& row : rows) {
        WT_CASE(row.name);
        WT_COMPARE(applicationSubPath(row.names, row.executable), row.expected);
    }
}

WT_TEST(productVersionBlock) {
    // The executable's own version block, as Explorer and the installer read it.
    const std::wstring self = runningExecutablePath();
    DWORD ignored = 0;
    std::vector<unsigned char> block(GetFileVersionInfoSizeW(self.c_str(), &ignored));
    WT_CHECK(!block.empty() && GetFileVersionInfoW(self.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    if (block.empty()) {
        return;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    WT_CHECK(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr);
    if (fixed != nullptr) {
        WT_COMPARE(fixed->dwFileVersionMS, DWORD((1 << 16) | 3));
        WT_COMPARE(fixed->dwFileVersionLS, DWORD((1 << 16) | 15));
        WT_COMPARE(fixed->dwProductVersionMS, DWORD((1 << 16) | 3));
        WT_COMPARE(fixed->dwProductVersionLS, DWORD((1 << 16) | 15));
    }
    WORD* translation = nullptr;
    WT_CHECK(
        VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) &&
        length >= 4);
    if (translation != nullptr && length >= 4) {
        WT_COMPARE(translation[0], WORD(0x0409));
        WT_COMPARE(translation[1], WORD(0x04E4));
    }
    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"FileDescription", L"Velanto"}, {L"InternalName", L"velanto"},    {L"OriginalFilename", L"velanto.exe"},
        {L"FileVersion", L"1.3.1+15"},    {L"ProductVersion", L"1.3.1+15"},
    };
    for (const auto& [name, expected] : strings) {
        WT_CASE(wintest::narrow(name));
        wchar_t* value = nullptr;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904E4\\") + name;
        WT_CHECK(VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length));
        WT_COMPARE(std::wstring(value ? value : L""), std::wstring(expected));
    }
}

WT_TEST(versionResourceOfRealExecutables) {
    // This test executable carries the product's own version block.
    const VersionNames own = readVersionNames(runningExecutablePath());
    WT_COMPARE(own.company, std::wstring(L"Velanto"));
    WT_COMPARE(own.product, std::wstring(L"Velanto"));

    const VersionNames unicodeOnly = readVersionNames(wintest::siblingPath(L"probe_codepage_04b0.exe"));
    WT_COMPARE(unicodeOnly.company, std::wstring(L"Acme: North/South"));
    WT_COMPARE(unicodeOnly.product, std::wstring(L"Wall <Gallery>? . ."));
    WT_COMPARE(applicationSubPath(unicodeOnly, L"probe.exe"), std::wstring(L"Acme_ North_South\\Wall _Gallery__"));

    const VersionNames both = readVersionNames(wintest::siblingPath(L"probe_both_tables.exe"));
    WT_COMPARE(both.company, std::wstring(L"Western Company"));
    WT_COMPARE(both.product, std::wstring(L"Western Product"));

    const std::wstring bare = wintest::siblingPath(L"probe_no_version.exe");
    const VersionNames none = readVersionNames(bare);
    WT_CHECK(none.company.empty() && none.product.empty());
    WT_COMPARE(applicationSubPath(none, bare), std::wstring(L"probe_no_version"));

    WT_CHECK(readVersionNames(L"C:\\velanto-no-such-file.exe").product.empty());
}

WT_TEST(knownFoldersResolveAndAreCreated) {
    const std::optional<std::wstring> local = knownFolderPath(DirectoryKind::cache);
    const std::optional<std::wstring> roaming = knownFolderPath(DirectoryKind::config);
    WT_CHECK(local.has_value() && roaming.has_value());
    if (!local || !roaming) {
        return;
    }
    WT_CHECK(*local != *roaming);
    removeTree(*local + L"\\Velanto");
    removeTree(*roaming + L"\\Velanto");

    const std::optional<std::wstring> cache = platformDirectory(DirectoryKind::cache);
    const std::optional<std::wstring> config = platformDirectory(DirectoryKind::config);
    WT_COMPARE(cache, std::optional<std::wstring>(*local + L"\\Velanto\\Velanto"));
    WT_COMPARE(config, std::optional<std::wstring>(*roaming + L"\\Velanto\\Velanto"));
    WT_CHECK(cache && wintest::directoryExists(*cache));
    WT_CHECK(config && wintest::directoryExists(*config));
    // A second resolution finds them in place.
    WT_COMPARE(platformDirectory(DirectoryKind::config), config);
}

WT_TEST(pathsLongerThan260AreReturnedButNotCreated) {
    const std::wstring base = wintest::uniqueTempDirectory(L"long");
    const std::wstring subPath = L"\\Velanto\\Velanto";
    for (const size_t total : {size_t(260), size_t(261)}) {
        WT_CASE(std::to_string(total) + " characters");
        // base\<pad>\Velanto\Velanto, with the padding directory chosen to reach the total length.
        const size_t pad = total - base.size() - 1 - subPath.size();
        const std::wstring folder = base + L"\\" + std::wstring(pad, wchar_t(total == 260 ? L'a' : L'b'));
        DirectorySources sources{[&](DirectoryKind) { return std::optional<std::wstring>(folder); },
                                 runningExecutablePath()};
        const std::optional<std::wstring> path = platformDirectory(DirectoryKind::config, sources);
        WT_COMPARE(path, std::optional<std::wstring>(folder + subPath));
        WT_COMPARE(path ? path->size() : 0, total);
        WT_COMPARE(path && wintest::directoryExists(*path), total <= 260);
    }
    removeTree(base);
}

WT_TEST(noPlatformDirectoryWithoutKnownFolderOrExecutable) {
    // The caller's environment fallbacks take over in these cases, so nothing may be made up here.
    const DirectorySources noKnownFolder{[](DirectoryKind) { return std::optional<std::wstring>(); },
                                         runningExecutablePath()};
    WT_COMPARE(platformDirectory(DirectoryKind::cache, noKnownFolder), std::nullopt);
    const DirectorySources emptyKnownFolder{[](DirectoryKind) { return std::optional<std::wstring>(L""); },
                                            runningExecutablePath()};
    WT_COMPARE(platformDirectory(DirectoryKind::config, emptyKnownFolder), std::nullopt);
    const DirectorySources noExecutable{&knownFolderPath, L""};
    WT_COMPARE(platformDirectory(DirectoryKind::config, noExecutable), std::nullopt);
}

WT_MAIN("tst_win_directories")
