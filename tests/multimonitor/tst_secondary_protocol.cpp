// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "multimonitor/SecondaryDisplayProtocol.h"

#include <QTest>

using namespace velanto;
namespace sp = velanto::secondary_protocol;
using Result = sp::LineReader::Result;

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// Feeds the chunks one after another and collects every line until the reader wants more or fails.
QList<QByteArray> readAll(const QList<QByteArray>& chunks, Result* last = nullptr) {
    sp::LineReader reader;
    QList<QByteArray> lines;
    Result result = Result::needMore;
    for (const QByteArray& chunk : chunks) {
        reader.append(chunk);
        std::string line;
        while ((result = reader.next(line)) == Result::line) {
            lines.append(QByteArray::fromStdString(line));
        }
        if (result != Result::needMore) {
            break;
        }
    }
    if (last) {
        *last = result;
    }
    return lines;
}

} // namespace

class TestSecondaryProtocol : public QObject {
    Q_OBJECT

private slots:
    void messagesAreCompactWithKeysInOrder() {
        QCOMPARE(QByteArray(sp::quitLine), QByteArray(R"({"type":"quit"})"));
        QCOMPARE(sp::helloLine(QStringLiteral("ab12"), QStringLiteral("3")),
                 QByteArray(R"({"type":"hello","token":"ab12","slot":"3"})"));
        QCOMPARE(sp::commandLine(SecondaryDisplayCommand::cycleBacklightBrightness),
                 QByteArray(R"({"type":"command","command":"cycleBacklightBrightness"})"));

        const Artwork artwork = builtInCatalogue().first();
        const FrameSettings settings = FrameSettings::defaults().copyWith({.bezelStyle = FrameBezelStyle::oak});
        const QByteArray state = sp::stateLine(artwork, settings);
        const QByteArray expected = R"({"type":"state","artwork":)" +
                                    QByteArray::fromStdString(artwork.toJson().dump()) + R"(,"settings":)" +
                                    QByteArray::fromStdString(settings.toJson().dump()) + "}";
        QCOMPARE(state, expected);
        QVERIFY(!state.contains('\n'));

        // The slot is the display index in decimal.
        DisplayInfo display;
        display.index = 12;
        QCOMPARE(sp::slotFor(display), QStringLiteral("12"));
    }

    void commandsAreReadByExactName_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("expected"); // -1: none
        QTest::newRow("dismiss") << QByteArray(R"("dismiss")") << int(SecondaryDisplayCommand::dismiss);
        QTest::newRow("last") << QByteArray(R"("cycleBacklightBrightness")")
                              << int(SecondaryDisplayCommand::cycleBacklightBrightness);
        QTest::newRow("other case") << QByteArray(R"("Dismiss")") << -1;
        QTest::newRow("unknown") << QByteArray(R"("explode")") << -1;
        QTest::newRow("number") << QByteArray("0") << -1;
        QTest::newRow("null") << QByteArray("null") << -1;
    }
    void commandsAreReadByExactName() {
        QFETCH(QByteArray, json);
        QFETCH(int, expected);
        const auto command = sp::commandFromJson(Json::parse(json.toStdString()));
        QCOMPARE(command ? int(*command) : -1, expected);
    }

    void linesEndAtEveryLineEnd_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("line feed") << QList<QByteArray>{"a\nb\n"} << QList<QByteArray>{"a", "b"};
        // The empty piece between "\r" and "\n" is a blank line, which readers skip.
        QTest::newRow("crlf") << QList<QByteArray>{"a\r\nb\r\n"} << QList<QByteArray>{"a", "", "b", ""};
        QTest::newRow("carriage return alone") << QList<QByteArray>{"a\rb\r"} << QList<QByteArray>{"a", "b"};
        QTest::newRow("split across reads")
            << QList<QByteArray>{"{\"ty", "pe\":1}", "\nx"} << QList<QByteArray>{"{\"type\":1}"};
        QTest::newRow("no end yet") << QList<QByteArray>{"abc"} << QList<QByteArray>{};
        QTest::newRow("utf-8 split inside a character")
            << QList<QByteArray>{"caf\xc3", "\xa9\n"} << QList<QByteArray>{"caf\xc3\xa9"};
        QTest::newRow("three and four byte characters")
            << QList<QByteArray>{"\xe2\x82\xac \xf0\x9f\x96\xbc \xf4\x8f\xbf\xbf\n"}
            << QList<QByteArray>{"\xe2\x82\xac \xf0\x9f\x96\xbc \xf4\x8f\xbf\xbf"};
    }
    void linesEndAtEveryLineEnd() {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QByteArray>, lines);
        Result last;
        QCOMPARE(readAll(chunks, &last), lines);
        QCOMPARE(last, Result::needMore);
    }

    void malformedUtf8EndsTheStream_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lone continuation byte") << QByteArray("ok\n\x80\n");
        QTest::newRow("truncated sequence") << QByteArray("ok\n\xe2\x82\n");
        QTest::newRow("overlong slash") << QByteArray("ok\n\xc0\xaf\n");
        QTest::newRow("surrogate") << QByteArray("ok\n\xed\xa0\x80\n");
        QTest::newRow("beyond U+10FFFF") << QByteArray("ok\n\xf4\x90\x80\x80\n");
    }
    void malformedUtf8EndsTheStream() {
        QFETCH(QByteArray, bytes);
        Result last;
        QCOMPARE(readAll({bytes}, &last), QList<QByteArray>{"ok"});
        QCOMPARE(last, Result::malformedText);

        // A failed stream stays failed, whatever follows.
        sp::LineReader reader;
        reader.append(bytes);
        std::string line;
        QCOMPARE(reader.next(line), Result::line);
        QCOMPARE(reader.next(line), Result::malformedText);
        reader.append("fine\n");
        QCOMPARE(reader.next(line), Result::malformedText);
    }

    void anEndlessLineIsCutOffAtTheCap() {
        // A line of exactly the cap still passes.
        Result last;
        const QByteArray full(sp::maxLineBytes, 'x');
        const auto lines = readAll({full.left(1000), full.mid(1000), "\n"}, &last);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().size(), sp::maxLineBytes);
        QCOMPARE(last, Result::needMore);

        // One byte more without a line end is refused before the end ever comes, read in small pieces.
        sp::LineReader reader;
        std::string line;
        Result result = Result::needMore;
        for (qsizetype sent = 0; sent <= sp::maxLineBytes && result == Result::needMore; sent += 4096) {
            reader.append(QByteArray(4096, 'y'));
            result = reader.next(line);
        }
        QCOMPARE(result, Result::lineTooLong);

        // Also when the over-long line arrives with its end in one piece.
        QCOMPARE(readAll({QByteArray(sp::maxLineBytes + 1, 'z') + "\n"}, &last), QList<QByteArray>{});
        QCOMPARE(last, Result::lineTooLong);
    }

    void blankAndObjectLines() {
        QVERIFY(sp::isBlank(""));
        QVERIFY(sp::isBlank(" \t "));
        QVERIFY(!sp::isBlank(" {} "));
        QVERIFY(sp::parseObject(R"( {"type":"quit"} )"));
        QVERIFY(!sp::parseObject("[1,2]"));
        QVERIFY(!sp::parseObject(R"("text")"));
        QVERIFY(!sp::parseObject("{\"a\":"));
        QVERIFY(!sp::parseObject("{} {}"));
        // A peer's line nested far beyond the protocol's own is refused before anything is built from it.
        const std::string deep =
            R"({"type":"state","artwork":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
        QVERIFY(!sp::parseObject(deep));
    }

    void tokensCompareWholly_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        const QByteArray token = "0123456789abcdef0123456789abcdef";
        QTest::newRow("same") << token << token << true;
        QTest::newRow("last differs") << token << QByteArray(token).replace(31, 1, "0") << false;
        QTest::newRow("first differs") << token << QByteArray(token).replace(0, 1, "1") << false;
        QTest::newRow("prefix") << token << token.left(31) << false;
        QTest::newRow("longer") << token << token + "0" << false;
        QTest::newRow("empty against token") << QByteArray() << token << false;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
        QTest::newRow("trailing nul") << token << token + QByteArray(1, '\0') << false;
    }
    void tokensCompareWholly() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        QCOMPARE(sp::tokensEqual(a, b), equal);
        QCOMPARE(sp::tokensEqual(b, a), equal);
    }
};

QTEST_GUILESS_MAIN(TestSecondaryProtocol)
#include "tst_secondary_protocol.moc"
