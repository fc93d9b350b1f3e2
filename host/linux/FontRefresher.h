// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace velanto {

// Picks up fonts installed or removed while the program runs. There is no system broadcast for that on
// Linux, so the font folders fontconfig reads are watched; a change reloads fontconfig and Qt's font list.
class FontRefresher : public QObject {
    Q_OBJECT
public:
    static constexpr int settleDelayMs = 300;

    explicit FontRefresher(QObject* parent = nullptr);

    // Reloads now; the watcher calls this once a burst of changes has settled.
    void refresh();

signals:
    void refreshed();

private:
    void _watchFontFolders();

    QFileSystemWatcher _watcher;
    QTimer _settle;
};

} // namespace velanto
