// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/PlatformService.h"

namespace velanto {

AppDirectories PlatformService::resolveAppDirectories() {
    return resolveDefaultAppDirectories();
}

} // namespace velanto
