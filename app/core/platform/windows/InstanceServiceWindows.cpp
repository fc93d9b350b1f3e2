// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/diagnostics/Logging.h"
#include "core/platform/InstanceService.h"

namespace velanto {

// Windows has no session bus: a second start only says that Velanto is already running.
bool InstanceService::publish() {
    qCDebug(lcInstance) << "no session bus on this system; a second start cannot reach this instance";
    return false;
}

void InstanceService::_withdraw() {}

void InstanceService::_announce(const InstanceState&) {}

bool askRunningInstance(InstanceRequest request) {
    return request == InstanceRequest::none;
}

} // namespace velanto
