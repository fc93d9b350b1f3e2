// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/WindowFlags.h"

namespace velanto {

// On Windows the tool-window style alone keeps the window out of the taskbar.
void setShownInTaskbar(QWidget* /*window*/, bool /*shown*/) {}

} // namespace velanto
