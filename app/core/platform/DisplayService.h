// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/DisplayInfo.h"

#include <QList>

namespace velanto {

// The monitors of the desktop, in the system's order; an empty list when they cannot be read.
class DisplayService {
public:
    virtual ~DisplayService() = default;
    virtual QList<DisplayInfo> displays() = 0;
};

} // namespace velanto
