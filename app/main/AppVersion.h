// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace velanto {

// The version this build reports to the update check and the smoke test.
QString appVersion();

} // namespace velanto
