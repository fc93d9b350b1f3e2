// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

// Reads windows back from the X server the test runs on, independently of the toolkit that made them.
// Include it after every Qt header: Xlib defines macros such as None and Bool.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <functional>

namespace velanto::test {

class X11WindowProbe {
public:
    X11WindowProbe() : _display(XOpenDisplay(nullptr)) {
        // Windows come and go while we look; a vanished window is not a reason to end the test.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    }
    ~X11WindowProbe() {
        if (_display) {
            XCloseDisplay(_display);
        }
    }
    X11WindowProbe(const X11WindowProbe&) = delete;
    X11WindowProbe& operator=(const X11WindowProbe&) = delete;

    bool isOpen() const { return _display != nullptr; }
    ::Display* display() const { return _display; }
    Window root() const { return DefaultRootWindow(_display); }
    Atom atom(const char* name) const { return XInternAtom(_display, name, False); }

    // Every window below the root whose WM_NAME is `title` and, when pid > 0, whose _NET_WM_PID is pid.
    QList<Window> windowsTitled(const QByteArray& title, qint64 pid = 0) const {
        QList<Window> found;
        walk(root(), [&](Window w) {
            char* name = nullptr;
            if (XFetchName(_display, w, &name) && name) {
                if (title == name && (pid <= 0 || cardinal(w, "_NET_WM_PID") == pid)) {
                    found.append(w);
                }
                XFree(name);
            }
        });
        return found;
    }

    bool isViewable(Window w) const {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(_display, w, &attributes) && attributes.map_state == IsViewable;
    }

    // The window's area in root coordinates (without the frame a window manager adds).
    QRect rootGeometry(Window w) const {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(_display, w, &attributes)) {
            return {};
        }
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(_display, w, root(), 0, 0, &x, &y, &child);
        return QRect(x, y, attributes.width, attributes.height);
    }

    QList<Atom> atoms(Window w, const char* property) const {
        QList<Atom> result;
        const auto values = longs(w, property, XA_ATOM);
        for (long v : values) {
            result.append(static_cast<Atom>(v));
        }
        return result;
    }
    bool hasAtom(Window w, const char* property, const char* value) const {
        return atoms(w, property).contains(atom(value));
    }

    long cardinal(Window w, const char* property) const {
        const auto values = longs(w, property, XA_CARDINAL);
        return values.isEmpty() ? -1 : values.first();
    }

    Window activeWindow() const {
        const auto values = longs(root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        return values.isEmpty() ? 0 : static_cast<Window>(values.first());
    }

    // Motif hints: does the window ask for no decorations at all?
    bool undecorated(Window w) const {
        const Atom hints = atom("_MOTIF_WM_HINTS");
        const auto values = longs(w, "_MOTIF_WM_HINTS", hints);
        // flags bit 1: decorations field valid; decorations 0: none.
        return values.size() >= 3 && (values[0] & 2) && values[2] == 0;
    }

    // Asks the window to close as a window manager's close button does.
    void requestClose(Window w) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = atom("WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(_display, w, False, NoEventMask, &event);
        XFlush(_display);
    }

    void sync() const { XSync(_display, False); }

private:
    void walk(Window w, const std::function<void(Window)>& visit) const {
        visit(w);
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(_display, w, &rootReturn, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i) {
                walk(children[i], visit);
            }
            if (children) {
                XFree(children);
            }
        }
    }

    QList<long> longs(Window w, const char* property, Atom type) const {
        QList<long> result;
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(_display, w, atom(property), 0, 64, False, type, &actualType, &format, &count, &after,
                               &data) == Success &&
            data) {
            if (format == 32) {
                const long* values = reinterpret_cast<const long*>(data);
                for (unsigned long i = 0; i < count; ++i) {
                    result.append(values[i]);
                }
            }
            XFree(data);
        }
        return result;
    }

    ::Display* _display;
};

} // namespace velanto::test
