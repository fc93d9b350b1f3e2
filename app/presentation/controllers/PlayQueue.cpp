// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/PlayQueue.h"

#include <QRandomGenerator>
#include <utility>

namespace velanto {

namespace {

constexpr qsizetype reshuffleThreshold = 3;
constexpr int reshuffleAttempts = 5;
constexpr qsizetype firstSwapThreshold = 2;

} // namespace

RandomSource systemRandomSource() {
    return [](quint32 bound) { return QRandomGenerator::system()->bounded(bound); };
}

void shuffleIds(QStringList& ids, const RandomSource& random) {
    for (qsizetype i = ids.size() - 1; i > 0; --i) {
        const auto j = static_cast<qsizetype>(random(static_cast<quint32>(i + 1)));
        ids.swapItemsAt(i, j);
    }
}

QStringList buildPlayQueue(QStringList ids, const std::optional<QString>& avoidId, QStringList previousCycleOrder,
                           const RandomSource& random) {
    shuffleIds(ids, random);

    QStringList& previous = previousCycleOrder;
    if (previous.size() != ids.size()) {
        // The previous cycle also held the painting just shown; compare what is left of it.
        if (avoidId) {
            previous.removeAll(*avoidId);
        } else {
            previous.clear();
        }
    }
    if (ids.size() >= reshuffleThreshold && previous.size() == ids.size()) {
        for (int attempt = 0; attempt < reshuffleAttempts && ids == previous; ++attempt) {
            shuffleIds(ids, random);
        }
    }

    if (ids.size() >= firstSwapThreshold && avoidId && ids.first() == *avoidId) {
        const auto j = 1 + static_cast<qsizetype>(random(static_cast<quint32>(ids.size() - 1)));
        ids.swapItemsAt(0, j);
    }
    return ids;
}

} // namespace velanto
