// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace velanto::window_control {

// The channel on which the host moves its window onto one monitor and back.
inline const QString channel = QStringLiteral("app.velanto/window_control");
inline const QString enterMonitorFullscreen = QStringLiteral("enterMonitorFullscreen");
inline const QString exitMonitorFullscreen = QStringLiteral("exitMonitorFullscreen");

} // namespace velanto::window_control
