// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QStringList>

class QDBusServiceWatcher;

namespace velanto {

// Which of a few well-known names have an owner on one bus, kept from the bus's own announcements: one question
// at the start, then only the bus telling of owners that come and go. A name nobody owns is not worth a call.
class BusPresence : public QObject {
    Q_OBJECT
public:
    BusPresence(const QDBusConnection& bus, const QStringList& names, QObject* parent = nullptr);

    // True while the bus has not yet said, so that a first question is not held back.
    bool mayBePresent(const QString& name) const;
    // True once the bus has said whether each name is owned (at once for a bus without a connection).
    bool isKnown() const { return _known; }

signals:
    // A name got an owner, lost it, or changed hands (`present` tells which); also once per owned name when the
    // first answer arrives.
    void changed(const QString& name, bool present);
    // The first answer arrived.
    void known();

private:
    void _set(const QString& name, bool present);

    QDBusServiceWatcher* _watcher = nullptr;
    QHash<QString, bool> _present;
    bool _known = false;
};

} // namespace velanto
