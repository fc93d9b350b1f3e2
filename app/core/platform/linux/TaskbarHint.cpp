// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/WindowFlags.h"

#include <QGuiApplication>
#include <QList>

// After the Qt headers: Xlib defines macros such as None and Bool.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace velanto {

// A tool window has no taskbar button on every desktop; on X11 that takes the EWMH skip hints as well.
void setShownInTaskbar(QWidget* window, bool shown) {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    ::Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return;
    }
    window->winId();
    const QWindow* handle = window->windowHandle();
    if (!handle) {
        return;
    }
    const auto id = static_cast<::Window>(handle->winId());
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom hints[] = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                          XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};

    if (window->isVisible()) {
        // A mapped window asks the window manager, which owns the property from then on.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = id;
        event.xclient.message_type = state;
        event.xclient.format = 32;
        event.xclient.data.l[0] = shown ? 0 : 1; // remove : add
        event.xclient.data.l[1] = static_cast<long>(hints[0]);
        event.xclient.data.l[2] = static_cast<long>(hints[1]);
        event.xclient.data.l[3] = 1; // from an application
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
    } else {
        // An unmapped window carries the property itself; Qt keeps atoms it does not manage when it maps.
        QList<Atom> atoms;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, id, state, 0, 1024, False, XA_ATOM, &type, &format, &count, &after, &data) ==
                Success &&
            data) {
            if (format == 32) {
                const auto* values = reinterpret_cast<const Atom*>(data);
                for (unsigned long i = 0; i < count; ++i) {
                    atoms.append(values[i]);
                }
            }
            XFree(data);
        }
        for (const Atom hint : hints) {
            atoms.removeAll(hint);
            if (!shown) {
                atoms.append(hint);
            }
        }
        XChangeProperty(display, id, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(atoms.constData()), static_cast<int>(atoms.size()));
    }
    XFlush(display);
}

} // namespace velanto
