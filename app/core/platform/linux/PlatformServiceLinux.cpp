// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/linux/PlatformServiceLinux.h"

#include "core/diagnostics/Logging.h"
#include "core/platform/AsyncResult.h"
#include "core/platform/linux/WaylandIdleSource.h"
#include "core/platform/linux/X11Desktop.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <array>
#include <functional>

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
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// GNOME session manager: the inhibit flag for "idle" (marking the session idle); 4 would be suspend.
constexpr uint gnomeInhibitIdle = 8;
// KDE's power management policy agent: the ChangeScreenSettings policy, which org.freedesktop.ScreenSaver.Inhibit
// takes on KDE (dimming, blanking, the screensaver); 1 (InterruptSession) is suspend.
constexpr uint kdeInhibitScreenSettings = 4;

using ReplyHandler = std::function<void(const QDBusMessage&)>;

// The reply, or an error message once `timeout` passed, goes to `done` on the context's thread. If the context
// dies first the handler never runs and the pending promise is cancelled by its destructor.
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
    : _systemBus(std::move(systemBus)), _sessionBus(std::move(sessionBus)), _options(std::move(options)) {}

PlatformServiceLinux::~PlatformServiceLinux() = default;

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
        _waylandIdle =
            WaylandIdleSource::connect(_options.idleNotificationTimeout, _options.dbusTimeout, _options.waylandDisplay);
    }
    return _waylandIdle.get();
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
    SettleOnce<IdleDuration> settle;
    const auto timeout = _options.dbusTimeout;
    auto askScreenSaver = [this, settle, timeout, localFailure](const QString& mutterFailure) {
        callAsync(_sessionBus, screenSaverMethod(QStringLiteral("GetSessionIdleTime")), timeout, this,
                  [this, settle, localFailure, mutterFailure](const QDBusMessage& reply) {
                      if (const auto ms = unsignedReply(reply)) {
                          _idleFailure.recovers();
                          settle(IdleDuration(std::chrono::milliseconds(*ms)));
                          return;
                      }
                      const QString why =
                          QStringLiteral("%1; org.gnome.Mutter.IdleMonitor: %2; org.freedesktop.ScreenSaver: %3")
                              .arg(localFailure, mutterFailure, failureOf(reply));
                      if (_idleFailure.fails()) {
                          qCWarning(lcIdle).noquote()
                              << "no idle time from this desktop, so the show cannot start by itself:" << why;
                      } else {
                          qCDebug(lcIdle).noquote() << "still no idle time:" << why;
                      }
                      settle(std::nullopt);
                  });
    };
    callAsync(_sessionBus,
              QDBusMessage::createMethodCall(
                  QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                  QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")),
              timeout, this, [this, settle, askScreenSaver](const QDBusMessage& reply) {
                  if (const auto ms = unsignedReply(reply)) {
                      _idleFailure.recovers();
                      settle(std::chrono::milliseconds(*ms));
                  } else {
                      askScreenSaver(failureOf(reply));
                  }
              });
    return settle.future();
}

QFuture<MediaInhibitionStatus> PlatformServiceLinux::checkInhibition() {
    if (X11Desktop* x11 = _x11(); x11 && x11->activeWindowIsForeignFullscreen(QCoreApplication::applicationPid())) {
        return QtFuture::makeReadyFuture(MediaInhibitionStatus::because(fullscreenWindowReason));
    }

    // The three places a session keeps idle or screensaver inhibitors are asked together; the first in this
    // order that reports one names the reason. Sleep inhibitors (a download, a music player) do not count: the
    // show does not suspend anything. org.freedesktop.PowerManagement's HasInhibit answers for those only.
    struct Answers {
        int pending = 3;
        std::array<bool, 3> inhibited{};
    };
    auto answers = std::make_shared<Answers>();
    SettleOnce<MediaInhibitionStatus> settle;
    static const std::array<const char*, 3> sources{"org.gnome.SessionManager", "org.kde.Solid.PowerManagement",
                                                    "logind"};
    auto record = [this, answers, settle](int slot, std::optional<bool> inhibited, const QDBusMessage& reply) {
        const auto index = static_cast<std::size_t>(slot);
        if (inhibited || isAbsent(reply)) {
            _inhibitFailures[index].recovers();
            qCDebug(lcInhibit).noquote() << sources[index] << "says"
                                         << (!inhibited   ? QStringLiteral("nothing (not on this desktop)")
                                             : *inhibited ? QStringLiteral("idle is inhibited")
                                                          : QStringLiteral("idle is not inhibited"));
        } else if (_inhibitFailures[index].fails()) {
            qCWarning(lcInhibit).noquote()
                << "cannot ask" << sources[index] << "about idle inhibitors, counting none:" << failureOf(reply);
        } else {
            qCDebug(lcInhibit).noquote() << "still cannot ask" << sources[index]
                                         << "about idle inhibitors:" << failureOf(reply);
        }
        answers->inhibited[index] = inhibited.value_or(false);
        if (--answers->pending > 0) {
            return;
        }
        static const std::array<const QString*, 3> reasons{&gnomeSessionInhibitReason, &kdePowerManagementInhibitReason,
                                                           &logindInhibitReason};
        for (std::size_t i = 0; i < reasons.size(); ++i) {
            if (answers->inhibited[i]) {
                settle(MediaInhibitionStatus::because(*reasons[i]));
                return;
            }
        }
        settle(MediaInhibitionStatus::notInhibited());
    };

    QDBusMessage gnome = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
        QStringLiteral("org.gnome.SessionManager"), QStringLiteral("IsInhibited"));
    gnome << gnomeInhibitIdle;
    callAsync(_sessionBus, gnome, _options.dbusTimeout, this,
              [record](const QDBusMessage& reply) { record(0, boolReply(reply), reply); });

    QDBusMessage kde = QDBusMessage::createMethodCall(QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
                                                      QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent"),
                                                      QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
                                                      QStringLiteral("HasInhibition"));
    kde << kdeInhibitScreenSettings;
    callAsync(_sessionBus, kde, _options.dbusTimeout, this,
              [record](const QDBusMessage& reply) { record(1, boolReply(reply), reply); });

    callAsync(_systemBus,
              propertyGet(logindService, QStringLiteral("/org/freedesktop/login1"),
                          QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("BlockInhibited")),
              _options.dbusTimeout, this, [record](const QDBusMessage& reply) {
                  const auto value = firstArgument(reply);
                  std::optional<bool> idle;
                  if (value && value->typeId() == QMetaType::QString) {
                      idle = value->toString().split(u':').contains(QStringLiteral("idle"));
                  }
                  record(2, idle, reply);
              });
    return settle.future();
}

QFuture<bool> PlatformServiceLinux::isSystemLocked() {
    SettleOnce<bool> settle;
    const auto timeout = _options.dbusTimeout;
    callAsync(
        _systemBus, propertyGet(logindService, logindSessionPath, logindSessionInterface, QStringLiteral("LockedHint")),
        timeout, this, [this, settle, timeout](const QDBusMessage& reply) {
            const std::optional<bool> hint = boolReply(reply);
            if (hint.value_or(false)) {
                _lockFailure.recovers();
                settle(true);
                return;
            }
            const QString logindFailure = hint ? QString() : failureOf(reply);
            // Lockers that do not report to logind still answer as the screensaver.
            callAsync(_sessionBus, screenSaverMethod(QStringLiteral("GetActive")), timeout, this,
                      [this, settle, logindFailure](const QDBusMessage& active) {
                          const std::optional<bool> running = boolReply(active);
                          if (running || logindFailure.isEmpty()) {
                              _lockFailure.recovers();
                              settle(running.value_or(false));
                              return;
                          }
                          const QString why = QStringLiteral("logind: %1; org.freedesktop.ScreenSaver: %2")
                                                  .arg(logindFailure, failureOf(active));
                          if (_lockFailure.fails()) {
                              qCWarning(lcIdle).noquote()
                                  << "cannot tell whether the session is locked, counting it unlocked:" << why;
                          } else {
                              qCDebug(lcIdle).noquote() << "still cannot tell whether the session is locked:" << why;
                          }
                          settle(false);
                      });
        });
    return settle.future();
}

QFuture<bool> PlatformServiceLinux::lockScreen() {
    SettleOnce<bool> settle;
    const auto timeout = _options.dbusTimeout;
    auto lockThroughScreenSaver = [this, settle, timeout](const QString& logindFailure) {
        callAsync(_sessionBus, screenSaverMethod(QStringLiteral("Lock")), timeout, this,
                  [settle, logindFailure](const QDBusMessage& reply) {
                      const bool locked = reply.type() == QDBusMessage::ReplyMessage;
                      if (!locked) {
                          qCWarning(lcIdle).noquote() << "cannot lock the session: logind:" << logindFailure
                                                      << "; org.freedesktop.ScreenSaver:" << failureOf(reply);
                      }
                      settle(locked);
                  });
    };
    auto lockThroughLogind = [this, settle, timeout, lockThroughScreenSaver] {
        callAsync(_systemBus,
                  QDBusMessage::createMethodCall(logindService, logindSessionPath, logindSessionInterface,
                                                 QStringLiteral("Lock")),
                  timeout, this, [settle, lockThroughScreenSaver](const QDBusMessage& reply) {
                      if (reply.type() == QDBusMessage::ReplyMessage) {
                          settle(true);
                      } else {
                          lockThroughScreenSaver(failureOf(reply));
                      }
                  });
    };
    whenFinished(isSystemLocked(), this, [settle, lockThroughLogind](std::optional<bool> locked) {
        if (locked.value_or(false)) {
            settle(true);
        } else {
            lockThroughLogind();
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
