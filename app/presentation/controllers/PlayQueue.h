// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velanto {

// Yields a uniformly distributed number from 0 up to, not including, `bound` (bound >= 1).
using RandomSource = std::function<quint32(quint32 bound)>;

// The system's cryptographically secure generator.
RandomSource systemRandomSource();

// Fisher-Yates: every order equally likely.
void shuffleIds(QStringList& ids, const RandomSource& random);

// A new cycle's order of `ids`: shuffled, shuffled again (at most five more times) while it repeats the previous
// cycle, and never starting with `avoidId` when another id can go first.
QStringList buildPlayQueue(QStringList ids, const std::optional<QString>& avoidId, QStringList previousCycleOrder,
                           const RandomSource& random);

} // namespace velanto
