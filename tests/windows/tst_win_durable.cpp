// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include "WinTest.h"
#include "core/platform/windows/WindowsDurableFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif

using namespace velanto::win32;

namespace {

std::string readAll(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::wstring& path, const std::string& bytes) {
    std::ofstream(std::filesystem::path(path), std::ios::binary | std::ios::trunc) << bytes;
}

// Names in the folder that start with `prefix`.
std::vector<std::wstring> namesStartingWith(const std::wstring& dir, const std::wstring& prefix) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((dir + L"\\" + prefix + L"*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        names.emplace_back(entry.cFileName);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return names;
}

} // namespace

WT_TEST(replacesTheFileAndLeavesNoTemporaryBehind) {
    const std::wstring dir = wintest::uniqueTempDirectory(L"durable");
    const std::wstring path = dir + L"\\settings.json";
    WT_COMPARE(replaceFileDurably(path, "{\"a\":1}"), std::wstring());
    WT_COMPARE(readAll(path), std::string("{\"a\":1}"));
    WT_COMPARE(replaceFileDurably(path, "{}"), std::wstring());
    WT_COMPARE(readAll(path), std::string("{}"));
    WT_COMPARE(namesStartingWith(dir, L"settings.json.tmp").size(), std::size_t(0));
}

// What the old scheme wrote to, left stale or planted, is never written through or reused.
WT_TEST(aFileUnderTheOldTemporaryNameStaysUntouched) {
    const std::wstring dir = wintest::uniqueTempDirectory(L"durable2");
    const std::wstring path = dir + L"\\settings.json";
    writeAll(path + L".tmp", "precious");
    WT_COMPARE(replaceFileDurably(path, "{\"b\":2}"), std::wstring());
    WT_COMPARE(readAll(path), std::string("{\"b\":2}"));
    WT_COMPARE(readAll(path + L".tmp"), std::string("precious"));

    // A link there, where this system lets us make one, is not followed either.
    const std::wstring victim = dir + L"\\victim.txt";
    writeAll(victim, "victim");
    DeleteFileW((path + L".tmp").c_str());
    if (CreateSymbolicLinkW((path + L".tmp").c_str(), victim.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        WT_COMPARE(replaceFileDurably(path, "{\"c\":3}"), std::wstring());
        WT_COMPARE(readAll(victim), std::string("victim"));
        WT_COMPARE(readAll(path), std::string("{\"c\":3}"));
    } else {
        std::printf("note: no symbolic links here (error %lu)\n", GetLastError());
    }
}

WT_TEST(aFolderThatCannotHoldTheFileReportsAndKeepsNothing) {
    const std::wstring dir = wintest::uniqueTempDirectory(L"durable3");
    // The target is a folder: the move fails, the temporary file is removed again.
    const std::wstring path = dir + L"\\taken";
    WT_CHECK(CreateDirectoryW(path.c_str(), nullptr));
    WT_CHECK(!replaceFileDurably(path, "x").empty());
    WT_COMPARE(namesStartingWith(dir, L"taken.tmp").size(), std::size_t(0));
    WT_CHECK(!replaceFileDurably(dir + L"\\missing\\settings.json", "x").empty());
}

WT_MAIN("tst_win_durable")
