// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFuture>
#include <functional>

namespace velanto {

// Answers whether the current connection costs by the byte; false when the system cannot say.
using MeteredCheck = std::function<QFuture<bool>()>;

// The system's own answer: NetworkManager's "Metered" property over the system bus on Linux (yes or guessed
// yes), never on other systems. Gives up after 500 ms with false.
MeteredCheck systemMeteredCheck();

} // namespace velanto
