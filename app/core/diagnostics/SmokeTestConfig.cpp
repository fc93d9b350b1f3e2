// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/diagnostics/SmokeTestConfig.h"

namespace velanto {

SmokeTestConfig SmokeTestConfig::fromArgs(const QStringList& args) {
    SmokeTestConfig config;
    config.enabled = args.contains(QStringLiteral("--smoke-test"));
    return config;
}

} // namespace velanto
