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
};

QTEST_GUILESS_MAIN(TestPlayQueue)
#include "tst_play_queue.moc"
