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
};

QTEST_GUILESS_MAIN(TestAsyncResult)
#include "tst_async_result.moc"
