// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "l10n/LocaleHelper.h"

namespace velanto {

namespace {

bool isSupported(const QString& code) {
    return supportedLanguageCodes().contains(code);
}

// Only the plain lower-case codes count; "EN" or "en-US" in the settings are treated as absent.
std::optional<QString> settingCode(const std::optional<QString>& localeCode) {
    if (localeCode && isSupported(*localeCode)) {
        return localeCode;
    }
    return std::nullopt;
}

QString effectiveCode(const std::optional<QString>& localeCode, const PreferredLanguagesSource& preferredLanguages) {
    if (const auto code = settingCode(localeCode)) {
        return *code;
    }
    const QStringList preferred = preferredLanguages ? preferredLanguages() : QStringList();
    if (!preferred.isEmpty()) {
        const QString code = languageCodeOf(preferred.first());
        if (isSupported(code)) {
            return code;
        }
    }
    return QStringLiteral("en");
}

} // namespace

const QStringList& supportedLanguageCodes() {
    static const QStringList codes = {u"de"_qs, u"en"_qs, u"es"_qs, u"fr"_qs, u"it"_qs, u"ja"_qs, u"tr"_qs, u"zh"_qs};
    return codes;
}

QString languageCodeOf(QStringView localeName) {
    qsizetype end = 0;
    while (end < localeName.size() && localeName[end].isLetter()) {
        ++end;
    }
    const QString code = localeName.first(end).toString().toLower();
    // Withdrawn ISO 639 codes that systems still report, mapped to their current form.
    static const QList<std::pair<QString, QString>> replaced = {
        {u"in"_qs, u"id"_qs}, {u"iw"_qs, u"he"_qs}, {u"ji"_qs, u"yi"_qs}, {u"jw"_qs, u"jv"_qs}, {u"mo"_qs, u"ro"_qs}};
    for (const auto& [old, current] : replaced) {
        if (code == old) {
            return current;
        }
    }
    return code;
}

QString languageCodeOf(const QLocale& locale) {
    return languageCodeOf(QLocale::languageToCode(locale.language()));
}

QStringList systemPreferredLanguages() {
    QStringList languages = QLocale::system().uiLanguages();
    // A session in the POSIX locale has chosen no language; its texts are English, not a foreign language.
    for (QString& name : languages) {
        if (name == u"C" || name == u"POSIX") {
            name = QStringLiteral("en");
        }
    }
    return languages;
}

QLocale resolveEffectiveLocale(const std::optional<QString>& localeCode,
                               const PreferredLanguagesSource& preferredLanguages) {
    return QLocale(effectiveCode(localeCode, preferredLanguages));
}

std::unique_ptr<AppLocalizations> resolveAppLocalizations(const std::optional<QString>& localeCode,
                                                          const PreferredLanguagesSource& preferredLanguages) {
    return lookupAppLocalizations(resolveEffectiveLocale(localeCode, preferredLanguages));
}

QLocale resolveViewTreeLocale(const std::optional<QString>& localeCode,
                              const PreferredLanguagesSource& preferredLanguages) {
    if (const auto code = settingCode(localeCode)) {
        return QLocale(*code);
    }
    const QStringList preferred = preferredLanguages ? preferredLanguages() : QStringList();
    for (const QString& name : preferred) {
        const QString code = languageCodeOf(name);
        if (isSupported(code)) {
            return QLocale(code);
        }
    }
    return QLocale(supportedLanguageCodes().first());
}

const QList<AppLanguageOption>& appLanguageOptions() {
    static const QList<AppLanguageOption> options = {
        {u"tr"_qs, u"Türkçe"_qs},  {u"en"_qs, u"English"_qs}, {u"fr"_qs, u"Français"_qs}, {u"it"_qs, u"Italiano"_qs},
        {u"de"_qs, u"Deutsch"_qs}, {u"es"_qs, u"Español"_qs}, {u"zh"_qs, u"中文"_qs},     {u"ja"_qs, u"日本語"_qs},
    };
    return options;
}

} // namespace velanto
