// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velanto::win32 {

enum class DirectoryKind { cache, config };

// Company and product names from an executable's version resource; empty when absent.
struct VersionNames {
    std::wstring company;
    std::wstring product;
};

// Where the platform directory comes from; tests replace the known-folder lookup to reach its failure.
struct DirectorySources {
    std::function<std::optional<std::wstring>(DirectoryKind)> knownFolder;
    std::wstring executable;
};

VersionNames readVersionNames(const std::wstring& executablePath);
std::wstring sanitizeDirectoryName(std::wstring_view name);
// "company\product", "product" alone, or the executable's base name when the resource names no product.
std::wstring applicationSubPath(const VersionNames& names, const std::wstring& executablePath);
std::wstring joinPath(const std::wstring& base, const std::wstring& leaf);

std::optional<std::wstring> knownFolderPath(DirectoryKind kind);
std::wstring runningExecutablePath();
DirectorySources defaultDirectorySources();

// Known folder joined with the names from the version resource; none when the known folder or the
// executable's path cannot be had (the caller's environment fallbacks take over then). Creates the
// directory when its path fits the classic 260-character limit and it is missing.
std::optional<std::wstring> platformDirectory(DirectoryKind kind,
                                              const DirectorySources& sources = defaultDirectorySources());

} // namespace velanto::win32
