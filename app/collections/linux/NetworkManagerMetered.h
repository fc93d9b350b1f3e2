// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QFuture>

namespace velanto {

// NetworkManager's "Metered" property on `bus`: true for yes and guessed yes; false for anything else, for no
// answer within `timeoutMs` and without a bus.
QFuture<bool> networkManagerReportsMetered(const QDBusConnection& bus, int timeoutMs);

} // namespace velanto
