// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/DisplayService.h"

#include <QObject>
#include <QString>
#include <memory>

namespace velanto {

// The screens Qt reports, as display records with ids that stay the same across runs.
class DisplayServiceDesktop : public DisplayService {
public:
    QList<DisplayInfo> displays() override;
    // Follows Qt's screens: added, removed, moved or resized, and the primary one.
    void watchChanges(std::function<void()> onChange) override;

    // The ids of core/platform/DisplayId.h.
    static QString stableDisplayId(const QString& name, const QString& serialNumber);

private:
    // Holds the connections of the current listener.
    std::unique_ptr<QObject> _watch;
};

} // namespace velanto
