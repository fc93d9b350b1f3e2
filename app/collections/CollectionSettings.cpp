// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/CollectionSettings.h"

#include "collections/MuseumSource.h"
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

CollectionSettings CollectionSettings::load(const QString& configDir) {
    const auto bytes = readWholeFile(configDir + u'/' + QLatin1String(fileName));
    if (!bytes) {
        return {};
    }
    return fromJson(parseJsonBounded(std::string_view(bytes->constData(), size_t(bytes->size()))));
}

QString CollectionSettings::save(const QString& configDir) const {
    return writeFileDurably(configDir + u'/' + QLatin1String(fileName), QByteArray::fromStdString(toJson().dump(2)));
}

} // namespace velanto
