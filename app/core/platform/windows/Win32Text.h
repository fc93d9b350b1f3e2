// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velanto::win32 {

// Invalid input converts to an empty text rather than to a partly decoded one.
std::wstring utf8ToWide(std::string_view text);
std::string wideToUtf8(std::wstring_view text);

} // namespace velanto::win32
