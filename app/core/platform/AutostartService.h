// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFuture>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

namespace velanto {

// Launch at login: registers the running executable with "--background" so that a start at login comes up
// hidden in the tray. Never throws; a failing or missing facility reads as "off".
class AutostartService {
public:
    AutostartService(QString executable, QProcessEnvironment environment);

    static const QString identifier;
    static const QString displayName;

    bool isSupported() const;
    QFuture<bool> isEnabled();
    // Yields whether the registration was written or removed.
    QFuture<bool> setEnabled(bool enabled);
    // Forgets the registration's location; the registration itself stays as it is.
    void dispose();

private:
    // Where the registration lives (on Linux the desktop entry's path); nullopt when unsupported.
    std::optional<QString> _ensureLauncher();

    QString _executable;
    QProcessEnvironment _environment;
    std::optional<QString> _launcher;
};

} // namespace velanto
