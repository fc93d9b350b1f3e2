// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"

namespace velanto {

// What the main process shows: only the tray icon, the preview window, or the fullscreen show.
enum class DesktopAppMode { hiddenInTray, preview, screensaver };

template <> struct EnumNames<DesktopAppMode> {
    static constexpr std::array<std::string_view, 3> names{"hiddenInTray", "preview", "screensaver"};
};

} // namespace velanto
