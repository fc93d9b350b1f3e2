// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AsyncResult.h"

#include <QTest>

using namespace velanto;

namespace {

enum class Source { ready, settledLater, droppedUnsettled };

struct Outcome {
    int calls = 0;
    std::optional<int> value;
};

// A future of the given kind; for settledLater the value arrives on the next turn of the event loop.
QFuture<int> futureOf(Source source, QObject* owner) {
    switch (source) {
    case Source::ready:
        return QtFuture::makeReadyFuture(7);
    case Source::settledLater: {
        SettleOnce<int> settle;
        QMetaObject::invokeMethod(
            owner, [settle] { settle(7); }, Qt::QueuedConnection);
        return settle.future();
    }
    case Source::droppedUnsettled:
        break;
    }
    return SettleOnce<int>().future();
}

} // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(std::optional<int>)

class TestAsyncResult : public QObject {
    Q_OBJECT

private slots:
    void resultArrivesAfterTheCallerReturns_data() {
        QTest::addColumn<Source>("source");
        QTest::addColumn<std::optional<int>>("expected");
        QTest::newRow("ready") << Source::ready << std::optional<int>(7);
        QTest::newRow("settled later") << Source::settledLater << std::optional<int>(7);
        QTest::newRow("dropped unsettled") << Source::droppedUnsettled << std::optional<int>();
    }
    void resultArrivesAfterTheCallerReturns() {
        QFETCH(Source, source);
        QFETCH(std::optional<int>, expected);
        QObject context;
        Outcome outcome;
        whenFinished(futureOf(source, &context), &context, [&outcome](std::optional<int> value) {
            ++outcome.calls;
            outcome.value = value;
        });
        // Callers set state after starting the wait; the answer must never overtake them.
        QCOMPARE(outcome.calls, 0);
        QTRY_COMPARE(outcome.calls, 1);
        QCOMPARE(outcome.value, expected);
        QCoreApplication::processEvents();
        QCOMPARE(outcome.calls, 1);
    }

    void nothingRunsOnceTheContextIsGone_data() {
        QTest::addColumn<Source>("source");
        QTest::newRow("ready") << Source::ready;
        QTest::newRow("settled later") << Source::settledLater;
    }
    void nothingRunsOnceTheContextIsGone() {
        QFETCH(Source, source);
        QObject owner;
        auto* context = new QObject;
        int calls = 0;
        whenFinished(futureOf(source, &owner), context, [&calls](std::optional<int>) { ++calls; });
        delete context;
        QTest::qWait(20);
        QCOMPARE(calls, 0);
    }

    // All answers arrive together, each in its own place, whatever order they settle in; none once the context is gone.
    void allResultsArriveTogetherInTheirOrder() {
        QObject context;
        SettleOnce<int> late;
        SettleOnce<QString> later;
        int calls = 0;
        std::tuple<std::optional<int>, std::optional<QString>, std::optional<int>, std::optional<int>> seen;
        whenAllFinished(
            &context,
            [&](std::optional<int> a, std::optional<QString> b, std::optional<int> c, std::optional<int> d) {
                ++calls;
                seen = {a, b, c, d};
            },
            late.future(), later.future(), QtFuture::makeReadyFuture(3), SettleOnce<int>().future());
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
        later(u"two"_qs);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
        late(1);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(seen,
                 std::make_tuple(std::optional(1), std::optional(u"two"_qs), std::optional(3), std::optional<int>()));

        auto* gone = new QObject;
        SettleOnce<int> pending;
        whenAllFinished(
            gone, [&calls](std::optional<int>, std::optional<int>) { ++calls; }, pending.future(),
            QtFuture::makeReadyFuture(4));
        delete gone;
        pending(5);
        QTest::qWait(20);
        QCOMPARE(calls, 1);
    }
};

QTEST_GUILESS_MAIN(TestAsyncResult)
#include "tst_async_result.moc"
