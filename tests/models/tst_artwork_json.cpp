// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/Artwork.h"

#include <QtTest>
#include <limits>

using namespace velanto;

namespace {

const std::string minimal = R"({"id":"a","title":"T","artist":"P")";

// A minimal object with one more member; `member` is the text after the comma.
Json withMember(const std::string& member) {
    return Json::parse(minimal + "," + member + "}");
}

Artwork personalArtwork() {
    Artwork a;
    a.id = QStringLiteral("custom-1");
    a.title = QStringLiteral("Garten – Übermorgen 🌻");
    a.artist = QStringLiteral("My collection");
    a.year = QStringLiteral("2024");
    a.medium = QStringLiteral("Photograph");
    a.localFilePath = QStringLiteral("/home/u/Bilder/garten \"1\".webp");
    a.focalX = -0.25;
    a.focalY = 1.0;
    a.orientation = ArtworkOrientation::portrait;
    a.aspectRatio = 0.75;
    a.isUserCustom = true;
    return a;
}

} // namespace

class TestArtworkJson : public QObject {
    Q_OBJECT
private slots:
    void minimalObjectTakesDefaults() {
        const auto a = Artwork::fromJson(Json::parse(minimal + "}"));
        QVERIFY(a);
        QCOMPARE(a->id, QStringLiteral("a"));
        QCOMPARE(a->title, QStringLiteral("T"));
        QCOMPARE(a->artist, QStringLiteral("P"));
        QCOMPARE(a->year, QString());
        QCOMPARE(a->medium, QStringLiteral("Oil on canvas"));
        QCOMPARE(a->museum, QString());
        QVERIFY(!a->assetPath && !a->localFilePath && !a->focalX && !a->focalY);
        QCOMPARE(a->orientation, ArtworkOrientation::landscape);
        QCOMPARE(a->aspectRatio, 1.5);
        QVERIFY(!a->isUserCustom);
    }

    // Each row adds one member to a minimal object: does the record fail, and what does the field read as?
    void readsOneMember_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected"); // the value written back, or "-" when the key is left out

        QTest::newRow("year text") << R"("year":"c. 1608")" << false << "year"
                                   << R"("c. 1608")";
        QTest::newRow("year null") << R"("year":null)" << false << "year"
                                   << R"("")";
        QTest::newRow("year number") << R"("year":1886)" << true << ""
                                     << "";
        QTest::newRow("medium null") << R"("medium":null)" << false << "medium"
                                     << R"("Oil on canvas")";
        QTest::newRow("medium empty") << R"("medium":"")" << false << "medium"
                                      << R"("")";
        QTest::newRow("museum array") << R"("museum":["x"])" << true << ""
                                      << "";
        QTest::newRow("assetPath text") << R"("assetPath":"assets/paintings/x.jpg")" << false << "assetPath"
                                        << R"("assets/paintings/x.jpg")";
        QTest::newRow("assetPath null") << R"("assetPath":null)" << false << "assetPath"
                                        << "-";
        QTest::newRow("assetPath bool") << R"("assetPath":false)" << true << ""
                                        << "";
        QTest::newRow("localFilePath object") << R"("localFilePath":{})" << true << ""
                                              << "";
        QTest::newRow("focalX integer is real") << R"("focalX":1)" << false << "focalX"
                                                << "1.0";
        QTest::newRow("focalY out of range kept") << R"("focalY":-7.5)" << false << "focalY"
                                                  << "-7.5";
        QTest::newRow("focalX text") << R"("focalX":"0.5")" << true << ""
                                     << "";
        QTest::newRow("aspectRatio integer is real") << R"("aspectRatio":2)" << false << "aspectRatio"
                                                     << "2.0";
        QTest::newRow("aspectRatio null") << R"("aspectRatio":null)" << false << "aspectRatio"
                                          << "1.5";
        QTest::newRow("aspectRatio negative kept") << R"("aspectRatio":-3.25)" << false << "aspectRatio"
                                                   << "-3.25";
        QTest::newRow("aspectRatio text") << R"("aspectRatio":"1.5")" << true << ""
                                          << "";
        QTest::newRow("orientation portrait") << R"("orientation":"portrait")" << false << "orientation"
                                              << R"("portrait")";
        QTest::newRow("orientation other case") << R"("orientation":"Portrait")" << false << "orientation"
                                                << R"("landscape")";
        QTest::newRow("orientation number") << R"("orientation":1)" << false << "orientation"
                                            << R"("landscape")";
        QTest::newRow("orientation ignores ratio")
            << R"("aspectRatio":3.2,"orientation":"nope")" << false << "orientation"
            << R"("landscape")";
        QTest::newRow("isUserCustom true") << R"("isUserCustom":true)" << false << "isUserCustom"
                                           << "true";
        QTest::newRow("isUserCustom false") << R"("isUserCustom":false)" << false << "isUserCustom"
                                            << "-";
        QTest::newRow("isUserCustom number") << R"("isUserCustom":1)" << true << ""
                                             << "";
        QTest::newRow("unknown key ignored") << R"("rating":[1,{"x":null}])" << false << "rating"
                                             << "-";
    }
    void readsOneMember() {
        QFETCH(QString, member);
        QFETCH(bool, fails);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const auto a = Artwork::fromJson(withMember(member.toStdString()));
        QCOMPARE(!a.has_value(), fails);
        if (fails) {
            return;
        }
        const Json written = a->toJson();
        const auto it = written.find(field.toStdString());
        QCOMPARE(it == written.end() ? QStringLiteral("-") : QString::fromStdString(it->dump()), expected);
    }

    void requiredTextsMustBeTexts_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("no id") << R"({"title":"T","artist":"P"})";
        QTest::newRow("null title") << R"({"id":"a","title":null,"artist":"P"})";
        QTest::newRow("number title") << R"({"id":"a","title":7,"artist":"P"})";
        QTest::newRow("bool artist") << R"({"id":"a","title":"T","artist":true})";
        QTest::newRow("object id") << R"({"id":{},"title":"T","artist":"P"})";
        QTest::newRow("array, not object") << R"([{"id":"a","title":"T","artist":"P"}])";
        QTest::newRow("text, not object") << R"("a")";
        QTest::newRow("null, not object") << "null";
    }
    void requiredTextsMustBeTexts() {
        QFETCH(QString, json);
        QVERIFY(!Artwork::fromJson(Json::parse(json.toStdString())));
    }

    void personalArtworkRoundTrips() {
        const Artwork original = personalArtwork();
        const Json written = original.toJson();
        QCOMPARE(written.value("isUserCustom", false), true);
        QVERIFY(!written.contains("assetPath"));
        // Through text, as the stored file and the secondary display protocol carry it.
        const auto read = Artwork::fromJson(Json::parse(written.dump()));
        QVERIFY(read);
        QCOMPARE(*read, original);
    }

    void writesKeysInOrderAndLeavesOutAbsentOnes() {
        Artwork a;
        a.id = QStringLiteral("free-x");
        a.title = QStringLiteral("X");
        a.artist = QStringLiteral("Y");
        a.assetPath = QStringLiteral("assets/paintings/x.jpg");
        a.focalY = -0.05;
        a.orientation = ArtworkOrientation::ultrawide;
        a.aspectRatio = 3.0;
        const std::string expected = R"({"id":"free-x","title":"X","artist":"Y","year":"","medium":"Oil on canvas",)"
                                     R"("museum":"","assetPath":"assets/paintings/x.jpg","focalY":-0.05,)"
                                     R"("orientation":"ultrawide","aspectRatio":3.0})";
        QCOMPARE(a.toJson().dump(), expected);

        const Json full = personalArtwork().toJson();
        QStringList keys;
        for (const auto& [key, value] : full.items()) {
            keys << QString::fromStdString(key);
        }
        QCOMPARE(keys, QStringList({"id", "title", "artist", "year", "medium", "museum", "localFilePath", "focalX",
                                    "focalY", "orientation", "aspectRatio", "isUserCustom"}));
    }

    // Text that is not valid UTF-16 must still give JSON that can be written out.
    void brokenTextStillWrites() {
        Artwork a = personalArtwork();
        a.title = QString(QChar(0xD800)) + QStringLiteral("x");
        std::string text;
        try {
            text = a.toJson().dump();
        } catch (const Json::exception& e) {
            QFAIL(e.what());
        }
        const auto read = Artwork::fromJson(Json::parse(text));
        QVERIFY(read);
        QVERIFY(read->title.endsWith(u'x'));
    }

    // Any value of any JSON type, at the top level or under any key, yields a record or nothing; never a crash.
    void anyValueUnderAnyKeyIsHandled() {
        const std::vector<Json> values{
            Json(nullptr),
            Json(true),
            Json(0),
            Json(-1),
            Json(std::numeric_limits<std::int64_t>::min()),
            Json(std::numeric_limits<std::uint64_t>::max()),
            Json(0.5),
            Json(std::numeric_limits<double>::quiet_NaN()),
            Json(std::numeric_limits<double>::infinity()),
            Json(""),
            Json("portrait"),
            Json::array(),
            Json::array({1, "x", nullptr}),
            Json::object(),
            Json::object({{"id", "nested"}}),
            Json::binary({1, 2, 3}),
        };
        const std::vector<std::string> keys{"id",          "title",       "artist",        "year",   "medium",
                                            "museum",      "assetPath",   "localFilePath", "focalX", "focalY",
                                            "orientation", "aspectRatio", "isUserCustom",  "other"};
        for (const Json& value : values) {
            // The top level: only an object can be a record.
            QVERIFY(!Artwork::fromJson(value));
            for (const std::string& key : keys) {
                Json object = Json::parse(minimal + "}");
                object[key] = value;
                const auto a = Artwork::fromJson(object);
                const bool required = key == "id" || key == "title" || key == "artist";
                bool accepted = value.is_null() ? !required : value.is_string();
                if (key == "focalX" || key == "focalY" || key == "aspectRatio") {
                    accepted = value.is_null() || value.is_number();
                } else if (key == "isUserCustom") {
                    accepted = value.is_null() || value.is_boolean();
                } else if (key == "orientation" || key == "other") {
                    accepted = true;
                }
                QVERIFY2(a.has_value() == accepted, (key + " = " + value.dump()).c_str());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestArtworkJson)
#include "tst_artwork_json.moc"
