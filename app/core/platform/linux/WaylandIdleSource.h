// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_callback;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;
struct wl_registry_listener;
struct wl_callback_listener;
struct ext_idle_notification_v1_listener;
struct org_kde_kwin_idle_timeout_listener;
class QSocketNotifier;

namespace velanto {

// Idle time from the compositor, on a Wayland connection of its own (Qt's may not even be Wayland, and is not
// ours to read), driven from the event loop. It holds one idle notification: while the notification is idle, the
// idle time is the timeout plus the time since it fired; any activity makes it zero again. Compositors hold the
// notification back while an idle inhibitor (a video player, a presentation) is active, so inhibition needs no
// separate question here, provided the timeout is the user's own threshold: a notification already sent is not
// taken back when an inhibitor arrives later.
class WaylandIdleSource : public QObject {
    Q_OBJECT
public:
    enum class Protocol { none, extIdleNotify, kdeIdle };

    // Connects to `display` (a socket name or path; empty: $WAYLAND_DISPLAY). Null when no compositor accepts
    // the connection. `answerTimeout` bounds the wait for the compositor's list of globals.
    static std::unique_ptr<WaylandIdleSource> connect(std::chrono::milliseconds notificationTimeout,
                                                      std::chrono::milliseconds answerTimeout,
                                                      const QByteArray& display = {});
    ~WaylandIdleSource() override;

    // True once the compositor has listed its globals, or the connection failed or took too long.
    bool isReady() const { return _ready; }
    // Runs `ready` on the context's thread once isReady(); always queued, never before the caller returns.
    void whenReady(QObject* context, std::function<void()> ready);
    Protocol protocol() const { return _protocol; }
    // nullopt when the compositor offers neither protocol or the connection broke.
    std::optional<std::chrono::milliseconds> idleTime() const;

    static const char* protocolName(Protocol protocol);

    // Asks the compositor anew for a notification after `timeout` of stillness; until it comes the seat counts
    // as active.
    void setNotificationTimeout(std::chrono::milliseconds timeout);

signals:
    void idleChanged(bool idle);

private:
    WaylandIdleSource(wl_display* display, std::chrono::milliseconds notificationTimeout);

    void _start(std::chrono::milliseconds answerTimeout);
    void _onGlobal(wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    void _onGlobalsListed();
    // Asks for the notification with the current timeout.
    void _arm();
    void _onIdle();
    void _onResumed();
    void _dispatch();
    void _finishWaiting();
    void _fail(const char* why);
    void _release();

    static const ::wl_registry_listener registryListener;
    static const ::wl_callback_listener syncListener;
    static const ::ext_idle_notification_v1_listener extListener;
    static const ::org_kde_kwin_idle_timeout_listener kdeListener;

    wl_display* _display = nullptr;
    wl_registry* _registry = nullptr;
    wl_callback* _sync = nullptr;
    wl_seat* _seat = nullptr;
    ext_idle_notifier_v1* _extNotifier = nullptr;
    ext_idle_notification_v1* _extNotification = nullptr;
    org_kde_kwin_idle* _kdeIdle = nullptr;
    org_kde_kwin_idle_timeout* _kdeTimeout = nullptr;
    QSocketNotifier* _notifier = nullptr;
    QTimer _answerTimer;

    std::chrono::milliseconds _notificationTimeout;
    Protocol _protocol = Protocol::none;
    bool _ready = false;
    bool _idle = false;
    QElapsedTimer _idleSince;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> _waiting;
};

} // namespace velanto
