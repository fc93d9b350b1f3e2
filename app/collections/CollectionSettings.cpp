// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/CollectionSettings.h"

#include "collections/MuseumSource.h"
#include "core/diagnostics/Logging.h"
#include "data/DurableFile.h"

namespace velanto {

const QList<int>& CollectionSettings::budgetChoicesMegabytes() {
    static const QList<int> choices{512, 1024, 2048, 5120};
    return choices;
}

CollectionSettings CollectionSettings::withMuseum(const QString& museum, bool enabled) const {
    CollectionSettings next = *this;
    QStringList ordered;
    for (const QString& id : museumIds()) {
        if (id == museum ? enabled : isEnabled(id)) {
            ordered.append(id);
        }
    }
    next.enabledMuseums = ordered;
    return next;
}

Json CollectionSettings::toJson() const {
    Json museums = Json::object();
    for (const QString& id : museumIds()) {
        museums[toUtf8(id)] = isEnabled(id);
    }
    return {{"museums", std::move(museums)},
            {"diskBudgetMegabytes", diskBudgetMegabytes},
            {"refreshOnMeteredConnection", refreshOnMeteredConnection}};
}

CollectionSettings CollectionSettings::fromJson(const Json& json) {
    CollectionSettings settings;
    if (!json.is_object()) {
        return settings;
    }
    if (const auto it = json.find("museums"); it != json.end() && it->is_object()) {
        for (const QString& id : museumIds()) {
            const auto flag = it->find(toUtf8(id));
            if (flag != it->end() && flag->is_boolean() && flag->get<bool>()) {
                settings.enabledMuseums.append(id);
            }
        }
    }
    if (const auto it = json.find("diskBudgetMegabytes"); it != json.end() && it->is_number_integer()) {
        const qint64 value = it->get<qint64>();
        if (budgetChoicesMegabytes().contains(static_cast<int>(value)) && value == static_cast<int>(value)) {
            settings.diskBudgetMegabytes = static_cast<int>(value);
        }
    }
    if (const auto it = json.find("refreshOnMeteredConnection"); it != json.end() && it->is_boolean()) {
        settings.refreshOnMeteredConnection = it->get<bool>();
    }
    return settings;
}

namespace {

// Every known key that is present holds a value fromJson takes as it stands.
bool isWhole(const Json& json) {
    if (!json.is_object()) {
        return false;
    }
    if (const auto it = json.find("museums"); it != json.end()) {
        if (!it->is_object()) {
            return false;
        }
        for (const QString& id : museumIds()) {
            if (const auto flag = it->find(toUtf8(id)); flag != it->end() && !flag->is_boolean()) {
                return false;
            }
        }
    }
    if (const auto it = json.find("diskBudgetMegabytes"); it != json.end()) {
        if (!it->is_number_integer() ||
            !CollectionSettings::budgetChoicesMegabytes().contains(static_cast<int>(it->get<qint64>())) ||
            it->get<qint64>() != static_cast<int>(it->get<qint64>())) {
            return false;
        }
    }
    if (const auto it = json.find("refreshOnMeteredConnection"); it != json.end() && !it->is_boolean()) {
        return false;
    }
    return true;
}

} // namespace

CollectionSettings CollectionSettings::load(const QString& configDir, bool* damaged) {
    const QString path = configDir + u'/' + QLatin1String(fileName);
    if (damaged) {
        *damaged = false;
    }
    const auto bytes = readWholeFile(path);
    if (!bytes) {
        return {};
    }
    const Json json = parseJsonBounded(std::string_view(bytes->constData(), size_t(bytes->size())));
    if (json.is_discarded() || !isWhole(json)) {
        qCWarning(lcStorage).noquote() << path
                                       << "is damaged: what cannot be read takes its default, and the file is kept "
                                          "as collections.json.damaged before the next change replaces it";
        if (damaged) {
            *damaged = true;
        }
    }
    return fromJson(json);
}

QString CollectionSettings::save(const QString& configDir) const {
    return writeFileDurably(configDir + u'/' + QLatin1String(fileName), QByteArray::fromStdString(toJson().dump(2)));
}

} // namespace velanto
