// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "XTestClient.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cstdio>
#include <unistd.h>

namespace xclient {

namespace {

long cardinal(Display* d, Window w, const char* property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long value = -1;
    if (XGetWindowProperty(d, w, XInternAtom(d, property, False), 0, 1, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success &&
        data && count == 1 && format == 32) {
        value = *reinterpret_cast<long*>(data);
    }
    if (data) {
        XFree(data);
    }
    return value;
}

} // namespace

// The active window may vanish between two requests (a program killed by a test); its property then reads as
// absent instead of ending the test through Xlib's default handler.
static int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

long activeWindowPid() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        return -1;
    }
    XSetErrorHandler(ignoreXError);
    const long active = cardinal(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    const long pid = active > 0 ? cardinal(d, static_cast<Window>(active), "_NET_WM_PID", XA_CARDINAL) : -1;
    XCloseDisplay(d);
    return pid;
}

bool fakePointerMotion() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    const bool ok =
        XTestQueryExtension(d, &event, &error, &major, &minor) && XTestFakeRelativeMotionEvent(d, 7, 5, CurrentTime);
    XSync(d, False);
    XCloseDisplay(d);
    return ok;
}

bool fakeKeyTap(const char* keysymName) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    const KeySym keysym = XStringToKeysym(keysymName);
    const KeyCode key = keysym != NoSymbol ? XKeysymToKeycode(d, keysym) : 0;
    const bool ok = XTestQueryExtension(d, &event, &error, &major, &minor) && key != 0 &&
                    XTestFakeKeyEvent(d, key, True, CurrentTime) && XTestFakeKeyEvent(d, key, False, CurrentTime);
    XSync(d, False);
    XCloseDisplay(d);
    return ok;
}

bool fakeEscapeTap() {
    return fakeKeyTap("Escape");
}

int runWindow(bool fullscreen) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        return 2;
    }
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 10, 10, 400, 300, 0, 0, 0);
    long pid = getpid();
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    if (fullscreen) {
        // Set before mapping: the window manager maps it fullscreen straight away.
        Atom state = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
        XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&state), 1);
    }
    XSelectInput(d, w, StructureNotifyMask);
    XMapWindow(d, w);
    XEvent e;
    do {
        XNextEvent(d, &e);
    } while (e.type != MapNotify);
    std::printf("mapped\n");
    std::fflush(stdout);
    char buffer[16];
    while (read(0, buffer, sizeof buffer) > 0) {
    }
    XCloseDisplay(d);
    return 0;
}

} // namespace xclient
