// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// Stand-ins for logind (lock state, idle inhibitors, locking) and the screensaver service (active state, idle time)
// on the bus named by DBUS_SESSION_BUS_ADDRESS, so that a benchmark sees a desktop that has them. Every answer
// is "unlocked, nothing inhibited"; runs until killed.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

namespace {

class Answers : public QDBusVirtualObject {
public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QVariant value;
        const QString member = message.member();
        if (member == QLatin1String("Get")) {
            const QString property = message.arguments().value(1).toString();
            if (property == QLatin1String("LockedHint")) {
                value = QVariant::fromValue(QDBusVariant(false));
            } else if (property == QLatin1String("BlockInhibited")) {
                value = QVariant::fromValue(QDBusVariant(QStringLiteral("shutdown:sleep")));
            }
        } else if (member == QLatin1String("GetActive")) {
            value = false;
        } else if (member == QLatin1String("GetSessionIdleTime")) {
            value = uint(0);
        } else if (member == QLatin1String("Lock")) {
            connection.send(message.createReply());
            return true;
        }
        if (!value.isValid()) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                                     QStringLiteral("not served here")));
            return true;
        }
        connection.send(message.createReply(QVariantList{value}));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Answers answers;
    for (const char* path :
         {"/org/freedesktop/login1", "/org/freedesktop/login1/session/auto", "/org/freedesktop/ScreenSaver"}) {
        bus.registerVirtualObject(QString::fromLatin1(path), &answers);
    }
    if (!bus.registerService(QStringLiteral("org.freedesktop.login1")) ||
        !bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"))) {
        return 1;
    }
    return app.exec();
}
