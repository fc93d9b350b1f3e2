// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "IdleInhibitor.h"

#include "idle-inhibit-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <QFile>
#include <QSocketNotifier>
#include <cstring>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace velanto::test {

namespace {

constexpr int side = 64;

} // namespace

struct IdleInhibitor::Connection {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* shell = nullptr;
    zwp_idle_inhibit_manager_v1* manager = nullptr;
    wl_surface* surface = nullptr;
    xdg_surface* shellSurface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    wl_buffer* buffer = nullptr;
    zwp_idle_inhibitor_v1* inhibitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    bool configured = false;

    ~Connection() {
        notifier.reset();
        if (inhibitor) {
            zwp_idle_inhibitor_v1_destroy(inhibitor);
        }
        if (buffer) {
            wl_buffer_destroy(buffer);
        }
        if (toplevel) {
            xdg_toplevel_destroy(toplevel);
        }
        if (shellSurface) {
            xdg_surface_destroy(shellSurface);
        }
        if (surface) {
            wl_surface_destroy(surface);
        }
        if (manager) {
            zwp_idle_inhibit_manager_v1_destroy(manager);
        }
        if (shell) {
            xdg_wm_base_destroy(shell);
        }
        if (shm) {
            wl_shm_destroy(shm);
        }
        if (compositor) {
            wl_compositor_destroy(compositor);
        }
        if (registry) {
            wl_registry_destroy(registry);
        }
        if (display) {
            wl_display_flush(display);
            wl_display_disconnect(display);
        }
    }

    // A grey square in shared memory, so that the window is really shown.
    bool attachBuffer() {
        const int stride = side * 4;
        const int size = stride * side;
        const int fd = memfd_create("velanto-test-inhibitor", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, size) != 0) {
            if (fd >= 0) {
                close(fd);
            }
            return false;
        }
        void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (pixels == MAP_FAILED) {
            close(fd);
            return false;
        }
        std::memset(pixels, 0x80, size);
        munmap(pixels, size);
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
        buffer = wl_shm_pool_create_buffer(pool, 0, side, side, stride, WL_SHM_FORMAT_XRGB8888);
        wl_shm_pool_destroy(pool);
        close(fd);
        wl_surface_attach(surface, buffer, 0, 0);
        wl_surface_damage(surface, 0, 0, side, side);
        wl_surface_commit(surface);
        return true;
    }
};

namespace {

const wl_registry_listener registryListener{
    [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
        auto* c = static_cast<IdleInhibitor::Connection*>(data);
        if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
            c->compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
        } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
            c->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
            c->shell = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        } else if (std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0) {
            c->manager = static_cast<zwp_idle_inhibit_manager_v1*>(
                wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1));
        }
    },
    [](void*, wl_registry*, uint32_t) {}};

const xdg_wm_base_listener shellListener{
    [](void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }};

const xdg_surface_listener shellSurfaceListener{[](void* data, xdg_surface* surface, uint32_t serial) {
    xdg_surface_ack_configure(surface, serial);
    static_cast<IdleInhibitor::Connection*>(data)->configured = true;
}};

const xdg_toplevel_listener toplevelListener{
    [](void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {},
    [](void*, xdg_toplevel*) {},
};

} // namespace

std::unique_ptr<IdleInhibitor> IdleInhibitor::show(const QString& socketPath, QString* error) {
    auto c = std::make_unique<Connection>();
    c->display = wl_display_connect(QFile::encodeName(socketPath).constData());
    if (!c->display) {
        *error = QStringLiteral("cannot connect to %1").arg(socketPath);
        return nullptr;
    }
    c->registry = wl_display_get_registry(c->display);
    wl_registry_add_listener(c->registry, &registryListener, c.get());
    wl_display_roundtrip(c->display);
    if (!c->compositor || !c->shm || !c->shell || !c->manager) {
        *error = QStringLiteral("the compositor lacks wl_compositor, wl_shm, xdg_wm_base or the idle inhibit manager");
        return nullptr;
    }
    xdg_wm_base_add_listener(c->shell, &shellListener, nullptr);
    c->surface = wl_compositor_create_surface(c->compositor);
    c->shellSurface = xdg_wm_base_get_xdg_surface(c->shell, c->surface);
    xdg_surface_add_listener(c->shellSurface, &shellSurfaceListener, c.get());
    c->toplevel = xdg_surface_get_toplevel(c->shellSurface);
    xdg_toplevel_add_listener(c->toplevel, &toplevelListener, nullptr);
    xdg_toplevel_set_title(c->toplevel, "velanto test inhibitor");
    wl_surface_commit(c->surface);
    while (!c->configured) {
        if (wl_display_dispatch(c->display) < 0) {
            *error = QStringLiteral("the compositor hung up before showing the window");
            return nullptr;
        }
    }
    if (!c->attachBuffer()) {
        *error = QStringLiteral("no shared memory for the window");
        return nullptr;
    }
    wl_display_roundtrip(c->display);
    // Pings and configures keep coming while the window lives.
    c->notifier = std::make_unique<QSocketNotifier>(wl_display_get_fd(c->display), QSocketNotifier::Read);
    Connection* raw = c.get();
    QObject::connect(c->notifier.get(), &QSocketNotifier::activated, [raw] {
        // A round trip of our own may have read the events already; dispatching then would block.
        pollfd ready{wl_display_get_fd(raw->display), POLLIN, 0};
        const int result =
            ::poll(&ready, 1, 0) > 0 ? wl_display_dispatch(raw->display) : wl_display_dispatch_pending(raw->display);
        if (result < 0) {
            raw->notifier->setEnabled(false);
        }
        wl_display_flush(raw->display);
    });
    std::unique_ptr<IdleInhibitor> inhibitor(new IdleInhibitor(std::move(c)));
    if (!inhibitor->inhibit()) {
        *error = QStringLiteral("the inhibitor was not accepted");
        return nullptr;
    }
    return inhibitor;
}

IdleInhibitor::IdleInhibitor(std::unique_ptr<Connection> connection) : _c(std::move(connection)) {}

IdleInhibitor::~IdleInhibitor() = default;

bool IdleInhibitor::inhibit() {
    if (!_c->inhibitor) {
        _c->inhibitor = zwp_idle_inhibit_manager_v1_create_inhibitor(_c->manager, _c->surface);
        wl_surface_commit(_c->surface);
    }
    return wl_display_roundtrip(_c->display) >= 0;
}

void IdleInhibitor::release() {
    if (_c->inhibitor) {
        zwp_idle_inhibitor_v1_destroy(_c->inhibitor);
        _c->inhibitor = nullptr;
        wl_surface_commit(_c->surface);
        wl_display_roundtrip(_c->display);
    }
}

} // namespace velanto::test
