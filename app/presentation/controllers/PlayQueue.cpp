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

qsizetype indexOfId(const QList<Artwork>& artworks, const QString& id) {
    for (qsizetype i = 0; i < artworks.size(); ++i) {
        if (artworks.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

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

QList<Artwork> PlayQueue::unseen(const QList<Artwork>& candidates) const {
    QList<Artwork> result;
    for (const Artwork& artwork : candidates) {
        if (!_shownIdSet.contains(artwork.id)) {
            result.append(artwork);
        }
    }
    return result;
}

void PlayQueue::restoreShownIds(const QStringList& history, const QSet<QString>& known) {
    _shownIds.clear();
    _shownIdSet.clear();
    for (const QString& id : history) {
        if (known.contains(id) && !_shownIdSet.contains(id)) {
            _shownIds.append(id);
            _shownIdSet.insert(id);
        }
    }
    _trimShownIds();
}

void PlayQueue::markShown(const QString& id) {
    if (_shownIdSet.contains(id)) {
        _shownIds.removeOne(id);
    }
    _shownIds.append(id);
    _shownIdSet.insert(id);
    _trimShownIds();
}

void PlayQueue::resetShown(const std::optional<QString>& keep) {
    _shownIds.clear();
    _shownIdSet.clear();
    if (keep) {
        _shownIds.append(*keep);
        _shownIdSet.insert(*keep);
    }
}

void PlayQueue::endCycle(const std::optional<QString>& keep) {
    _previousCycleOrder = std::exchange(_cycleHistory, {});
    resetShown(keep);
}

void PlayQueue::restoreCycleState(CycleState state) {
    _shownIds = std::move(state.shownIds);
    _shownIdSet = QSet<QString>(_shownIds.cbegin(), _shownIds.cend());
    _cycleHistory = std::move(state.cycleHistory);
    _previousCycleOrder = std::move(state.previousCycleOrder);
}

void PlayQueue::shuffle(const QList<Artwork>& candidates, const std::optional<QString>& avoidId,
                        const RandomSource& random) {
    QStringList ids;
    ids.reserve(candidates.size());
    for (const Artwork& artwork : candidates) {
        ids.append(artwork.id);
    }
    _queue = buildPlayQueue(std::move(ids), avoidId, _previousCycleOrder, random);
}

void PlayQueue::prune(const QSet<QString>& candidateIds) {
    _queue.removeIf([&](const QString& id) { return !candidateIds.contains(id) || _shownIdSet.contains(id); });
}

std::optional<QString> PlayQueue::upcoming(const QSet<QString>& candidateIds) const {
    for (const QString& id : _queue) {
        if (candidateIds.contains(id) && !_shownIdSet.contains(id)) {
            return id;
        }
    }
    return std::nullopt;
}

void PlayQueue::pushBack(int position) {
    _backStack.append(position);
    if (_backStack.size() > backStackLimit) {
        _backStack.removeFirst();
    }
}

std::optional<int> PlayQueue::popBack(qsizetype count) {
    while (!_backStack.isEmpty()) {
        const int position = _backStack.takeLast();
        if (position >= 0 && position < count) {
            return position;
        }
    }
    return std::nullopt;
}

void PlayQueue::discardNewestBack() {
    if (!_backStack.isEmpty()) {
        _backStack.removeLast();
    }
}

std::optional<Artwork> PlayQueue::displayPick(const QString& displayId) const {
    const auto found = _displayPicks.constFind(displayId);
    if (found == _displayPicks.cend()) {
        return std::nullopt;
    }
    return *found;
}

void PlayQueue::followListChange(const QList<Artwork>& before, const QList<Artwork>& after) {
    QSet<QString> ids;
    for (const Artwork& artwork : after) {
        ids.insert(artwork.id);
    }
    _queue.removeIf([&](const QString& id) { return !ids.contains(id); });
    QList<int> backStack;
    for (const int position : std::as_const(_backStack)) {
        const QString id = position >= 0 && position < before.size() ? before.at(position).id : QString();
        if (const qsizetype index = indexOfId(after, id); index >= 0) {
            backStack.append(static_cast<int>(index));
        }
    }
    _backStack = std::move(backStack);
    _displayPicks.clear();
}

void PlayQueue::_trimShownIds() {
    while (_shownIds.size() > shownHistoryLimit) {
        _shownIdSet.remove(_shownIds.takeFirst());
    }
}

} // namespace velanto
