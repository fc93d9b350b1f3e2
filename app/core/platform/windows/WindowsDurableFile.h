// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velanto::win32 {

// Replaces the file at `path` with `bytes`: a fresh temporary sibling with an unpredictable name, created only
// where nothing exists yet (never through a link or over a stale file), written and flushed to the disk, then
// moved over the file with write-through. Empty on success, else what failed. The temporary names start with
// `path` followed by ".tmp-".
std::wstring replaceFileDurably(const std::wstring& path, std::string_view bytes);

} // namespace velanto::win32
