// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/models/Json.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velanto {

// What the user chose for the museum collections: collections.json in the configuration folder, apart from
// settings.json so that file keeps its exact form. Nothing is fetched while no museum is on.
struct CollectionSettings {
    QStringList enabledMuseums;     // ids of museumIds(), in that order
    int diskBudgetMegabytes = 1024; // one of budgetChoicesMegabytes
    bool refreshOnMeteredConnection = false;

    static const QList<int>& budgetChoicesMegabytes();
    static constexpr const char* fileName = "collections.json";

    bool isEnabled(const QString& museum) const { return enabledMuseums.contains(museum); }
    bool anyEnabled() const { return !enabledMuseums.isEmpty(); }
    CollectionSettings withMuseum(const QString& museum, bool enabled) const;
    qint64 budgetBytes() const { return qint64(diskBudgetMegabytes) * 1024 * 1024; }

    Json toJson() const;
    // Never fails: each key that is missing or unusable takes its default.
    static CollectionSettings fromJson(const Json& json);
    // A file that is there but cannot be used as it stands (not JSON, nested too deep, not an object, a known key
    // with a value of the wrong type or one not offered) gives the defaults, says so in the log and sets
    // `damaged`; keys this version does not know are no damage.
    static CollectionSettings load(const QString& configDir, bool* damaged = nullptr);
    // An empty text on success.
    QString save(const QString& configDir) const;

    bool operator==(const CollectionSettings&) const = default;
};

} // namespace velanto
