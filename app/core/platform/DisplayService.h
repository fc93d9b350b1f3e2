// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DisplayInfo.h"

#include <QList>
#include <functional>

namespace velanto {

// The monitors of the desktop, in the system's order; an empty list when they cannot be read.
class DisplayService {
public:
    virtual ~DisplayService() = default;
    virtual QList<DisplayInfo> displays() = 0;
    // Calls `onChange` on the UI thread when monitors come or go, or change their place, size or which one is
    // primary; replaces an earlier listener. A service that cannot tell never calls it.
    virtual void watchChanges(std::function<void()> onChange) {}
};

} // namespace velanto
