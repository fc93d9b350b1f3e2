// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "l10n/AppLocalizations.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace velanto {

// "de", "en", "es", "fr", "it", "ja", "tr", "zh": the view tree falls back to the first.
const QStringList& supportedLanguageCodes();

// The lower-case language subtag of a locale name such as "de-AT", "zh_Hant_TW" or "pt_BR.UTF-8", with
// deprecated ISO 639 codes replaced ("iw" gives "he"). Region and script are ignored.
QString languageCodeOf(QStringView localeName);
QString languageCodeOf(const QLocale& locale);

// The user's preferred interface languages, most preferred first, as locale names.
using PreferredLanguagesSource = std::function<QStringList()>;
// In production: QLocale::uiLanguages() of the system locale, the POSIX locale ("C") counting as English.
QStringList systemPreferredLanguages();

// The locale for code outside the view tree (the tray, status texts): the setting when it is exactly one
// of the supported codes, else the system's first preferred language when supported, else English.
QLocale resolveEffectiveLocale(const std::optional<QString>& localeCode,
                               const PreferredLanguagesSource& preferredLanguages = systemPreferredLanguages);
// The table for resolveEffectiveLocale; cheap enough to call on every tray refresh.
std::unique_ptr<AppLocalizations>
resolveAppLocalizations(const std::optional<QString>& localeCode,
                        const PreferredLanguagesSource& preferredLanguages = systemPreferredLanguages);

// The locale of the view tree: the setting when it is exactly one of the supported codes, else the first
// supported language among the system's preferred ones, else the first supported code (German).
QLocale resolveViewTreeLocale(const std::optional<QString>& localeCode,
                              const PreferredLanguagesSource& preferredLanguages = systemPreferredLanguages);

// One choice of the language setting: the code to store and the language's name in its own language.
struct AppLanguageOption {
    QString code;
    QString label;
    bool operator==(const AppLanguageOption&) const = default;
};

// The choices after "System Default", in the order the settings panel lists them.
const QList<AppLanguageOption>& appLanguageOptions();

} // namespace velanto
