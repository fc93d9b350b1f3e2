// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <chrono>
#include <memory>
#include <optional>

namespace velanto {

// Our own Xlib connection for the idle counter and the window manager's hints, kept apart from the toolkit's
// connection so that it works whatever platform plugin the program runs on. X headers stay in the .cpp.
class X11Desktop {
public:
    // nullptr when no X server answers at `displayName` (empty: $DISPLAY).
    static std::unique_ptr<X11Desktop> open(const QByteArray& displayName = {});
    ~X11Desktop();
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    // Milliseconds since the last input on this server; nullopt without the MIT-SCREEN-SAVER extension.
    std::optional<std::chrono::milliseconds> idleTime();
    // True when the active window is fullscreen and belongs to a process other than `ownPid`.
    bool activeWindowIsForeignFullscreen(qint64 ownPid);

private:
    explicit X11Desktop(void* display);
    std::optional<unsigned long> _windowProperty(unsigned long window, const char* property, const char* type);

    void* _display;
    bool _hasScreenSaverExtension = false;
};

} // namespace velanto
