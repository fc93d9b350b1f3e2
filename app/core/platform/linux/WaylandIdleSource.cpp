// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/linux/WaylandIdleSource.h"

#include "core/diagnostics/Logging.h"
#include "ext-idle-notify-v1-client-protocol.h"
#include "kde-idle-client-protocol.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <wayland-client.h>

namespace velanto {

const wl_registry_listener WaylandIdleSource::registryListener = {
    [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
        static_cast<WaylandIdleSource*>(data)->_onGlobal(registry, name, interface, version);
    },
    [](void*, wl_registry*, uint32_t) {},
};

const wl_callback_listener WaylandIdleSource::syncListener = {
    [](void* data, wl_callback*, uint32_t) { static_cast<WaylandIdleSource*>(data)->_onGlobalsListed(); },
};

const ext_idle_notification_v1_listener WaylandIdleSource::extListener = {
    [](void* data, ext_idle_notification_v1*) { static_cast<WaylandIdleSource*>(data)->_onIdle(); },
    [](void* data, ext_idle_notification_v1*) { static_cast<WaylandIdleSource*>(data)->_onResumed(); },
};

const org_kde_kwin_idle_timeout_listener WaylandIdleSource::kdeListener = {
    [](void* data, org_kde_kwin_idle_timeout*) { static_cast<WaylandIdleSource*>(data)->_onIdle(); },
    [](void* data, org_kde_kwin_idle_timeout*) { static_cast<WaylandIdleSource*>(data)->_onResumed(); },
};

std::unique_ptr<WaylandIdleSource> WaylandIdleSource::connect(std::chrono::milliseconds notificationTimeout,
                                                              std::chrono::milliseconds answerTimeout,
                                                              const QByteArray& display) {
    const QByteArray name = display.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : display;
    // libwayland would take a WAYLAND_SOCKET handed to this process whatever name it is given; that socket
    // belongs to Qt's own connection.
    if (name.isEmpty() || qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        qCDebug(lcWayland) << "No Wayland display to ask for idle time";
        return nullptr;
    }
    wl_display* connection = wl_display_connect(name.constData());
    if (!connection) {
        qCWarning(lcWayland) << "Cannot connect to the Wayland display" << name << "for idle time:" << strerror(errno);
        return nullptr;
    }
    std::unique_ptr<WaylandIdleSource> source(new WaylandIdleSource(connection, notificationTimeout));
    source->_start(answerTimeout);
    return source;
}

WaylandIdleSource::WaylandIdleSource(wl_display* display, std::chrono::milliseconds notificationTimeout)
    : _display(display), _notificationTimeout(notificationTimeout) {}

WaylandIdleSource::~WaylandIdleSource() {
    _release();
}

const char* WaylandIdleSource::protocolName(Protocol protocol) {
    switch (protocol) {
    case Protocol::extIdleNotify:
        return "ext-idle-notify-v1";
    case Protocol::kdeIdle:
        return "org_kde_kwin_idle";
    case Protocol::none:
        break;
    }
    return "none";
}

void WaylandIdleSource::_start(std::chrono::milliseconds answerTimeout) {
    _registry = wl_display_get_registry(_display);
    wl_registry_add_listener(_registry, &registryListener, this);
    // The answer to a sync request arrives after every global the compositor had to announce.
    _sync = wl_display_sync(_display);
    wl_callback_add_listener(_sync, &syncListener, this);
    _notifier = new QSocketNotifier(wl_display_get_fd(_display), QSocketNotifier::Read, this);
    QObject::connect(_notifier, &QSocketNotifier::activated, this, &WaylandIdleSource::_dispatch);
    if (wl_display_flush(_display) < 0 && errno != EAGAIN) {
        _fail("the request could not be sent");
        return;
    }
    _answerTimer.setSingleShot(true);
    QObject::connect(&_answerTimer, &QTimer::timeout, this, [this] { _fail("the compositor did not answer in time"); });
    _answerTimer.start(answerTimeout);
}

void WaylandIdleSource::_onGlobal(wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    if (!_seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        _seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (!_extNotifier && std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0) {
        _extNotifier =
            static_cast<ext_idle_notifier_v1*>(wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    } else if (!_kdeIdle && std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0) {
        _kdeIdle = static_cast<org_kde_kwin_idle*>(wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
    }
}

void WaylandIdleSource::_onGlobalsListed() {
    wl_callback_destroy(_sync);
    _sync = nullptr;
    _arm();
    qCDebug(lcWayland) << "Idle notifications through" << protocolName(_protocol) << "with a timeout of"
                       << _notificationTimeout.count() << "ms";
    _finishWaiting();
}

void WaylandIdleSource::_arm() {
    const auto timeout = static_cast<uint32_t>(_notificationTimeout.count());
    if (_seat && _extNotifier) {
        _extNotification = ext_idle_notifier_v1_get_idle_notification(_extNotifier, timeout, _seat);
        ext_idle_notification_v1_add_listener(_extNotification, &extListener, this);
        _protocol = Protocol::extIdleNotify;
    } else if (_seat && _kdeIdle) {
        _kdeTimeout = org_kde_kwin_idle_get_idle_timeout(_kdeIdle, _seat, timeout);
        org_kde_kwin_idle_timeout_add_listener(_kdeTimeout, &kdeListener, this);
        _protocol = Protocol::kdeIdle;
    }
    wl_display_flush(_display);
}

void WaylandIdleSource::setNotificationTimeout(std::chrono::milliseconds timeout) {
    if (timeout == _notificationTimeout) {
        return;
    }
    _notificationTimeout = timeout;
    // Before the globals are listed the first notification takes the new timeout anyway.
    if (!_display || _protocol == Protocol::none) {
        return;
    }
    if (_extNotification) {
        ext_idle_notification_v1_destroy(_extNotification);
        _extNotification = nullptr;
    }
    if (_kdeTimeout) {
        org_kde_kwin_idle_timeout_release(_kdeTimeout);
        _kdeTimeout = nullptr;
    }
    const bool wasIdle = std::exchange(_idle, false);
    _arm();
    qCDebug(lcWayland) << "Idle notifications now after" << _notificationTimeout.count() << "ms";
    if (wasIdle) {
        emit idleChanged(false);
    }
}

void WaylandIdleSource::_onIdle() {
    if (!_idle) {
        _idle = true;
        _idleSince.start();
        qCDebug(lcWayland) << "Compositor reports the seat idle";
        emit idleChanged(true);
    }
}

void WaylandIdleSource::_onResumed() {
    if (_idle) {
        _idle = false;
        qCDebug(lcWayland) << "Compositor reports activity";
        emit idleChanged(false);
    }
}

std::optional<std::chrono::milliseconds> WaylandIdleSource::idleTime() const {
    if (!_display || _protocol == Protocol::none) {
        return std::nullopt;
    }
    if (!_idle) {
        return std::chrono::milliseconds(0);
    }
    return _notificationTimeout + std::chrono::milliseconds(_idleSince.elapsed());
}

void WaylandIdleSource::whenReady(QObject* context, std::function<void()> ready) {
    if (_ready) {
        QMetaObject::invokeMethod(context, std::move(ready), Qt::QueuedConnection);
        return;
    }
    _waiting.append({context, std::move(ready)});
}

void WaylandIdleSource::_finishWaiting() {
    _ready = true;
    _answerTimer.stop();
    const auto waiting = std::exchange(_waiting, {});
    for (const auto& [context, ready] : waiting) {
        if (context) {
            QMetaObject::invokeMethod(context, ready, Qt::QueuedConnection);
        }
    }
}

void WaylandIdleSource::_dispatch() {
    // The notifier only fires when there is something to read, so the read does not block; a hang-up or a
    // protocol error shows as a failed dispatch.
    if (wl_display_dispatch(_display) < 0) {
        _fail(std::strerror(wl_display_get_error(_display)));
        return;
    }
    wl_display_flush(_display);
}

void WaylandIdleSource::_fail(const char* why) {
    qCWarning(lcWayland) << "Wayland idle source given up:" << why;
    _release();
    _finishWaiting();
}

void WaylandIdleSource::_release() {
    _protocol = Protocol::none;
    _idle = false;
    if (_notifier) {
        // May run inside the notifier's own signal.
        _notifier->setEnabled(false);
        _notifier->deleteLater();
        _notifier = nullptr;
    }
    if (!_display) {
        return;
    }
    if (_extNotification) {
        ext_idle_notification_v1_destroy(_extNotification);
    }
    if (_extNotifier) {
        ext_idle_notifier_v1_destroy(_extNotifier);
    }
    if (_kdeTimeout) {
        org_kde_kwin_idle_timeout_release(_kdeTimeout);
    }
    if (_kdeIdle) {
        org_kde_kwin_idle_destroy(_kdeIdle);
    }
    if (_seat) {
        wl_seat_destroy(_seat);
    }
    if (_sync) {
        wl_callback_destroy(_sync);
    }
    if (_registry) {
        wl_registry_destroy(_registry);
    }
    wl_display_disconnect(_display);
    _display = nullptr;
    _extNotification = nullptr;
    _extNotifier = nullptr;
    _kdeTimeout = nullptr;
    _kdeIdle = nullptr;
    _seat = nullptr;
    _sync = nullptr;
    _registry = nullptr;
}

} // namespace velanto
