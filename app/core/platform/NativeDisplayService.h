// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/DisplayService.h"

#include <QString>

namespace velanto {

// The screens Qt reports, as display records with ids that stay the same across runs.
class NativeDisplayService : public DisplayService {
public:
    QList<DisplayInfo> getDisplays() override;

    // 32-bit FNV-1a over the UTF-8 name, a zero byte and the UTF-8 serial, in decimal. Qt's own hashes are
    // seeded per process, so they would not let a chosen monitor survive a restart.
    static QString stableDisplayId(const QString& name, const QString& serialNumber);
};

} // namespace velanto
