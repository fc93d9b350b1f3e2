// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QScreen;

namespace velanto {

// A screen's display id as the display service hands it out: 32-bit FNV-1a over the UTF-8 name, a zero byte and
// the UTF-8 serial, in decimal. Qt's own hashes are seeded per process, so they would not let a chosen monitor
// survive a restart.
QString stableDisplayId(const QString& name, const QString& serialNumber);

// The screen listed under `displayId`; null when none is.
QScreen* screenWithDisplayId(const QString& displayId);

// The screen listed under `displayId`, else the one at `index` (clamped to the list); null without screens. Each
// process numbers the screens in the order its own connection learnt them, so the id comes first.
QScreen* screenForDisplay(const QString& displayId, qlonglong index);

} // namespace velanto
