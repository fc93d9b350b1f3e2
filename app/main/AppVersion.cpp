// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/AppVersion.h"

namespace velanto {

QString appVersion() {
    return QStringLiteral(VELANTO_VERSION);
}

} // namespace velanto
