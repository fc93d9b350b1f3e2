// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/MeteredConnection.h"
#include "collections/linux/NetworkManagerMetered.h"
#include "core/platform/AsyncResult.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace velanto {

QFuture<bool> networkManagerReportsMetered(const QDBusConnection& bus, int timeoutMs) {
    SettleOnce<bool> settle;
    if (!bus.isConnected()) {
        settle(false);
        return settle.future();
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("/org/freedesktop/NetworkManager"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message << QStringLiteral("org.freedesktop.NetworkManager") << QStringLiteral("Metered");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, settle] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            settle(false);
            return;
        }
        QVariant value = reply.arguments().constFirst();
        if (value.userType() == qMetaTypeId<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
        }
        // NMMetered: 1 yes, 3 guessed yes; 0 unknown, 2 no, 4 guessed no.
        bool ok = false;
        const uint metered = value.toUInt(&ok);
        settle(ok && (metered == 1 || metered == 3));
    });
    return settle.future();
}

MeteredCheck systemMeteredCheck() {
    return [] { return networkManagerReportsMetered(QDBusConnection::systemBus(), 500); };
}

} // namespace velanto
