// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/diagnostics/Logging.h"
#include "core/platform/InstanceService.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>
#include <QVariantMap>

namespace velanto {

namespace {

constexpr int callTimeoutMs = 5000;
// The instance holding the lock publishes itself a moment after taking it; a start in that moment waits.
constexpr int appearTimeoutMs = 3000;

} // namespace

// The bus face of the running instance. Methods reply at once; the instance acts on them right after.
class InstanceBusAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.velanto.Velanto1")
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"app.velanto.Velanto1\">\n"
                "    <property name=\"Showing\" type=\"b\" access=\"read\">\n"
                "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" value=\"true\"/>\n"
                "    </property>\n"
                "    <property name=\"Paused\" type=\"b\" access=\"read\">\n"
                "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" value=\"true\"/>\n"
                "    </property>\n"
                "    <method name=\"ShowPreview\"/>\n"
                "    <method name=\"ShowSettings\"/>\n"
                "    <method name=\"StartShow\"/>\n"
                "    <method name=\"StopShow\"/>\n"
                "    <method name=\"Pause\"/>\n"
                "    <method name=\"Resume\"/>\n"
                "    <method name=\"Quit\"/>\n"
                "    <method name=\"HidePainting\"/>\n"
                "    <method name=\"ToggleFavourite\"/>\n"
                "    <method name=\"ShowAbout\"/>\n"
                "  </interface>\n")
    Q_PROPERTY(bool Showing READ showing)
    Q_PROPERTY(bool Paused READ paused)

public:
    explicit InstanceBusAdaptor(InstanceService* service) : QDBusAbstractAdaptor(service), _service(service) {}

    bool showing() const { return _service->state().showing; }
    bool paused() const { return _service->state().paused; }

public slots:
    void ShowPreview() { _service->request(InstanceService::Action::showPreview); }
    void ShowSettings() { _service->request(InstanceService::Action::showSettings); }
    void StartShow() { _service->request(InstanceService::Action::startShow); }
    // Ends the show as a key press does, so a bound key never skips the lock-on-exit setting.
    void StopShow() { _service->request(InstanceService::Action::stopShow); }
    void Pause() { _service->request(InstanceService::Action::pause); }
    void Resume() { _service->request(InstanceService::Action::resume); }
    void Quit() { _service->request(InstanceService::Action::quit); }
    // The painting on the main monitor leaves the rotation for good, as the H key does.
    void HidePainting() { _service->request(InstanceService::Action::hidePainting); }
    void ToggleFavourite() { _service->request(InstanceService::Action::toggleFavourite); }
    // The preview window with "About this painting" open.
    void ShowAbout() { _service->request(InstanceService::Action::showAbout); }

private:
    InstanceService* _service;
};

// Hears from the bus when the name becomes this connection's or is taken from it.
class BusNameWatch : public QObject {
    Q_OBJECT
public:
    explicit BusNameWatch(InstanceService* service) : QObject(service), _service(service) {}

public slots:
    void acquired(const QString& name) {
        if (name == InstanceService::busName) {
            _service->_setOwnsName(true);
        }
    }
    void lost(const QString& name) {
        if (name == InstanceService::busName) {
            _service->_setOwnsName(false);
        }
    }

private:
    InstanceService* _service;
};

namespace {

const QString busDaemon = QStringLiteral("org.freedesktop.DBus");
const QString busDaemonPath = QStringLiteral("/org/freedesktop/DBus");
// RequestName's flags and answers.
constexpr uint nameAllowReplacement = 0x1;
constexpr uint nameReplaceExisting = 0x2;
constexpr uint requestPrimaryOwner = 1;
constexpr uint requestInQueue = 2;
constexpr uint requestAlreadyOwner = 4;

// "process 1234" for the log, or what the bus said instead.
QString ownerOf(QDBusConnection& bus) {
    const QDBusReply<uint> pid = bus.interface()->servicePid(InstanceService::busName);
    return pid.isValid() ? QStringLiteral("process %1").arg(pid.value()) : QStringLiteral("a process");
}

} // namespace

bool InstanceService::publish() {
    if (_published) {
        return true;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcInstance).noquote() << "no session bus (" + bus.lastError().message() +
                                               "); a second start or a script cannot reach this instance";
        return false;
    }
    if (!findChild<InstanceBusAdaptor*>()) {
        new InstanceBusAdaptor(this);
    }
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcInstance).noquote() << "cannot publish" << objectPath
                                        << "on the session bus:" << bus.lastError().message();
        return false;
    }
    // The bus tells this connection when the name becomes its own and when another process takes it.
    if (!findChild<BusNameWatch*>()) {
        auto* watch = new BusNameWatch(this);
        bus.connect(busDaemon, busDaemonPath, busDaemon, QStringLiteral("NameAcquired"), watch,
                    SLOT(acquired(QString)));
        bus.connect(busDaemon, busDaemonPath, busDaemon, QStringLiteral("NameLost"), watch, SLOT(lost(QString)));
    }
    // The lock makes this the one main process, so it takes the name from whoever lets it go and lets a newer one
    // take it over (a process still ending after a quit gives it up). A holder that does not let go keeps it; this
    // instance then waits in the bus's queue and gets the name the moment that holder leaves.
    QDBusMessage request =
        QDBusMessage::createMethodCall(busDaemon, busDaemonPath, busDaemon, QStringLiteral("RequestName"));
    request << busName << uint(nameAllowReplacement | nameReplaceExisting);
    const QDBusMessage reply = bus.call(request);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCWarning(lcInstance).noquote() << "cannot take the name" << busName
                                        << "on the session bus:" << reply.errorMessage();
        bus.unregisterObject(objectPath);
        return false;
    }
    _published = true;
    const uint answer = reply.arguments().constFirst().toUInt();
    if (answer == requestPrimaryOwner || answer == requestAlreadyOwner) {
        _setOwnsName(true);
    } else if (answer == requestInQueue && !_ownsName) {
        qCWarning(lcInstance).noquote() << "another process (" + ownerOf(bus) + ") holds" << busName
                                        << "on the session bus; this instance takes the name once that one lets go";
    }
    return true;
}

void InstanceService::_setOwnsName(bool owns) {
    if (owns == _ownsName || !_published) {
        return;
    }
    _ownsName = owns;
    if (owns) {
        qCDebug(lcInstance).noquote() << "published as" << busName << "on the session bus";
    } else {
        QDBusConnection bus = QDBusConnection::sessionBus();
        qCWarning(lcInstance).noquote() << "another process (" + ownerOf(bus) + ") took" << busName
                                        << "on the session bus; this instance takes it back once that one lets go";
    }
}

void InstanceService::_withdraw() {
    if (!_published) {
        return;
    }
    _published = false;
    _ownsName = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(objectPath);
    // Also leaves the queue when the name was never ours.
    bus.interface()->unregisterService(busName);
}

void InstanceService::_announce(const InstanceState& before) {
    if (!_published) {
        return;
    }
    QVariantMap changed;
    if (before.showing != _state.showing) {
        changed.insert(QStringLiteral("Showing"), _state.showing);
    }
    if (before.paused != _state.paused) {
        changed.insert(QStringLiteral("Paused"), _state.paused);
    }
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << interfaceName << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

namespace {

bool waitForOwner(QDBusConnection& bus) {
    QDBusServiceWatcher watcher(InstanceService::busName, bus, QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(appearTimeoutMs, &loop, &QEventLoop::quit);
    // Registered between the failed call and the watch: no signal would come.
    if (bus.interface()->isServiceRegistered(InstanceService::busName)) {
        return true;
    }
    loop.exec();
    return bus.interface()->isServiceRegistered(InstanceService::busName);
}

} // namespace

bool askRunningInstance(InstanceRequest request) {
    if (request == InstanceRequest::none) {
        return true;
    }
    const QString method =
        request == InstanceRequest::startShow ? QStringLiteral("StartShow") : QStringLiteral("ShowPreview");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcInstance).noquote() << "cannot reach the running instance: no session bus (" +
                                               bus.lastError().message() + ")";
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(InstanceService::busName, InstanceService::objectPath,
                                                       InstanceService::interfaceName, method);
    // Only a running instance answers; the bus must never start one.
    call.setAutoStartService(false);
    QDBusMessage reply = bus.call(call, QDBus::Block, callTimeoutMs);
    const auto notThere = [&reply] {
        return reply.type() == QDBusMessage::ErrorMessage &&
               (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"));
    };
    if (notThere() && waitForOwner(bus)) {
        reply = bus.call(call, QDBus::Block, callTimeoutMs);
    }
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcInstance).noquote() << "cannot reach the running instance on the session bus:" << reply.errorName()
                                        << reply.errorMessage();
        return false;
    }
    qCDebug(lcInstance).noquote() << "asked the running instance to" << method;
    return true;
}

} // namespace velanto

#include "InstanceServiceLinux.moc"
