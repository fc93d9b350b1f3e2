// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "l10n/AppLocalizations.h"
#include "l10n/LocaleHelper.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace velanto;

using TextOf = std::function<QString(const AppLocalizations&)>;
Q_DECLARE_METATYPE(TextOf)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

constexpr int kSentinel = 40961;

// One message of a Qt Linguist table: the English source and its key (the table's comment).
struct Message {
    QString key;
    QString source;
    bool operator<(const Message& other) const { return std::tie(key, source) < std::tie(other.key, other.source); }
    bool operator==(const Message&) const = default;
};

// The messages of one .ts file in file order; a file that cannot be read gives none and a warning.
QList<Message> readTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "cannot read" << path;
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"message") {
            continue;
        }
        Message message;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"source") {
                message.source = xml.readElementText();
            } else if (xml.name() == u"comment") {
                message.key = xml.readElementText();
            } else {
                xml.skipCurrentElement();
            }
        }
        messages.append(message);
    }
    if (xml.hasError()) {
        qWarning() << path << xml.errorString();
    }
    return messages;
}

QString tablePath(const QString& lang) {
    return qEnvironmentVariable("VELANTO_SOURCE_DIR") + u"/app/l10n/translations/velanto_"_qs + lang + u".ts"_qs;
}

// Every text of the program, as the English table lists them.
const QList<Message>& allMessages() {
    static const QList<Message> messages = readTable(tablePath(u"en"_qs));
    return messages;
}

// A message in the language as the program shows it: the compiled table in the resources, English where the table
// has nothing, each "%1" filled with the sentinel.
QString shown(const QTranslator& table, const Message& message) {
    const QByteArray source = message.source.toUtf8();
    const QByteArray key = message.key.toUtf8();
    QString text = table.translate("AppLocalizations", source.constData(), key.constData());
    if (text.isEmpty()) {
        text = message.source;
    }
    return message.source.contains(u"%1"_qs) ? text.arg(kSentinel) : text;
}

const QStringList kProductWordKeys = {
    u"trayStartScreensaver"_qs,   u"trayTooltipActive"_qs,
    u"trayTooltipPaused"_qs,      u"trayTooltipRunning"_qs,
    u"onboardingBody"_qs,         u"onboardingTitle"_qs,
    u"settingsTitle"_qs,          u"startScreensaverNowButton"_qs,
    u"updateForcedBody"_qs,       u"idleDetectionUnsupportedWarning"_qs,
    u"idleTimeoutOsSleepNote"_qs, u"appTitle"_qs,
    u"appVersionLabel"_qs,
};

// Texts a language may share with English; anything else equal to English is an untranslated message.
bool mayEqualEnglish(const QString& lang, const QString& key) {
    if (key == u"appTitle" || key == u"appVersionLabel") {
        return true;
    }
    return (lang == u"es" && key == u"orientationBadgePortrait") // "Vertical" is Spanish too
           || (lang == u"fr" && (key == u"aboutDateLabel" || key == u"aboutDimensionsLabel")) // French words too
           || (lang == u"it" && key == u"minutesCount");                                      // so is "min"
}

std::unique_ptr<AppLocalizations> table(const QString& code) {
    return lookupAppLocalizations(QLocale(code));
}

PreferredLanguagesSource system(const QStringList& languages) {
    return [languages] { return languages; };
}

} // namespace

class TestL10n : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("lang");
        for (const QString& code : supportedLanguageCodes()) {
            QTest::newRow(qPrintable(code)) << code;
        }
    }

    // The tables list exactly the texts the program asks for: what lupdate finds in the source, in every language.
    void tablesHoldEveryTextOfTheProgram() {
        QList<Message> english = allMessages();
        QVERIFY(!english.isEmpty());
        std::sort(english.begin(), english.end());
        for (const QString& lang : supportedLanguageCodes()) {
            QList<Message> table = readTable(tablePath(lang));
            std::sort(table.begin(), table.end());
            QVERIFY2(table == english, qPrintable(lang));
        }

        const QString lupdate = qEnvironmentVariable("VELANTO_LUPDATE");
        QVERIFY2(QFileInfo(lupdate).isExecutable(), qPrintable(lupdate));
        QTemporaryDir scratch;
        const QString extracted = scratch.filePath(u"extracted.ts"_qs);
        QProcess run;
        run.start(lupdate, {u"-silent"_qs, u"-locations"_qs, u"none"_qs,
                            qEnvironmentVariable("VELANTO_SOURCE_DIR") + u"/app/l10n/AppLocalizations.cpp"_qs,
                            u"-ts"_qs, extracted});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        QList<Message> fromSource = readTable(extracted);
        std::sort(fromSource.begin(), fromSource.end());
        for (const Message& message : fromSource) {
            QVERIFY2(english.contains(message), qPrintable(u"not in the tables: "_qs + message.key));
        }
        for (const Message& message : std::as_const(english)) {
            QVERIFY2(fromSource.contains(message), qPrintable(u"no longer asked for: "_qs + message.key));
        }
    }

    // Every key has its own text in every language, and a parameter lands in it exactly once.
    void everyTextIsTranslated() {
        QFETCH(QString, lang);
        const auto texts = table(lang);
        QCOMPARE(texts->languageCode(), lang);
        QTranslator english;
        QTranslator translated;
        QVERIFY(english.load(u":/i18n/velanto_en.qm"_qs));
        QVERIFY(translated.load(u":/i18n/velanto_"_qs + lang + u".qm"_qs));
        QVERIFY(!allMessages().isEmpty());
        for (const Message& entry : allMessages()) {
            const QString text = shown(translated, entry);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(entry.key));
            if (entry.source.contains(u"%1"_qs)) {
                const QString inserted = QString::number(kSentinel);
                QVERIFY2(text.count(inserted) == 1, qPrintable(entry.key + u": "_qs + text));
                QVERIFY2(!text.contains(u"%1"_qs), qPrintable(entry.key + u": "_qs + text));
            }
            if (lang != u"en" && !mayEqualEnglish(lang, entry.key)) {
                QVERIFY2(text != shown(english, entry), qPrintable(entry.key + u" untranslated: "_qs + text));
            }
        }
    }

    void textsFollowTheLanguageRules_data() { everyTextIsTranslated_data(); }

    void textsFollowTheLanguageRules() {
        QFETCH(QString, lang);
        const auto texts = table(lang);
        const QLocale locale(lang);
        QTranslator translated;
        QVERIFY(translated.load(u":/i18n/velanto_"_qs + lang + u".qm"_qs));
        for (const Message& entry : allMessages()) {
            const QString text = shown(translated, entry);
            if (kProductWordKeys.contains(entry.key)) {
                const QString word = entry.key == u"settingsTitle" ? u"VELANTO"_qs : u"Velanto"_qs;
                QVERIFY2(text.contains(word), qPrintable(entry.key + u": "_qs + text));
            }
            // Japanese and Chinese have no capitals; Turkish capitals need Turkish rules (i to İ).
            if (entry.key.startsWith(u"section") && lang != u"ja" && lang != u"zh") {
                QVERIFY2(locale.toUpper(text) == text, qPrintable(entry.key + u": "_qs + text));
            }
        }
        QCOMPARE(texts->appTitle(), u"Velanto"_qs);
        QCOMPARE(texts->appVersionLabel(u"1.3.1"_qs), u"Velanto v1.3.1"_qs);
        QVERIFY(texts->statusLightFull().contains(u"100"_qs));
        QVERIFY(texts->lightLevelFullDigital().contains(u"100"_qs));
        QVERIFY(texts->statusLightGallery().contains(u"85"_qs));
        QVERIFY(texts->statusLightDimNight().contains(u"72"_qs));
        if (lang == u"tr") {
            for (const QString& text :
                 {texts->statusLightFull(), texts->lightLevelFullDigital(), texts->statusLightGallery(),
                  texts->statusLightDimNight(), texts->lightLevelDimNight(60)}) {
                QVERIFY2(QRegularExpression(u"%\\d"_qs).match(text).hasMatch(), qPrintable(text));
                QVERIFY2(!QRegularExpression(u"\\d\\s*%"_qs).match(text).hasMatch(), qPrintable(text));
            }
        }
    }

    void exactTexts_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<TextOf>("text");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const char* lang, const QString& expected, TextOf text) {
            QTest::newRow(name) << QString::fromLatin1(lang) << text << expected;
        };
        using L = const AppLocalizations&;
        row("en tray tooltip", "en", u"Velanto — Active (5 min)"_qs, [](L l) { return l.trayTooltipActive(5); });
        row("en update title", "en", u"Update available: v1.4.0"_qs,
            [](L l) { return l.updateAvailableTitle(u"1.4.0"_qs); });
        row("en version unchanged", "en", u"Update available: v2.0-rc %2"_qs,
            [](L l) { return l.updateAvailableTitle(u"2.0-rc %2"_qs); });
        row("en zero seconds", "en", u"0 sec"_qs, [](L l) { return l.secondsCount(0); });
        row("en minutes", "en", u"90 min"_qs, [](L l) { return l.minutesCount(90); });
        row("en dim night", "en", u"Dim Night (72%)"_qs, [](L l) { return l.lightLevelDimNight(72); });
        row("en count", "en", u"12 custom artworks active"_qs, [](L l) { return l.myArtworksCount(12); });
        row("en settings title", "en", u"VELANTO — SETTINGS"_qs, [](L l) { return l.settingsTitle(); });
        row("en tray settings", "en", u"Settings…"_qs, [](L l) { return l.traySettings(); });
        row("en section", "en", u"DESKTOP & SYSTEM"_qs, [](L l) { return l.sectionDesktopSystem(); });
        row("en gallery light", "en", u"Gallery Matte Canvas Light (85% - Natural Gallery)"_qs,
            [](L l) { return l.statusLightGallery(); });
        row("en same text, two keys", "en", u"Wide"_qs, [](L l) { return l.orientationBadgeLandscape(); });
        row("en idle warning", "en",
            u"Automatic idle detection is unavailable in this desktop session; you can still start Velanto "
            "manually from the tray or preview."_qs,
            [](L l) { return l.idleDetectionUnsupportedWarning(); });
        row("tr gallery matte", "tr", u"Galeri Mat (%85)"_qs, [](L l) { return l.lightLevelGalleryMatte(85); });
        row("tr dim night", "tr", u"Loş Gece (%72)"_qs, [](L l) { return l.lightLevelDimNight(72); });
        row("tr minutes", "tr", u"90 dakika"_qs, [](L l) { return l.minutesCount(90); });
        row("tr seconds", "tr", u"0 sn"_qs, [](L l) { return l.secondsCount(0); });
        row("tr tray tooltip", "tr", u"Velanto — Etkin (5 dk)"_qs, [](L l) { return l.trayTooltipActive(5); });
        row("zh count inside", "zh", u"已启用 3 幅自定义作品"_qs, [](L l) { return l.myArtworksCount(3); });
        row("zh minutes", "zh", u"90 分钟"_qs, [](L l) { return l.minutesCount(90); });
        row("zh seconds", "zh", u"0 秒"_qs, [](L l) { return l.secondsCount(0); });
        row("ja minutes", "ja", u"90分"_qs, [](L l) { return l.minutesCount(90); });
        row("ja seconds", "ja", u"0秒"_qs, [](L l) { return l.secondsCount(0); });
        row("de minutes", "de", u"90 Min."_qs, [](L l) { return l.minutesCount(90); });
        row("de seconds", "de", u"0 Sek."_qs, [](L l) { return l.secondsCount(0); });
        row("de no digit grouping", "de", u"12345 Min."_qs, [](L l) { return l.minutesCount(12345); });
        row("de landscape filter", "de", u"Nur Querformat"_qs, [](L l) { return l.orientationLandscapeOnly(); });
    }

    void exactTexts() {
        QFETCH(QString, lang);
        QFETCH(TextOf, text);
        QFETCH(QString, expected);
        QCOMPARE(text(*table(lang)), expected);
    }

    void resolution_data() {
        QTest::addColumn<std::optional<QString>>("setting");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("tray");
        QTest::addColumn<QString>("screens");
        const std::optional<QString> none;
        QTest::newRow("setting wins") << std::optional(u"fr"_qs) << QStringList{u"de-DE"_qs} << u"fr"_qs << u"fr"_qs;
        QTest::newRow("setting upper case")
            << std::optional(u"EN"_qs) << QStringList{u"it-IT"_qs} << u"it"_qs << u"it"_qs;
        QTest::newRow("setting with region")
            << std::optional(u"en-US"_qs) << QStringList{u"ja-JP"_qs} << u"ja"_qs << u"ja"_qs;
        QTest::newRow("setting unsupported")
            << std::optional(u"ru"_qs) << QStringList{u"es-MX"_qs} << u"es"_qs << u"es"_qs;
        QTest::newRow("setting empty") << std::optional(QString()) << QStringList{u"tr-TR"_qs} << u"tr"_qs << u"tr"_qs;
        QTest::newRow("system de-AT") << none << QStringList{u"de-AT"_qs} << u"de"_qs << u"de"_qs;
        QTest::newRow("system Russian only") << none << QStringList{u"ru-RU"_qs, u"ru"_qs} << u"en"_qs << u"de"_qs;
        QTest::newRow("system Russian then Italian")
            << none << QStringList{u"ru-RU"_qs, u"it-IT"_qs} << u"en"_qs << u"it"_qs;
        QTest::newRow("system nothing") << none << QStringList{} << u"en"_qs << u"de"_qs;
        QTest::newRow("system Traditional Chinese") << none << QStringList{u"zh-Hant-TW"_qs} << u"zh"_qs << u"zh"_qs;
        QTest::newRow("system POSIX names")
            << none << QStringList{u"pt_BR.UTF-8"_qs, u"fr_CA"_qs} << u"en"_qs << u"fr"_qs;
    }

    // The tray follows the first system language or English; the screens the first supported one or German.
    void resolution() {
        QFETCH(std::optional<QString>, setting);
        QFETCH(QStringList, preferred);
        QFETCH(QString, tray);
        QFETCH(QString, screens);
        QCOMPARE(languageCodeOf(resolveEffectiveLocale(setting, system(preferred))), tray);
        QCOMPARE(resolveAppLocalizations(setting, system(preferred))->languageCode(), tray);

        const QLocale viewLocale = resolveViewTreeLocale(setting, system(preferred));
        QCOMPARE(languageCodeOf(viewLocale), screens);
        const AppLocalizationsDelegate delegate;
        QVERIFY(delegate.isSupported(viewLocale));
        const auto loaded = delegate.load(viewLocale);
        QVERIFY(loaded.isFinished());
        QCOMPARE(loaded.result()->languageCode(), screens);
    }

    void languageCode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("region") << u"de-AT"_qs << u"de"_qs;
        QTest::newRow("underscore") << u"de_CH"_qs << u"de"_qs;
        QTest::newRow("script and region") << u"zh-Hans-CN"_qs << u"zh"_qs;
        QTest::newRow("case") << u"EN-us"_qs << u"en"_qs;
        QTest::newRow("encoding and modifier") << u"sr_RS.UTF-8@latin"_qs << u"sr"_qs;
        QTest::newRow("iw") << u"iw-IL"_qs << u"he"_qs;
        QTest::newRow("in") << u"in"_qs << u"id"_qs;
        QTest::newRow("ji") << u"ji"_qs << u"yi"_qs;
        QTest::newRow("jw") << u"jw"_qs << u"jv"_qs;
        QTest::newRow("mo") << u"mo_MD"_qs << u"ro"_qs;
        QTest::newRow("empty") << QString() << QString();
    }

    void languageCode() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(languageCodeOf(name), code);
    }

    void delegateSupport_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("supported");
        QTest::newRow("de-CH") << QLocale(u"de_CH"_qs) << true;
        QTest::newRow("zh-TW") << QLocale(u"zh_TW"_qs) << true;
        QTest::newRow("ja") << QLocale(u"ja"_qs) << true;
        QTest::newRow("ru") << QLocale(u"ru"_qs) << false;
        QTest::newRow("pt-BR") << QLocale(u"pt_BR"_qs) << false;
        QTest::newRow("C") << QLocale::c() << false;
    }

    // Anything the delegate refuses must fail loudly when asked for anyway.
    void delegateSupport() {
        QFETCH(QLocale, locale);
        QFETCH(bool, supported);
        QCOMPARE(AppLocalizationsDelegate().isSupported(locale), supported);
        if (supported) {
            QCOMPARE(lookupAppLocalizations(locale)->languageCode(), languageCodeOf(locale));
            return;
        }
        try {
            lookupAppLocalizations(locale);
            QFAIL("no error for an unsupported locale");
        } catch (const std::invalid_argument& error) {
            const QString message = QString::fromStdString(error.what());
            const QString expected =
                u"AppLocalizations.delegate failed to load unsupported locale \""_qs + locale.name() + u'"';
            QVERIFY2(message.startsWith(expected), qPrintable(message));
        }
    }

    // Each subtree sees the table of its nearest provider; a new table replaces the old one.
    void viewTreeProvidesTables() {
        QObject root;
        auto* panel = new QObject(&root);
        auto* label = new QObject(panel);
        QObject outside;
        QCOMPARE(AppLocalizations::of(label), nullptr);

        AppLocalizations::provide(&root, table(u"de"_qs));
        QCOMPARE(AppLocalizations::of(label)->languageCode(), u"de"_qs);
        AppLocalizations::provide(panel, table(u"ja"_qs));
        QCOMPARE(AppLocalizations::of(label)->languageCode(), u"ja"_qs);
        QCOMPARE(AppLocalizations::of(&root)->languageCode(), u"de"_qs);
        AppLocalizations::provide(&root, table(u"fr"_qs));
        QCOMPARE(AppLocalizations::of(&root)->languageCode(), u"fr"_qs);
        QCOMPARE(root.children().size(), 2); // the panel and one provider, not a pile of them
        QCOMPARE(AppLocalizations::of(&outside), nullptr);
    }

    // The suite runs in the POSIX locale, which a bare Linux session has: English on the screens and in the tray.
    void posixSystemLocaleIsEnglish() {
        QVERIFY2(QLocale::system().uiLanguages().value(0) == u"C", "the suite must run with LC_ALL=C.UTF-8");
        QCOMPARE(languageCodeOf(resolveViewTreeLocale(std::nullopt)), u"en"_qs);
        QCOMPARE(resolveAppLocalizations(std::nullopt)->languageCode(), u"en"_qs);
        QCOMPARE(resolveAppLocalizations(u"ja"_qs)->languageCode(), u"ja"_qs);
    }

    // The settings panel lists each supported language once, Turkish first, under its own name.
    void languageOptions() {
        QStringList codes;
        for (const AppLanguageOption& option : appLanguageOptions()) {
            codes << option.code;
        }
        QCOMPARE(codes, (QStringList{u"tr"_qs, u"en"_qs, u"fr"_qs, u"it"_qs, u"de"_qs, u"es"_qs, u"zh"_qs, u"ja"_qs}));
        QCOMPARE(appLanguageOptions().at(0).label, u"Türkçe"_qs);
        QCOMPARE(appLanguageOptions().at(6).label, u"中文"_qs);
    }
};

QTEST_GUILESS_MAIN(TestL10n)
#include "tst_l10n.moc"
