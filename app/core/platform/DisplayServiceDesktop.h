// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/DisplayService.h"

#include <QString>

namespace velanto {

// The screens Qt reports, as display records with ids that stay the same across runs.
class DisplayServiceDesktop : public DisplayService {
public:
    QList<DisplayInfo> displays() override;

    // The ids of core/platform/DisplayId.h.
    static QString stableDisplayId(const QString& name, const QString& serialNumber);
};

} // namespace velanto
