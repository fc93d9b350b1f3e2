// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "linux/WaylandDecorations.h"

#include <cstring>
#include <wayland-client.h>

namespace velanto {

namespace {

constexpr char disableVariable[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

void onGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void onGlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener{onGlobal, onGlobalRemoved};

// Whether the compositor Qt will connect to draws title bars for its clients. One round trip on a connection of
// our own, closed again before Qt opens its own.
bool compositorDrawsTitleBars() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    if (wl_registry* registry = wl_display_get_registry(display)) {
        wl_registry_add_listener(registry, &registryListener, &offered);
        if (wl_display_roundtrip(display) < 0)
            offered = false;
        wl_registry_destroy(registry);
    }
    wl_display_disconnect(display);
    return offered;
}

} // namespace

bool leaveTitleBarsToTheCompositor(const QStringList& arguments) {
    if (qEnvironmentVariableIsSet(disableVariable))
        return false;
    // Only Qt's Wayland platform reads the variable; on X11 there is nothing to ask.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("wayland"))
        return false;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && platform.isEmpty())
        return false;
    if (!arguments.contains(QStringLiteral("--display-secondary")) && !compositorDrawsTitleBars())
        return false;
    qputenv(disableVariable, "1");
    return true;
}

} // namespace velanto
