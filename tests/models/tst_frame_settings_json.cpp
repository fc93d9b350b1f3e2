// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/FrameSettings.h"

#include <QtTest>
#include <limits>

using namespace velanto;

namespace {

// Every field away from its default, so a field that is not written or not read shows up.
FrameSettings unusualSettings() {
    FrameSettings s;
    s.bezelStyle = FrameBezelStyle::obsidianBlack;
    s.matStyle = PassepartoutStyle::none;
    s.fitMode = ArtworkFitMode::smartMat;
    s.frameThickness = 12.5;
    s.matWidth = 3.0;
    s.showMuseumPlaque = true;
    s.enableCanvasTexture = false;
    s.enableAmbientDimming = false;
    s.autoCycleSeconds = 45;
    s.idleTimeoutMinutes = 60;
    s.matteDimmingFactor = 0.4;
    s.lockOnExit = true;
    s.localeCode = QStringLiteral("zh");
    s.monitorMode = MonitorSelectionMode::selectedMonitor;
    s.selectedDisplayId = QStringLiteral("4119");
    s.dualMonitorPairing = DualMonitorPairingMode::sameArtwork;
    s.orientationPreference = ArtworkOrientationPreference::portraitOnly;
    s.onboardingCompleted = true;
    s.dismissedUpdateVersion = QStringLiteral("1.4.0");
    s.protectFromBurnIn = false;
    s.screenOffMinutes = 120;
    return s;
}

QStringList keysOf(const Json& object) {
    QStringList keys;
    for (const auto& [key, value] : object.items()) {
        keys << QString::fromStdString(key);
    }
    return keys;
}

} // namespace

Q_DECLARE_METATYPE(velanto::FrameSettings)
Q_DECLARE_METATYPE(velanto::FrameSettingsChanges)

class TestFrameSettingsJson : public QObject {
    Q_OBJECT
private slots:
    void emptyObjectIsTheDefaultRecord() {
        const auto s = FrameSettings::fromJson(Json::object());
        QVERIFY(s);
        QCOMPARE(*s, FrameSettings::defaults());
        QCOMPARE(s->matteDimmingFactor, 0.85);
        QCOMPARE(s->autoCycleSeconds, 300);
        QCOMPARE(s->idleTimeoutMinutes, 3);
        QVERIFY(s->enableCanvasTexture && s->enableAmbientDimming && !s->showMuseumPlaque);
    }

    // One member per row; the record read must equal the default record changed as `expected` says.
    void readsOneMember_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expectedJson"); // the expected record as JSON, or "fails"

        const auto with = [](const char* member) { return QStringLiteral("{%1}").arg(QLatin1String(member)); };
        const auto expect = [](const FrameSettingsChanges& c) {
            return QString::fromStdString(FrameSettings::defaults().copyWith(c).toJson().dump());
        };
        const QString defaults = expect({});
        const QString fails = QStringLiteral("fails");

        QTest::newRow("bezel walnut") << with(R"("bezelStyle":"walnut")")
                                      << expect({.bezelStyle = FrameBezelStyle::walnut});
        QTest::newRow("bezel Walnut") << with(R"("bezelStyle":"Walnut")") << defaults;
        QTest::newRow("bezel number") << with(R"("bezelStyle":2)") << defaults;
        QTest::newRow("mat none") << with(R"("matStyle":"none")") << expect({.matStyle = PassepartoutStyle::none});
        QTest::newRow("monitor all") << with(R"("monitorMode":"allMonitors")")
                                     << expect({.monitorMode = MonitorSelectionMode::allMonitors});
        QTest::newRow("pairing unknown") << with(R"("dualMonitorPairing":"mirror")") << defaults;
        QTest::newRow("preference all") << with(R"("orientationPreference":"all")")
                                        << expect({.orientationPreference = ArtworkOrientationPreference::all});
        QTest::newRow("fit null") << with(R"("fitMode":null)") << defaults;

        QTest::newRow("idle 45") << with(R"("idleTimeoutMinutes":45)") << expect({.idleTimeoutMinutes = 45});
        QTest::newRow("idle 10") << with(R"("idleTimeoutMinutes":10)") << defaults;
        QTest::newRow("idle 5.0") << with(R"("idleTimeoutMinutes":5.0)") << defaults;
        QTest::newRow("idle text") << with(R"("idleTimeoutMinutes":"5")") << defaults;
        QTest::newRow("idle -3") << with(R"("idleTimeoutMinutes":-3)") << defaults;
        QTest::newRow("idle 2^32+3") << with(R"("idleTimeoutMinutes":4294967299)") << defaults;
        QTest::newRow("idle huge") << with(R"("idleTimeoutMinutes":18446744073709551615)") << defaults;
        QTest::newRow("idle object") << with(R"("idleTimeoutMinutes":{})") << defaults;

        QTest::newRow("cycle 299.9") << with(R"("autoCycleSeconds":299.9)") << expect({.autoCycleSeconds = 299});
        QTest::newRow("cycle -1.5") << with(R"("autoCycleSeconds":-1.5)") << expect({.autoCycleSeconds = -1});
        QTest::newRow("cycle 0 kept") << with(R"("autoCycleSeconds":0)") << expect({.autoCycleSeconds = 0});
        QTest::newRow("cycle null") << with(R"("autoCycleSeconds":null)") << defaults;
        QTest::newRow("cycle huge real") << with(R"("autoCycleSeconds":1e300)")
                                         << expect({.autoCycleSeconds = std::numeric_limits<int>::max()});
        QTest::newRow("cycle huge integer") << with(R"("autoCycleSeconds":18446744073709551615)")
                                            << expect({.autoCycleSeconds = std::numeric_limits<int>::max()});
        QTest::newRow("cycle very negative") << with(R"("autoCycleSeconds":-9223372036854775808)")
                                             << expect({.autoCycleSeconds = std::numeric_limits<int>::min()});
        QTest::newRow("cycle text") << with(R"("autoCycleSeconds":"300")") << fails;
        QTest::newRow("cycle bool") << with(R"("autoCycleSeconds":true)") << fails;

        QTest::newRow("dimming integer") << with(R"("matteDimmingFactor":1)") << expect({.matteDimmingFactor = 1.0});
        QTest::newRow("dimming out of range kept")
            << with(R"("matteDimmingFactor":7.25)") << expect({.matteDimmingFactor = 7.25});
        QTest::newRow("dimming text") << with(R"("matteDimmingFactor":"0.5")") << fails;
        QTest::newRow("thickness array") << with(R"("frameThickness":[1])") << fails;
        QTest::newRow("matWidth bool") << with(R"("matWidth":false)") << fails;

        QTest::newRow("plaque true") << with(R"("showMuseumPlaque":true)") << expect({.showMuseumPlaque = true});
        QTest::newRow("texture null") << with(R"("enableCanvasTexture":null)") << defaults;
        QTest::newRow("dimming flag 0") << with(R"("enableAmbientDimming":0)") << fails;
        QTest::newRow("lock text") << with(R"("lockOnExit":"true")") << fails;
        QTest::newRow("onboarding object") << with(R"("onboardingCompleted":{})") << fails;

        QTest::newRow("locale") << with(R"("localeCode":"xx-unknown")")
                                << expect({.localeCode = QStringLiteral("xx-unknown")});
        QTest::newRow("locale null") << with(R"("localeCode":null)") << defaults;
        QTest::newRow("locale number") << with(R"("localeCode":7)") << fails;
        QTest::newRow("display id empty")
            << with(R"("selectedDisplayId":"")") << expect({.selectedDisplayId = QString()});
        QTest::newRow("update version array") << with(R"("dismissedUpdateVersion":["1.4.0"])") << fails;
        QTest::newRow("unknown key") << with(R"("theme":{"dark":[true]})") << defaults;

        QTest::newRow("burn-in care off")
            << with(R"("protectFromBurnIn":false)") << expect({.protectFromBurnIn = false});
        QTest::newRow("burn-in care text") << with(R"("protectFromBurnIn":"no")") << fails;
        QTest::newRow("screen off 30") << with(R"("screenOffMinutes":30)") << expect({.screenOffMinutes = 30});
        QTest::newRow("screen off 45") << with(R"("screenOffMinutes":45)") << defaults;
        QTest::newRow("screen off 60.0") << with(R"("screenOffMinutes":60.0)") << defaults;
        QTest::newRow("screen off text") << with(R"("screenOffMinutes":"60")") << defaults;
    }
    void readsOneMember() {
        QFETCH(QString, json);
        QFETCH(QString, expectedJson);
        const auto s = FrameSettings::fromJson(Json::parse(json.toStdString()));
        if (expectedJson == u"fails") {
            QVERIFY(!s);
            return;
        }
        QVERIFY(s);
        QCOMPARE(QString::fromStdString(s->toJson().dump()), expectedJson);
    }

    void writesKeysInOrderWithRealsAsReals() {
        const Json defaults = FrameSettings::defaults().toJson();
        QCOMPARE(
            keysOf(defaults),
            QStringList({"bezelStyle", "matStyle", "fitMode", "frameThickness", "matWidth", "showMuseumPlaque",
                         "enableCanvasTexture", "enableAmbientDimming", "autoCycleSeconds", "idleTimeoutMinutes",
                         "matteDimmingFactor", "lockOnExit", "monitorMode", "dualMonitorPairing",
                         "orientationPreference", "onboardingCompleted", "protectFromBurnIn", "screenOffMinutes"}));
        QVERIFY(defaults.at("frameThickness").is_number_float());
        QVERIFY(defaults.at("matWidth").is_number_float());
        QVERIFY(defaults.at("autoCycleSeconds").is_number_integer());
        QVERIFY(defaults.at("idleTimeoutMinutes").is_number_integer());
        QCOMPARE(defaults.at("bezelStyle").get<std::string>(), std::string("none"));

        // A real of integral value must stay a real, or a reader could mistake it for an integer setting.
        const std::string text = FrameSettings::defaults().copyWith({.matteDimmingFactor = 1.0}).toJson().dump();
        QVERIFY(text.find(R"("matteDimmingFactor":1.0)") != std::string::npos);

        QCOMPARE(keysOf(unusualSettings().toJson()), QStringList({"bezelStyle",
                                                                  "matStyle",
                                                                  "fitMode",
                                                                  "frameThickness",
                                                                  "matWidth",
                                                                  "showMuseumPlaque",
                                                                  "enableCanvasTexture",
                                                                  "enableAmbientDimming",
                                                                  "autoCycleSeconds",
                                                                  "idleTimeoutMinutes",
                                                                  "matteDimmingFactor",
                                                                  "lockOnExit",
                                                                  "localeCode",
                                                                  "monitorMode",
                                                                  "selectedDisplayId",
                                                                  "dualMonitorPairing",
                                                                  "orientationPreference",
                                                                  "onboardingCompleted",
                                                                  "dismissedUpdateVersion",
                                                                  "protectFromBurnIn",
                                                                  "screenOffMinutes"}));
    }

    void roundTripsThroughText_data() {
        QTest::addColumn<FrameSettings>("settings");
        QTest::newRow("defaults") << FrameSettings::defaults();
        QTest::newRow("every field changed") << unusualSettings();
    }
    void roundTripsThroughText() {
        QFETCH(FrameSettings, settings);
        const auto once = FrameSettings::fromJson(Json::parse(settings.toJson().dump()));
        QVERIFY(once);
        QCOMPARE(*once, settings);
        const auto twice = FrameSettings::fromJson(Json::parse(once->toJson().dump()));
        QVERIFY(twice);
        QCOMPARE(*twice, settings);
    }

    void copyWithReplacesOnlyWhatIsGiven() {
        const FrameSettings base = unusualSettings();
        QCOMPARE(base.copyWith({}), base);

        const FrameSettings changed = base.copyWith({.bezelStyle = FrameBezelStyle::oak, .idleTimeoutMinutes = 7});
        FrameSettings expected = base;
        expected.bezelStyle = FrameBezelStyle::oak;
        expected.idleTimeoutMinutes = 7; // not validated here
        QCOMPARE(changed, expected);
        QCOMPARE(changed.frameThickness, 12.5);
        QCOMPARE(changed.matWidth, 3.0);
        QCOMPARE(changed.localeCode, std::optional<QString>(QStringLiteral("zh")));
    }

    void copyWithClearFlags_data() {
        QTest::addColumn<FrameSettingsChanges>("changes");
        QTest::addColumn<QString>("locale");    // "-" for absent
        QTest::addColumn<QString>("displayId"); // "-" for absent
        QTest::newRow("nothing given keeps both") << FrameSettingsChanges{} << "zh"
                                                  << "4119";
        QTest::newRow("new values") << FrameSettingsChanges{.localeCode = QStringLiteral("de"),
                                                            .selectedDisplayId = QStringLiteral("7")}
                                    << "de"
                                    << "7";
        QTest::newRow("clear locale") << FrameSettingsChanges{.clearLocaleCode = true} << "-"
                                      << "4119";
        QTest::newRow("clear beats a value") << FrameSettingsChanges{.localeCode = QStringLiteral("de"),
                                                                     .selectedDisplayId = QStringLiteral("7"),
                                                                     .clearLocaleCode = true,
                                                                     .clearSelectedDisplayId = true}
                                             << "-"
                                             << "-";
        QTest::newRow("clear display only") << FrameSettingsChanges{.clearSelectedDisplayId = true} << "zh"
                                            << "-";
    }
    void copyWithClearFlags() {
        QFETCH(FrameSettingsChanges, changes);
        QFETCH(QString, locale);
        QFETCH(QString, displayId);
        const FrameSettings s = unusualSettings().copyWith(changes);
        QCOMPARE(s.localeCode.value_or(QStringLiteral("-")), locale);
        QCOMPARE(s.selectedDisplayId.value_or(QStringLiteral("-")), displayId);
        QCOMPARE(s.dismissedUpdateVersion, unusualSettings().dismissedUpdateVersion);
    }

    // Any JSON value at the top level or under any key gives a record or nothing, never a crash.
    void anyValueUnderAnyKeyIsHandled() {
        const std::vector<Json> values{Json(nullptr),
                                       Json(false),
                                       Json(3),
                                       Json(-7),
                                       Json(std::numeric_limits<std::uint64_t>::max()),
                                       Json(std::numeric_limits<std::int64_t>::min()),
                                       Json(2.5),
                                       Json(-1e308),
                                       Json(std::numeric_limits<double>::quiet_NaN()),
                                       Json(std::numeric_limits<double>::infinity()),
                                       Json("walnut"),
                                       Json(""),
                                       Json::array({nullptr}),
                                       Json::object({{"a", 1}}),
                                       Json::binary({0})};
        const Json reference = FrameSettings::defaults().toJson();
        for (const Json& value : values) {
            QCOMPARE(FrameSettings::fromJson(value).has_value(), value.is_object());
            for (const auto& [key, defaultValue] : reference.items()) {
                Json object = Json::object();
                object[key] = value;
                const auto s = FrameSettings::fromJson(object);
                // Names and the minute choices fall back; everything else must be of its own JSON type or null.
                bool accepted = value.is_null() || defaultValue.is_string() || key == "idleTimeoutMinutes" ||
                                key == "screenOffMinutes";
                if (defaultValue.is_number()) {
                    accepted = accepted || value.is_number();
                } else if (defaultValue.is_boolean()) {
                    accepted = accepted || value.is_boolean();
                }
                QVERIFY2(s.has_value() == accepted, (key + " = " + value.dump()).c_str());
            }
            for (const char* key : {"localeCode", "selectedDisplayId", "dismissedUpdateVersion"}) {
                Json object = Json::object();
                object[key] = value;
                QCOMPARE(FrameSettings::fromJson(object).has_value(), value.is_null() || value.is_string());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFrameSettingsJson)
#include "tst_frame_settings_json.moc"
