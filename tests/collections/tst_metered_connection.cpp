// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/linux/NetworkManagerMetered.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QTest>

using namespace velanto;

namespace {

// Stands in for NetworkManager on the test's private bus: just the "Metered" property.
class FakeNetworkManager : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint Metered READ metered)
public:
    explicit FakeNetworkManager(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    uint metered() const { return value; }
    uint value = 0;
};

std::optional<bool> answer(const QDBusConnection& bus, int timeoutMs = 500) {
    QFuture<bool> future = networkManagerReportsMetered(bus, timeoutMs);
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000) || future.resultCount() != 1) {
        return std::nullopt;
    }
    return future.result();
}

} // namespace

class TestMeteredConnection : public QObject {
    Q_OBJECT
private slots:
    void noNetworkManagerIsNotMetered() {
        QCOMPARE(answer(QDBusConnection::sessionBus()), std::optional<bool>(false));
        QCOMPARE(answer(QDBusConnection(QStringLiteral("none"))), std::optional<bool>(false));
    }

    void meteredValues_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<bool>("metered");
        // NMMetered: unknown, yes, no, guessed yes, guessed no.
        QTest::newRow("unknown") << 0u << false;
        QTest::newRow("yes") << 1u << true;
        QTest::newRow("no") << 2u << false;
        QTest::newRow("guess yes") << 3u << true;
        QTest::newRow("guess no") << 4u << false;
    }
    void meteredValues() {
        QFETCH(uint, value);
        QFETCH(bool, metered);
        QDBusConnection bus = QDBusConnection::sessionBus();
        QObject root;
        auto* manager = new FakeNetworkManager(&root);
        manager->value = value;
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), &root));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.NetworkManager")));
        QCOMPARE(answer(bus), std::optional<bool>(metered));
        bus.unregisterService(QStringLiteral("org.freedesktop.NetworkManager"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/NetworkManager"));
    }
};

QTEST_GUILESS_MAIN(TestMeteredConnection)
#include "tst_metered_connection.moc"
