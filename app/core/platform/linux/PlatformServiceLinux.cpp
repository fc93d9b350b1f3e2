// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/linux/PlatformServiceLinux.h"

#include "core/diagnostics/Logging.h"
#include "core/platform/AsyncResult.h"
#include "core/platform/linux/BusPresence.h"
#include "core/platform/linux/WaylandIdleSource.h"
#include "core/platform/linux/X11Desktop.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <functional>
#include <vector>

namespace velanto {

const QString PlatformServiceLinux::fullscreenWindowReason =
    QStringLiteral("Fullscreen window of another application is active");
const QString PlatformServiceLinux::gnomeSessionInhibitReason =
    QStringLiteral("Idle inhibited through org.gnome.SessionManager");
const QString PlatformServiceLinux::kdePowerManagementInhibitReason =
    QStringLiteral("Screen idleness inhibited through org.kde.Solid.PowerManagement");
const QString PlatformServiceLinux::logindInhibitReason = QStringLiteral("Idle inhibited through logind");

namespace {

const QString logindService = QStringLiteral("org.freedesktop.login1");
// logind resolves "auto" to the caller's session, or the user's graphical session for a process outside one.
const QString logindSessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");
const QString logindSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString upowerService = QStringLiteral("org.freedesktop.UPower");
const QString upowerPath = QStringLiteral("/org/freedesktop/UPower");
// UPower's summary of the batteries that power the computer.
const QString upowerDisplayDevicePath = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString upowerDeviceInterface = QStringLiteral("org.freedesktop.UPower.Device");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString mutterIdleService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString gnomeSessionService = QStringLiteral("org.gnome.SessionManager");
const QString kdePolicyService = QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// GNOME session manager: the inhibit flag for "idle" (marking the session idle); 4 would be suspend.
constexpr uint gnomeInhibitIdle = 8;
// KDE's power management policy agent: the ChangeScreenSettings policy, which org.freedesktop.ScreenSaver.Inhibit
// takes on KDE (dimming, blanking, the screensaver); 1 (InterruptSession) is suspend.
constexpr uint kdeInhibitScreenSettings = 4;

using ReplyHandler = std::function<void(const QDBusMessage&)>;

// The reply, or an error message once `timeout` passed, goes to `done` on the context's thread. If the context
// dies first the handler never runs.
void callAsync(const QDBusConnection& bus, const QDBusMessage& message, std::chrono::milliseconds timeout,
               QObject* context, ReplyHandler done) {
    if (!bus.isConnected()) {
        // Qt hands back a pending call that never finishes for a bus it has no connection to.
        QMetaObject::invokeMethod(
            context,
            [message, done = std::move(done)] {
                done(message.createErrorReply(QDBusError::Disconnected, QStringLiteral("not connected")));
            },
            Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, static_cast<int>(timeout.count())), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}

QDBusMessage screenSaverMethod(const QString& member) {
    return QDBusMessage::createMethodCall(screenSaverService, screenSaverPath, screenSaverService, member);
}

QDBusMessage propertyGet(const QString& service, const QString& path, const QString& interface,
                         const QString& property) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, propertiesInterface, QStringLiteral("Get"));
    message << interface << property;
    return message;
}

QDBusMessage propertyGetAll(const QString& service, const QString& path, const QString& interface) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, propertiesInterface, QStringLiteral("GetAll"));
    message << interface;
    return message;
}

std::optional<QVariant> firstArgument(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    QVariant value = reply.arguments().constFirst();
    if (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

std::optional<bool> boolReply(const QDBusMessage& reply) {
    const auto value = firstArgument(reply);
    if (!value || value->typeId() != QMetaType::Bool) {
        return std::nullopt;
    }
    return value->toBool();
}

std::optional<quint64> unsignedReply(const QDBusMessage& reply) {
    const auto value = firstArgument(reply);
    if (!value) {
        return std::nullopt;
    }
    switch (value->typeId()) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value->toULongLong();
    case QMetaType::Int:
    case QMetaType::LongLong:
        if (value->toLongLong() >= 0) {
            return static_cast<quint64>(value->toLongLong());
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The a{sv} of a GetAll reply; empty when the reply is anything else.
QVariantMap mapReply(const QDBusMessage& reply) {
    const auto value = firstArgument(reply);
    if (!value) {
        return {};
    }
    if (value->userType() == qMetaTypeId<QDBusArgument>()) {
        QVariantMap map;
        value->value<QDBusArgument>() >> map;
        return map;
    }
    return value->toMap();
}

// A property value as it arrives in a change signal or a GetAll map.
QVariant unwrapped(const QVariant& value) {
    return value.userType() == qMetaTypeId<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

// Why a call gave no usable answer, for the log.
QString failureOf(const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ErrorMessage) {
        return reply.errorName() + QStringLiteral(" (") + reply.errorMessage() + QLatin1Char(')');
    }
    return QStringLiteral("an answer of an unexpected type");
}

// The service or the member is simply not on this desktop, which is no fault of it.
bool isAbsent(const QDBusMessage& reply) {
    static const QStringList absent{QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
                                    QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
                                    QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                                    QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                    QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                    QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty")};
    return reply.type() == QDBusMessage::ErrorMessage && absent.contains(reply.errorName());
}

} // namespace

PlatformServiceLinux::PlatformServiceLinux(QDBusConnection systemBus, QDBusConnection sessionBus,
                                           PlatformServiceLinuxOptions options)
    : _systemBus(std::move(systemBus)), _sessionBus(std::move(sessionBus)), _options(std::move(options)),
      _systemServices(new BusPresence(_systemBus, {logindService, upowerService}, this)),
      _sessionServices(new BusPresence(
          _sessionBus, {screenSaverService, mutterIdleService, gnomeSessionService, kdePolicyService}, this)) {
    connect(_systemServices, &BusPresence::changed, this, &PlatformServiceLinux::_onSystemService);
    connect(_sessionServices, &BusPresence::changed, this, &PlatformServiceLinux::_onSessionService);
    connect(_systemServices, &BusPresence::known, this, &PlatformServiceLinux::_warnIfLockUnknowable);
    connect(_sessionServices, &BusPresence::known, this, &PlatformServiceLinux::_warnIfLockUnknowable);
    // The services say what changed; nothing is asked again until they do. logind announces the change on the
    // session's own path, which "auto" does not name, so any session's change makes ours be read again.
    if (_systemBus.isConnected()) {
        _systemBus.connect(logindService, QString(), propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                           SLOT(_onLogindProperties(QString, QVariantMap, QStringList)));
        _systemBus.connect(upowerService, upowerPath, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                           SLOT(_onUPowerProperties(QString, QVariantMap, QStringList)));
        _systemBus.connect(upowerService, upowerDisplayDevicePath, propertiesInterface,
                           QStringLiteral("PropertiesChanged"), this,
                           SLOT(_onBatteryProperties(QString, QVariantMap, QStringList)));
    }
    if (_sessionBus.isConnected()) {
        _sessionBus.connect(screenSaverService, screenSaverPath, screenSaverService, QStringLiteral("ActiveChanged"),
                            this, SLOT(_onScreenSaverActiveChanged(bool)));
    }
}

PlatformServiceLinux::~PlatformServiceLinux() = default;

template <typename F> void PlatformServiceLinux::_changing(F change) {
    const bool wasLocked = isSystemLocked();
    const PowerState power = _power;
    change();
    if (wasLocked != isSystemLocked()) {
        qCDebug(lcIdle) << "the session is now" << (isSystemLocked() ? "locked" : "unlocked");
    }
    if (wasLocked != isSystemLocked() || power != _power) {
        emit sessionChanged();
    }
}

void PlatformServiceLinux::_onSystemService(const QString& name, bool present) {
    qCDebug(lcIdle).noquote() << name << (present ? "is on the system bus" : "left the system bus");
    if (name == logindService) {
        if (present) {
            _lockUnknowableWarned = false;
            _readLockedHint();
        } else {
            _changing([this] { _logindLocked = false; });
            _warnIfLockUnknowable();
        }
    } else if (name == upowerService) {
        if (present) {
            _readPower();
        } else {
            _changing([this] { _power = {}; });
        }
    }
}

void PlatformServiceLinux::_onSessionService(const QString& name, bool present) {
    qCDebug(lcIdle).noquote() << name << (present ? "is on the session bus" : "left the session bus");
    if (name == screenSaverService) {
        if (present) {
            _lockUnknowableWarned = false;
            _readScreenSaverActive();
        } else {
            _changing([this] { _screenSaverActive = false; });
            _warnIfLockUnknowable();
        }
        return;
    }
    // A source of idle time or inhibitors came or went: worth a fresh decision.
    emit sessionChanged();
}

void PlatformServiceLinux::_warnIfLockUnknowable() {
    if (_lockUnknowableWarned || !_systemServices->isKnown() || !_sessionServices->isKnown() ||
        _systemServices->mayBePresent(logindService) || _sessionServices->mayBePresent(screenSaverService)) {
        return;
    }
    _lockUnknowableWarned = true;
    qCWarning(lcIdle) << "cannot tell whether the session is locked, counting it unlocked: neither logind nor"
                      << "org.freedesktop.ScreenSaver is on the bus (asked again when one arrives)";
}

void PlatformServiceLinux::_readLockedHint() {
    callAsync(_systemBus,
              propertyGet(logindService, logindSessionPath, logindSessionInterface, QStringLiteral("LockedHint")),
              _options.dbusTimeout, this, [this](const QDBusMessage& reply) {
                  const std::optional<bool> hint = boolReply(reply);
                  if (hint || isAbsent(reply)) {
                      _lockFailure.recovers();
                  } else if (_lockFailure.fails()) {
                      qCWarning(lcIdle).noquote()
                          << "cannot tell whether the session is locked from logind, counting it unlocked:"
                          << failureOf(reply);
                  } else {
                      qCDebug(lcIdle).noquote() << "still cannot read logind's lock state:" << failureOf(reply);
                  }
                  _changing([this, hint] { _logindLocked = hint.value_or(false); });
              });
}

void PlatformServiceLinux::_readScreenSaverActive() {
    // Lockers that do not report to logind still answer as the screensaver.
    callAsync(_sessionBus, screenSaverMethod(QStringLiteral("GetActive")), _options.dbusTimeout, this,
              [this](const QDBusMessage& reply) {
                  const std::optional<bool> active = boolReply(reply);
                  if (!active && !isAbsent(reply)) {
                      qCDebug(lcIdle).noquote() << "cannot read the screensaver's state:" << failureOf(reply);
                  }
                  _changing([this, active] { _screenSaverActive = active.value_or(false); });
              });
}

void PlatformServiceLinux::_onLogindProperties(const QString& interface, const QVariantMap& changed,
                                               const QStringList& invalidated) {
    if (interface == logindSessionInterface &&
        (changed.contains(QStringLiteral("LockedHint")) || invalidated.contains(QStringLiteral("LockedHint")))) {
        _readLockedHint();
    }
}

void PlatformServiceLinux::_onScreenSaverActiveChanged(bool active) {
    _changing([this, active] { _screenSaverActive = active; });
}

void PlatformServiceLinux::_readPower() {
    callAsync(_systemBus, propertyGetAll(upowerService, upowerPath, upowerService), _options.dbusTimeout, this,
              [this](const QDBusMessage& reply) {
                  const QVariantMap properties = mapReply(reply);
                  if (properties.isEmpty() && !isAbsent(reply)) {
                      qCDebug(lcIdle).noquote() << "cannot read UPower's power source:" << failureOf(reply);
                  }
                  _onUPowerProperties(upowerService, properties, {});
              });
    callAsync(_systemBus, propertyGetAll(upowerService, upowerDisplayDevicePath, upowerDeviceInterface),
              _options.dbusTimeout, this,
              [this](const QDBusMessage& reply) { _onBatteryProperties(upowerDeviceInterface, mapReply(reply), {}); });
}

void PlatformServiceLinux::_onUPowerProperties(const QString& interface, const QVariantMap& changed,
                                               const QStringList&) {
    const auto onBattery = changed.constFind(QStringLiteral("OnBattery"));
    if (interface != upowerService || onBattery == changed.cend()) {
        return;
    }
    _changing([this, value = unwrapped(*onBattery)] { _power.onBattery = value.toBool(); });
}

void PlatformServiceLinux::_onBatteryProperties(const QString& interface, const QVariantMap& changed,
                                                const QStringList&) {
    if (interface != upowerDeviceInterface) {
        return;
    }
    const auto present = changed.constFind(QStringLiteral("IsPresent"));
    if (present != changed.cend()) {
        _batteryPresent = unwrapped(*present).toBool();
    }
    const auto percent = changed.constFind(QStringLiteral("Percentage"));
    if (percent != changed.cend()) {
        _batteryPercent = std::clamp(unwrapped(*percent).toDouble(), 0.0, 100.0);
    }
    _changing([this] { _power.batteryPercent = _batteryPresent ? std::optional(_batteryPercent) : std::nullopt; });
}

X11Desktop* PlatformServiceLinux::_x11() {
    if (!_x11Tried && _options.useX11) {
        _x11Tried = true;
        _x11Desktop = X11Desktop::open(_options.x11Display);
    }
    return _x11Desktop.get();
}

WaylandIdleSource* PlatformServiceLinux::_wayland() {
    if (!_waylandTried && _options.waylandSession && _options.useWayland) {
        _waylandTried = true;
        _waylandIdle = WaylandIdleSource::connect(_idleThreshold.value_or(_options.idleNotificationTimeout),
                                                  _options.dbusTimeout, _options.waylandDisplay);
        if (_waylandIdle) {
            // The compositor says when the seat went idle or woke up: a fresh decision, without asking.
            connect(_waylandIdle.get(), &WaylandIdleSource::idleChanged, this, &PlatformService::sessionChanged);
        }
    }
    return _waylandIdle.get();
}

void PlatformServiceLinux::setIdleThreshold(std::chrono::milliseconds threshold) {
    if (_idleThreshold == threshold) {
        return;
    }
    _idleThreshold = threshold;
    // Only a notification at the threshold itself lets the compositor hold it back for an inhibitor that arrives
    // after the seat went still; one at a shorter time, once sent, is not taken back when an inhibitor comes.
    if (_waylandIdle) {
        _waylandIdle->setNotificationTimeout(threshold);
    }
}

QFuture<IdleDuration> PlatformServiceLinux::idleDuration() {
    QString localFailure;
    if (_options.waylandSession) {
        // XWayland's server has no MIT-SCREEN-SAVER, and would only see X clients anyway.
        if (WaylandIdleSource* wayland = _wayland()) {
            if (!wayland->isReady()) {
                SettleOnce<IdleDuration> settle;
                wayland->whenReady(this, [this, settle] {
                    whenFinished(idleDuration(), this,
                                 [settle](std::optional<IdleDuration> idle) { settle(idle ? *idle : IdleDuration()); });
                });
                return settle.future();
            }
            if (const auto idle = wayland->idleTime()) {
                _idleFailure.recovers();
                return QtFuture::makeReadyFuture<IdleDuration>(*idle);
            }
            localFailure = QStringLiteral("Wayland: the compositor offers no idle notification");
        } else {
            localFailure = QStringLiteral("Wayland: no connection to the compositor");
        }
    } else if (X11Desktop* x11 = _x11()) {
        if (auto idle = x11->idleTime()) {
            _idleFailure.recovers();
            return QtFuture::makeReadyFuture<IdleDuration>(*idle);
        }
        localFailure = QStringLiteral("X11: the X server has no idle counter (MIT-SCREEN-SAVER)");
    } else {
        localFailure = QStringLiteral("X11: no X display");
    }
    return _idleFromDBus(localFailure);
}

QFuture<IdleDuration> PlatformServiceLinux::_idleFromDBus(const QString& localFailure) {
    // The desktop's idle services that are on the bus, asked together; the first in this order that answers
    // gives the idle time, and every failure is named when none does.
    QList<BusCall> calls;
    if (_sessionServices->mayBePresent(mutterIdleService)) {
        calls.append(
            {_sessionBus, mutterIdleService,
             QDBusMessage::createMethodCall(mutterIdleService, QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                            mutterIdleService, QStringLiteral("GetIdletime"))});
    }
    if (_sessionServices->mayBePresent(screenSaverService)) {
        calls.append({_sessionBus, screenSaverService, screenSaverMethod(QStringLiteral("GetSessionIdleTime"))});
    }
    SettleOnce<IdleDuration> settle;
    _askAll(calls, [this, settle, localFailure, calls](const QList<QDBusMessage>& replies) {
        QString why = localFailure;
        for (qsizetype i = 0; i < replies.size(); ++i) {
            if (const auto ms = unsignedReply(replies[i])) {
                _idleFailure.recovers();
                settle(IdleDuration(std::chrono::milliseconds(*ms)));
                return;
            }
            why += QStringLiteral("; %1: %2").arg(calls[i].service, failureOf(replies[i]));
        }
        if (replies.isEmpty()) {
            why += QStringLiteral("; no idle service on the session bus");
        }
        if (_idleFailure.fails()) {
            qCWarning(lcIdle).noquote() << "no idle time from this desktop, so the show cannot start by itself:" << why;
        } else {
            qCDebug(lcIdle).noquote() << "still no idle time:" << why;
        }
        settle(std::nullopt);
    });
    return settle.future();
}

void PlatformServiceLinux::_askAll(const QList<BusCall>& calls, std::function<void(const QList<QDBusMessage>&)> done) {
    if (calls.isEmpty()) {
        done({});
        return;
    }
    struct Gathered {
        QList<QDBusMessage> replies;
        qsizetype pending = 0;
        std::function<void(const QList<QDBusMessage>&)> done;
    };
    auto gathered = std::make_shared<Gathered>();
    gathered->replies.resize(calls.size());
    gathered->pending = calls.size();
    gathered->done = std::move(done);
    for (qsizetype i = 0; i < calls.size(); ++i) {
        callAsync(calls[i].bus, calls[i].call, _options.dbusTimeout, this, [gathered, i](const QDBusMessage& reply) {
            gathered->replies[i] = reply;
            if (--gathered->pending == 0) {
                gathered->done(gathered->replies);
            }
        });
    }
}

QFuture<MediaInhibitionStatus> PlatformServiceLinux::checkInhibition() {
    if (X11Desktop* x11 = _x11(); x11 && x11->activeWindowIsForeignFullscreen(QCoreApplication::applicationPid())) {
        return QtFuture::makeReadyFuture(MediaInhibitionStatus::because(fullscreenWindowReason));
    }

    // The places a session keeps idle or screensaver inhibitors, each asked only when it is on the bus and all
    // together; the first in this order that reports one names the reason. Sleep inhibitors (a download, a music
    // player) do not count: the show does not suspend anything.
    struct Source {
        const QString* reason;
        std::size_t slot;
        const char* name;
    };
    QList<BusCall> calls;
    QList<Source> sources;
    if (_sessionServices->mayBePresent(gnomeSessionService)) {
        QDBusMessage gnome =
            QDBusMessage::createMethodCall(gnomeSessionService, QStringLiteral("/org/gnome/SessionManager"),
                                           gnomeSessionService, QStringLiteral("IsInhibited"));
        gnome << gnomeInhibitIdle;
        calls.append({_sessionBus, gnomeSessionService, gnome});
        sources.append({&gnomeSessionInhibitReason, 0, "org.gnome.SessionManager"});
    }
    if (_sessionServices->mayBePresent(kdePolicyService)) {
        QDBusMessage kde = QDBusMessage::createMethodCall(kdePolicyService,
                                                          QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent"),
                                                          kdePolicyService, QStringLiteral("HasInhibition"));
        kde << kdeInhibitScreenSettings;
        calls.append({_sessionBus, kdePolicyService, kde});
        sources.append({&kdePowerManagementInhibitReason, 1, "org.kde.Solid.PowerManagement"});
    }
    if (_systemServices->mayBePresent(logindService)) {
        calls.append({_systemBus, logindService,
                      propertyGet(logindService, QStringLiteral("/org/freedesktop/login1"),
                                  QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("BlockInhibited"))});
        sources.append({&logindInhibitReason, 2, "logind"});
    }
    SettleOnce<MediaInhibitionStatus> settle;
    _askAll(calls, [this, settle, sources](const QList<QDBusMessage>& replies) {
        std::optional<MediaInhibitionStatus> status;
        for (qsizetype i = 0; i < replies.size(); ++i) {
            const QDBusMessage& reply = replies[i];
            const Source& source = sources[i];
            std::optional<bool> inhibited;
            if (source.reason == &logindInhibitReason) {
                // A colon-separated list of what is blocked: "idle" must be one of its words.
                if (const auto value = firstArgument(reply); value && value->typeId() == QMetaType::QString) {
                    inhibited = value->toString().split(u':').contains(QStringLiteral("idle"));
                }
            } else {
                inhibited = boolReply(reply);
            }
            RepeatedFailure& failure = _inhibitFailures[source.slot];
            if (inhibited || isAbsent(reply)) {
                failure.recovers();
                qCDebug(lcInhibit).noquote() << source.name << "says"
                                             << (!inhibited   ? QStringLiteral("nothing (not on this desktop)")
                                                 : *inhibited ? QStringLiteral("idle is inhibited")
                                                              : QStringLiteral("idle is not inhibited"));
            } else if (failure.fails()) {
                qCWarning(lcInhibit).noquote()
                    << "cannot ask" << source.name << "about idle inhibitors, counting none:" << failureOf(reply);
            } else {
                qCDebug(lcInhibit).noquote()
                    << "still cannot ask" << source.name << "about idle inhibitors:" << failureOf(reply);
            }
            if (!status && inhibited.value_or(false)) {
                status = MediaInhibitionStatus::because(*source.reason);
            }
        }
        settle(status.value_or(MediaInhibitionStatus::notInhibited()));
    });
    return settle.future();
}

QFuture<bool> PlatformServiceLinux::lockScreen() {
    if (isSystemLocked()) {
        return QtFuture::makeReadyFuture(true);
    }
    SettleOnce<bool> settle;
    const auto lockThroughScreenSaver = [this, settle](const QString& logindFailure) {
        callAsync(_sessionBus, screenSaverMethod(QStringLiteral("Lock")), _options.dbusTimeout, this,
                  [settle, logindFailure](const QDBusMessage& reply) {
                      const bool locked = reply.type() == QDBusMessage::ReplyMessage;
                      if (!locked) {
                          qCWarning(lcIdle).noquote() << "cannot lock the session: logind:" << logindFailure
                                                      << "; org.freedesktop.ScreenSaver:" << failureOf(reply);
                      }
                      settle(locked);
                  });
    };
    if (!_systemServices->mayBePresent(logindService)) {
        lockThroughScreenSaver(QStringLiteral("not on the system bus"));
        return settle.future();
    }
    callAsync(_systemBus,
              QDBusMessage::createMethodCall(logindService, logindSessionPath, logindSessionInterface,
                                             QStringLiteral("Lock")),
              _options.dbusTimeout, this, [settle, lockThroughScreenSaver](const QDBusMessage& reply) {
                  if (reply.type() == QDBusMessage::ReplyMessage) {
                      settle(true);
                  } else {
                      lockThroughScreenSaver(failureOf(reply));
                  }
              });
    return settle.future();
}

void PlatformServiceLinux::dispose() {
    // Drops the X and Wayland connections; a later call opens new ones, so the service keeps working after disposal.
    _x11Desktop.reset();
    _x11Tried = false;
    _waylandIdle.reset();
    _waylandTried = false;
}

std::unique_ptr<PlatformService> createPlatformService() {
    PlatformServiceLinuxOptions options;
    options.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    return std::make_unique<PlatformServiceLinux>(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), options);
}

} // namespace velanto
