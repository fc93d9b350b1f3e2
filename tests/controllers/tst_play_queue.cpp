// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/PlayQueue.h"

#include <QHash>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>

using namespace velanto;

namespace {

RandomSource seeded(quint32 seed) {
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](quint32 bound) { return generator->bounded(bound); };
}

// Always the largest allowed value: every Fisher-Yates pass keeps the order, and each draw is counted.
RandomSource identityCounting(int* draws) {
    return [draws](quint32 bound) {
        ++*draws;
        return bound - 1;
    };
}

QStringList letters(const char* text) {
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

QList<Artwork> artworks(const char* ids) {
    QList<Artwork> list;
    for (const QString& id : letters(ids)) {
        Artwork artwork;
        artwork.id = id;
        list.append(artwork);
    }
    return list;
}

QSet<QString> idSet(const char* ids) {
    const QStringList list = letters(ids);
    return QSet<QString>(list.cbegin(), list.cend());
}

QStringList numbered(int count) {
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        ids.append(QStringLiteral("p%1").arg(i));
    }
    return ids;
}

} // namespace

class TestPlayQueue : public QObject {
    Q_OBJECT

private slots:
    void reshufflesWhileTheOrderRepeats_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("avoid");
        QTest::addColumn<QStringList>("previous");
        QTest::addColumn<int>("shuffles");

        QTest::newRow("three ids repeating the previous cycle")
            << letters("a b c") << QString() << letters("a b c") << 6;
        QTest::newRow("previous cycle still holding the painting just shown")
            << letters("a b c") << QStringLiteral("z") << letters("a z b c") << 6;
        QTest::newRow("a different previous order") << letters("a b c") << QString() << letters("b a c") << 1;
        QTest::newRow("two ids are never compared") << letters("a b") << QString() << letters("a b") << 1;
        QTest::newRow("longer previous without the avoided id")
            << letters("a b c") << QStringLiteral("z") << letters("a b c d") << 1;
        QTest::newRow("longer previous and nothing to avoid")
            << letters("a b c") << QString() << letters("a b c d") << 1;
        QTest::newRow("first cycle") << letters("a b c d") << QString() << QStringList() << 1;
    }

    void reshufflesWhileTheOrderRepeats() {
        QFETCH(QStringList, ids);
        QFETCH(QString, avoid);
        QFETCH(QStringList, previous);
        QFETCH(int, shuffles);

        int draws = 0;
        const std::optional<QString> avoidId = avoid.isEmpty() ? std::nullopt : std::optional(avoid);
        const QStringList queue = buildPlayQueue(ids, avoidId, previous, identityCounting(&draws));
        QCOMPARE(queue, ids);
        QCOMPARE(draws, shuffles * (ids.size() - 1));
    }

    void neverStartsWithTheAvoidedId() {
        int draws = 0;
        // The identity shuffle leaves x first; the swap partner is drawn from the other positions.
        QCOMPARE(buildPlayQueue(letters("x a b"), QStringLiteral("x"), {}, identityCounting(&draws)), letters("b a x"));

        for (quint32 seed = 1; seed <= 200; ++seed) {
            const QStringList queue = buildPlayQueue(letters("a b c d"), QStringLiteral("c"), {}, seeded(seed));
            QVERIFY2(queue.first() != u"c", qPrintable(queue.join(u' ')));
            QCOMPARE(QSet<QString>(queue.cbegin(), queue.cend()), QSet<QString>({"a", "b", "c", "d"}));
        }
        // A single candidate cannot be avoided.
        QCOMPARE(buildPlayQueue({QStringLiteral("x")}, QStringLiteral("x"), {}, seeded(7)),
                 QStringList{QStringLiteral("x")});
    }

    // A biased shuffle shows up as a large chi-square; fixed seeds keep the run deterministic.
    void ordersAreUniform_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("avoid");
        QTest::addColumn<QStringList>("previous");
        QTest::addColumn<bool>("wholeOrder");
        QTest::addColumn<int>("categories");

        // The new cycle after c6 was shown: the five others, compared against the cycle that just ended.
        QTest::newRow("first painting of a new cycle among the five others")
            << letters("c1 c2 c3 c4 c5") << QStringLiteral("c6") << letters("c3 c1 c5 c2 c4 c6") << false << 5;
        QTest::newRow("every order of three ids") << letters("a b c") << QString() << QStringList() << true << 6;
    }

    void ordersAreUniform() {
        QFETCH(QStringList, ids);
        QFETCH(QString, avoid);
        QFETCH(QStringList, previous);
        QFETCH(bool, wholeOrder);
        QFETCH(int, categories);

        const int runs = 4000 * categories;
        const RandomSource random = seeded(20260101);
        const std::optional<QString> avoidId = avoid.isEmpty() ? std::nullopt : std::optional(avoid);
        QHash<QString, int> counts;
        for (int run = 0; run < runs; ++run) {
            const QStringList queue = buildPlayQueue(ids, avoidId, previous, random);
            ++counts[wholeOrder ? queue.join(u' ') : queue.first()];
        }
        QCOMPARE(counts.size(), categories);
        const double expected = double(runs) / categories;
        double chiSquare = 0;
        for (const int observed : std::as_const(counts)) {
            chiSquare += (observed - expected) * (observed - expected) / expected;
        }
        // Far above the 99.99th percentile for 4 or 5 degrees of freedom (about 23 and 25).
        QVERIFY2(chiSquare < 40.0, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
    }

    // The shown list is stored as the history: its order, its bound and the lookup set must agree.
    void shownHistoryKeepsOrderBoundAndLookup() {
        PlayQueue queue;
        queue.restoreShownIds(letters("b gone a b c a"), idSet("a b c"));
        QCOMPARE(queue.shownIds(), letters("b a c"));
        QVERIFY(!queue.wasShown(QStringLiteral("gone")));
        QCOMPARE(queue.unseen(artworks("a d c e")).size(), 2);

        queue.markShown(QStringLiteral("b"));
        QCOMPARE(queue.shownIds(), letters("a c b"));

        const QStringList many = numbered(int(PlayQueue::shownHistoryLimit) + 5);
        queue.restoreShownIds(many, QSet<QString>(many.cbegin(), many.cend()));
        QCOMPARE(queue.shownIds(), many.mid(5));
        QVERIFY(!queue.wasShown(QStringLiteral("p4")));
        queue.markShown(QStringLiteral("new"));
        QCOMPARE(queue.shownIds().size(), PlayQueue::shownHistoryLimit);
        QCOMPARE(queue.shownIds().first(), QStringLiteral("p6"));
        QVERIFY(!queue.wasShown(QStringLiteral("p5")));
        QVERIFY(queue.wasShown(QStringLiteral("new")));
    }

    void endingACycleAndWithdrawingAPick() {
        PlayQueue queue;
        queue.beginCycleWith(QStringLiteral("a"));
        queue.markShown(QStringLiteral("a"));
        queue.appendToCycle(QStringLiteral("b"));
        queue.markShown(QStringLiteral("b"));
        const PlayQueue::CycleState before = queue.cycleState();

        // The painting on screen stays shown so that the new cycle does not open with it.
        queue.endCycle(QStringLiteral("b"));
        QCOMPARE(queue.previousCycleOrder(), letters("a b"));
        QVERIFY(queue.cycleHistory().isEmpty());
        QCOMPARE(queue.shownIds(), letters("b"));
        QVERIFY(!queue.wasShown(QStringLiteral("a")));
        queue.endCycle(std::nullopt);
        QVERIFY(queue.shownIds().isEmpty());

        queue.restoreCycleState(before);
        QCOMPARE(queue.shownIds(), letters("a b"));
        QVERIFY(queue.wasShown(QStringLiteral("a")));
        QCOMPARE(queue.cycleHistory(), letters("a b"));
        QVERIFY(queue.previousCycleOrder().isEmpty());
    }

    // What the controller announces as coming next is what it then takes.
    void upcomingIsWhatPruneAndTakeGive_data() {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first queued") << QStringList() << letters("a b c d") << QStringLiteral("a");
        QTest::newRow("shown meanwhile") << letters("a b") << letters("a b c d") << QStringLiteral("c");
        QTest::newRow("no longer a candidate") << QStringList() << letters("b d") << QStringLiteral("b");
        QTest::newRow("nothing left") << letters("c") << letters("c") << QString();
    }

    void upcomingIsWhatPruneAndTakeGive() {
        QFETCH(QStringList, shown);
        QFETCH(QStringList, candidates);
        QFETCH(QString, expected);

        int draws = 0;
        PlayQueue queue;
        queue.shuffle(artworks("a b c d"), std::nullopt, identityCounting(&draws));
        QCOMPARE(queue.queuedIds(), letters("a b c d"));
        for (const QString& id : shown) {
            queue.markShown(id);
        }
        const QSet<QString> candidateIds(candidates.cbegin(), candidates.cend());
        QCOMPARE(queue.upcoming(candidateIds).value_or(QString()), expected);
        queue.prune(candidateIds);
        QCOMPARE(queue.isQueueEmpty(), expected.isEmpty());
        if (!expected.isEmpty()) {
            QCOMPARE(queue.takeNext(), expected);
        }
    }

    void backStackIsBoundedAndSkipsPositionsPastTheList() {
        PlayQueue queue;
        for (int position = 0; position < PlayQueue::backStackLimit + 3; ++position) {
            queue.pushBack(position);
        }
        QCOMPARE(queue.backStack().size(), PlayQueue::backStackLimit);
        QCOMPARE(queue.backStack().first(), 3);

        // The list shrank to 10: the newer positions past its end are dropped on the way back.
        QCOMPARE(queue.popBack(10), std::optional(9));
        QCOMPARE(queue.backStack(), (QList<int>{3, 4, 5, 6, 7, 8}));
        queue.discardNewestBack();
        QCOMPARE(queue.popBack(10), std::optional(7));
        QCOMPARE(queue.popBack(3), std::nullopt);
        QVERIFY(queue.backStack().isEmpty());
        queue.discardNewestBack();
    }

    // Museum paintings come and go: positions follow their paintings.
    void followsAChangedList() {
        PlayQueue queue;
        int draws = 0;
        queue.shuffle(artworks("a b c d"), std::nullopt, identityCounting(&draws));
        for (const int position : {0, 1, 2, 3, 7}) {
            queue.pushBack(position);
        }
        Artwork pick;
        pick.id = QStringLiteral("c");
        queue.setDisplayPick(QStringLiteral("display-2"), pick);
        QCOMPARE(queue.displayPick(QStringLiteral("display-2"))->id, QStringLiteral("c"));

        queue.followListChange(artworks("a b c d"), artworks("d x a c"));
        QCOMPARE(queue.queuedIds(), letters("a c d"));
        QCOMPARE(queue.backStack(), (QList<int>{2, 3, 0}));
        QCOMPARE(queue.displayPick(QStringLiteral("display-2")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestPlayQueue)
#include "tst_play_queue.moc"
