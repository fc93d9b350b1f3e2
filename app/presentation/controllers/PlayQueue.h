// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Artwork.h"

#include <QHash>
#include <QList>
#include <QSet>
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

// The no-repeat rotation's state: the paintings shown in this cycle (kept across restarts), the shuffled queue of
// those still to come, this cycle's order and the previous one's, the back stack and the paintings picked for the
// other displays. The screensaver controller makes every decision (the candidates, when a cycle ends, what must
// not come first); this class keeps the bookkeeping consistent. Paintings are named by id, except in the back
// stack, which holds positions in the controller's playable list.
class PlayQueue {
public:
    static constexpr qsizetype backStackLimit = 50;
    static constexpr qsizetype shownHistoryLimit = 1000;

    // What a pick changes in the cycle, so that a pick made for the wrong shape can be withdrawn.
    struct CycleState {
        QStringList shownIds;
        QStringList cycleHistory;
        QStringList previousCycleOrder;
    };

    // The paintings shown in this cycle, oldest first: the stored shown history.
    const QStringList& shownIds() const { return _shownIds; }
    bool wasShown(const QString& id) const { return _shownIdSet.contains(id); }
    // The candidates not shown in this cycle, in their order.
    QList<Artwork> unseen(const QList<Artwork>& candidates) const;
    // Starts from a stored history: ids outside `known` are dropped, a repeated id keeps its first position, and
    // only the newest shownHistoryLimit ids stay.
    void restoreShownIds(const QStringList& history, const QSet<QString>& known);
    // `id` becomes the newest shown painting; the oldest beyond the limit are forgotten.
    void markShown(const QString& id);
    // Nothing counts as shown any more, except `keep` (the painting on screen, which must not open what follows).
    void resetShown(const std::optional<QString>& keep);

    // This cycle's paintings in the order they were shown, and the previous cycle's.
    const QStringList& cycleHistory() const { return _cycleHistory; }
    const QStringList& previousCycleOrder() const { return _previousCycleOrder; }
    void beginCycleWith(const QString& id) { _cycleHistory = {id}; }
    void appendToCycle(const QString& id) { _cycleHistory.append(id); }
    // This cycle's order becomes the previous one and a new, empty cycle begins; resetShown(keep).
    void endCycle(const std::optional<QString>& keep);
    CycleState cycleState() const { return {_shownIds, _cycleHistory, _previousCycleOrder}; }
    void restoreCycleState(CycleState state);

    // The ids still to come, in order.
    const QStringList& queuedIds() const { return _queue; }
    // A new order of `candidates` (buildPlayQueue against the previous cycle).
    void shuffle(const QList<Artwork>& candidates, const std::optional<QString>& avoidId, const RandomSource& random);
    // Drops the queued ids that are no longer candidates or were shown meanwhile.
    void prune(const QSet<QString>& candidateIds);
    // The id that takeNext() would give after prune(candidateIds); none when the queue holds none such.
    std::optional<QString> upcoming(const QSet<QString>& candidateIds) const;
    bool isQueueEmpty() const { return _queue.isEmpty(); }
    // The first queued id, which leaves the queue; the queue must not be empty.
    QString takeNext() { return _queue.takeFirst(); }
    void removeQueued(const QString& id) { _queue.removeAll(id); }
    void clearQueue() { _queue.clear(); }

    // Positions in the playable list to go back to, newest last; the oldest beyond the limit are forgotten.
    const QList<int>& backStack() const { return _backStack; }
    void pushBack(int position);
    // The newest position within a list of `count` paintings; newer entries past its end are dropped, never given.
    std::optional<int> popBack(qsizetype count);
    // Takes back the newest push.
    void discardNewestBack();

    // The painting picked for another display, by display id.
    std::optional<Artwork> displayPick(const QString& displayId) const;
    void setDisplayPick(const QString& displayId, const Artwork& artwork) { _displayPicks.insert(displayId, artwork); }
    void clearDisplayPicks() { _displayPicks.clear(); }

    // The playable list changed from `before` to `after`: queued ids that are gone leave the queue, the back stack
    // follows its paintings to their new positions (dropping those that are gone) and the display picks are
    // forgotten.
    void followListChange(const QList<Artwork>& before, const QList<Artwork>& after);

private:
    void _trimShownIds();

    // Insertion-ordered: oldest first. The set mirrors the list for lookups.
    QStringList _shownIds;
    QSet<QString> _shownIdSet;
    QStringList _queue;
    QStringList _cycleHistory;
    QStringList _previousCycleOrder;
    QList<int> _backStack;
    QHash<QString, Artwork> _displayPicks;
};

} // namespace velanto
