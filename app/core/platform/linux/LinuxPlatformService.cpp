// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/linux/LinuxPlatformService.h"

#include "core/platform/AsyncResult.h"
#include "core/platform/linux/X11Desktop.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <array>
#include <functional>

namespace velanto {

const QString LinuxPlatformService::fullscreenWindowReason =
    QStringLiteral("Fullscreen window of another application is active");
const QString LinuxPlatformService::gnomeSessionInhibitReason =
    QStringLiteral("Idle inhibited through org.gnome.SessionManager");
const QString LinuxPlatformService::kdePowerManagementInhibitReason =
    QStringLiteral("Screen idleness inhibited through org.kde.Solid.PowerManagement");
const QString LinuxPlatformService::logindInhibitReason = QStringLiteral("Idle inhibited through logind");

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

} // namespace

LinuxPlatformService::LinuxPlatformService(QDBusConnection systemBus, QDBusConnection sessionBus,
                                           LinuxPlatformOptions options)
    : _systemBus(std::move(systemBus)), _sessionBus(std::move(sessionBus)), _options(std::move(options)) {}

LinuxPlatformService::~LinuxPlatformService() = default;

X11Desktop* LinuxPlatformService::_x11() {
    if (!_x11Tried && _options.useX11) {
        _x11Tried = true;
        _x11Desktop = X11Desktop::open(_options.x11Display);
    }
    return _x11Desktop.get();
}

QFuture<IdleDuration> LinuxPlatformService::getIdleDuration() {
    if (!_options.waylandSession) {
        if (X11Desktop* x11 = _x11()) {
            if (auto idle = x11->idleTime()) {
                return QtFuture::makeReadyFuture<IdleDuration>(*idle);
            }
        }
    }
    SettleOnce<IdleDuration> settle;
    const auto timeout = _options.dbusTimeout;
    auto askScreenSaver = [this, settle, timeout] {
        callAsync(_sessionBus, screenSaverMethod(QStringLiteral("GetSessionIdleTime")), timeout, this,
                  [settle](const QDBusMessage& reply) {
                      const auto ms = unsignedReply(reply);
                      settle(ms ? IdleDuration(std::chrono::milliseconds(*ms)) : std::nullopt);
                  });
    };
    callAsync(_sessionBus,
              QDBusMessage::createMethodCall(
                  QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                  QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")),
              timeout, this, [settle, askScreenSaver](const QDBusMessage& reply) {
                  if (const auto ms = unsignedReply(reply)) {
                      settle(std::chrono::milliseconds(*ms));
                  } else {
                      askScreenSaver();
                  }
              });
    return settle.future();
}

QFuture<MediaInhibitionStatus> LinuxPlatformService::checkInhibition() {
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
    auto record = [answers, settle](int slot, bool inhibited) {
        answers->inhibited[static_cast<std::size_t>(slot)] = inhibited;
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
              [record](const QDBusMessage& reply) { record(0, boolReply(reply).value_or(false)); });

    QDBusMessage kde = QDBusMessage::createMethodCall(QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
                                                      QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent"),
                                                      QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
                                                      QStringLiteral("HasInhibition"));
    kde << kdeInhibitScreenSettings;
    callAsync(_sessionBus, kde, _options.dbusTimeout, this,
              [record](const QDBusMessage& reply) { record(1, boolReply(reply).value_or(false)); });

    callAsync(_systemBus,
              propertyGet(logindService, QStringLiteral("/org/freedesktop/login1"),
                          QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("BlockInhibited")),
              _options.dbusTimeout, this, [record](const QDBusMessage& reply) {
                  const auto value = firstArgument(reply);
                  const bool idle = value && value->typeId() == QMetaType::QString &&
                                    value->toString().split(u':').contains(QStringLiteral("idle"));
                  record(2, idle);
              });
    return settle.future();
}

QFuture<bool> LinuxPlatformService::isSystemLocked() {
    SettleOnce<bool> settle;
    const auto timeout = _options.dbusTimeout;
    callAsync(_systemBus,
              propertyGet(logindService, logindSessionPath, logindSessionInterface, QStringLiteral("LockedHint")),
              timeout, this, [this, settle, timeout](const QDBusMessage& reply) {
                  if (boolReply(reply).value_or(false)) {
                      settle(true);
                      return;
                  }
                  // Lockers that do not report to logind still answer as the screensaver.
                  callAsync(_sessionBus, screenSaverMethod(QStringLiteral("GetActive")), timeout, this,
                            [settle](const QDBusMessage& active) { settle(boolReply(active).value_or(false)); });
              });
    return settle.future();
}

QFuture<bool> LinuxPlatformService::lockScreen() {
    SettleOnce<bool> settle;
    const auto timeout = _options.dbusTimeout;
    auto lockThroughScreenSaver = [this, settle, timeout] {
        callAsync(_sessionBus, screenSaverMethod(QStringLiteral("Lock")), timeout, this,
                  [settle](const QDBusMessage& reply) { settle(reply.type() == QDBusMessage::ReplyMessage); });
    };
    auto lockThroughLogind = [this, settle, timeout, lockThroughScreenSaver] {
        callAsync(_systemBus,
                  QDBusMessage::createMethodCall(logindService, logindSessionPath, logindSessionInterface,
                                                 QStringLiteral("Lock")),
                  timeout, this, [settle, lockThroughScreenSaver](const QDBusMessage& reply) {
                      if (reply.type() == QDBusMessage::ReplyMessage) {
                          settle(true);
                      } else {
                          lockThroughScreenSaver();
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

void LinuxPlatformService::dispose() {
    // Drops the X connection; a later call opens a new one, so the service keeps working after disposal.
    _x11Desktop.reset();
    _x11Tried = false;
}

std::unique_ptr<PlatformService> createPlatformService() {
    LinuxPlatformOptions options;
    options.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    return std::make_unique<LinuxPlatformService>(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), options);
}

} // namespace velanto
