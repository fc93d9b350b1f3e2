// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/linux/BusPresence.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace velanto {

BusPresence::BusPresence(const QDBusConnection& bus, const QStringList& names, QObject* parent) : QObject(parent) {
    if (!bus.isConnected()) {
        for (const QString& name : names) {
            _present.insert(name, false);
        }
        _known = true;
        return;
    }
    // Watching first: an owner that comes between the list and the watch is still heard of.
    _watcher = new QDBusServiceWatcher(this);
    _watcher->setConnection(bus);
    _watcher->setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    _watcher->setWatchedServices(names);
    connect(_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString& name, const QString&, const QString& newOwner) { _set(name, !newOwner.isEmpty()); });
    const QDBusMessage list =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(list), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending, names] {
        pending->deleteLater();
        const QDBusPendingReply<QStringList> reply = *pending;
        const QStringList owned = reply.isValid() ? reply.value() : QStringList();
        for (const QString& name : names) {
            if (!_present.contains(name)) {
                _set(name, owned.contains(name));
            }
        }
        _known = true;
        emit known();
    });
}

bool BusPresence::mayBePresent(const QString& name) const {
    return _present.value(name, true);
}

void BusPresence::_set(const QString& name, bool present) {
    const auto it = _present.constFind(name);
    const bool wasPresent = it != _present.cend() && it.value();
    _present.insert(name, present);
    // A new owner replacing an old one is news too: its state must be read afresh.
    if (present || wasPresent) {
        emit changed(name, present);
    }
}

} // namespace velanto
