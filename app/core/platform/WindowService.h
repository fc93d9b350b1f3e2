// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DisplayInfo.h"

#include <functional>
#include <optional>

namespace velanto {

// Moves the application window between fullscreen on a monitor, the preview window and hidden.
class WindowService {
public:
    virtual ~WindowService() = default;
    virtual void initialize(std::function<void()> onCloseRequested, bool startHidden) = 0;
    virtual void showScreensaverFullscreen(const std::optional<DisplayInfo>& targetDisplay, bool focus = true) = 0;
    virtual void showPreviewWindow() = 0;
    virtual void hideToTray() = 0;
    virtual void dispose() = 0;
};

} // namespace velanto
