// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/PlatformService.h"

namespace velanto {

QFuture<AppDirectories> PlatformService::resolveAppDirectories() {
    return QtFuture::makeReadyFuture(resolveDefaultAppDirectories());
}

} // namespace velanto
