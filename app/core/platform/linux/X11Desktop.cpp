// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/linux/X11Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace velanto {

namespace {

Display* dpy(void* d) {
    return static_cast<Display*>(d);
}

// A window can vanish between reading its id and reading its properties; Xlib's default handler would end the
// process on that BadWindow, so errors are counted instead while we talk to the server.
int swallowedErrors = 0;
int swallowError(Display*, XErrorEvent*) {
    ++swallowedErrors;
    return 0;
}

class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : _display(display) {
        XSync(_display, False);
        swallowedErrors = 0;
        _previous = XSetErrorHandler(swallowError);
    }
    ~ErrorTrap() {
        XSync(_display, False);
        XSetErrorHandler(_previous);
    }
    bool failed() {
        XSync(_display, False);
        return swallowedErrors != 0;
    }

private:
    Display* _display;
    int (*_previous)(Display*, XErrorEvent*) = nullptr;
};

} // namespace

std::unique_ptr<X11Desktop> X11Desktop::open(const QByteArray& displayName) {
    Display* display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display) {
        return nullptr;
    }
    return std::unique_ptr<X11Desktop>(new X11Desktop(display));
}

X11Desktop::X11Desktop(void* display) : _display(display) {
    int eventBase = 0;
    int errorBase = 0;
    _hasScreenSaverExtension = XScreenSaverQueryExtension(dpy(_display), &eventBase, &errorBase) != 0;
}

X11Desktop::~X11Desktop() {
    XCloseDisplay(dpy(_display));
}

std::optional<std::chrono::milliseconds> X11Desktop::idleTime() {
    if (!_hasScreenSaverExtension) {
        return std::nullopt;
    }
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info) {
        return std::nullopt;
    }
    std::optional<std::chrono::milliseconds> result;
    if (XScreenSaverQueryInfo(dpy(_display), DefaultRootWindow(dpy(_display)), info) != 0) {
        result = std::chrono::milliseconds(info->idle);
    }
    XFree(info);
    return result;
}

std::optional<unsigned long> X11Desktop::_windowProperty(unsigned long window, const char* property, const char* type) {
    Display* d = dpy(_display);
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom wanted = XInternAtom(d, type, False);
    if (XGetWindowProperty(d, window, XInternAtom(d, property, False), 0, 1, False, wanted, &actualType, &actualFormat,
                           &count, &remaining, &data) != Success) {
        return std::nullopt;
    }
    std::optional<unsigned long> value;
    if (data && actualType == wanted && actualFormat == 32 && count == 1) {
        // Format 32 data arrive as longs in Xlib.
        value = *reinterpret_cast<unsigned long*>(data);
    }
    if (data) {
        XFree(data);
    }
    return value;
}

bool X11Desktop::activeWindowIsForeignFullscreen(qint64 ownPid) {
    Display* d = dpy(_display);
    ErrorTrap trap(d);
    const auto active = _windowProperty(DefaultRootWindow(d), "_NET_ACTIVE_WINDOW", "WINDOW");
    if (!active || *active == 0 || trap.failed()) {
        return false;
    }
    const Window window = *active;

    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool fullscreen = false;
    if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &actualType,
                           &actualFormat, &count, &remaining, &data) == Success &&
        data && actualType == XA_ATOM && actualFormat == 32) {
        const Atom wanted = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            fullscreen = fullscreen || atoms[i] == wanted;
        }
    }
    if (data) {
        XFree(data);
    }
    if (!fullscreen || trap.failed()) {
        return false;
    }
    const auto pid = _windowProperty(window, "_NET_WM_PID", "CARDINAL");
    if (trap.failed()) {
        return false;
    }
    return !pid || static_cast<qint64>(*pid) != ownPid;
}

} // namespace velanto
