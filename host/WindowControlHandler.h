// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/MethodChannel.h"

namespace velanto {

class HostWindow;

// What "enterMonitorFullscreen" reads from its argument; anything missing or of another type keeps the default.
struct EnterMonitorFullscreenRequest {
    qlonglong index = 0;
    QString displayId;
    bool focus = true;

    static EnterMonitorFullscreenRequest fromArgument(const QVariant& argument);
    bool operator==(const EnterMonitorFullscreenRequest&) const = default;
};

// Answers the window-control channel for the window; a window that is gone answers false.
MethodReply handleWindowControl(HostWindow* window, const MethodCall& call);

// Registers the handler on the messenger for as long as the window lives.
void installWindowControl(MethodMessenger& messenger, HostWindow& window);

} // namespace velanto
