// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "MonitorFullscreen.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace velanto {

// Before QApplication: the parent's console for our output, and COM as a single-threaded apartment.
void prepareWin32Process();

// The arguments without the program, from the UTF-16 command line: main()'s argv is in the ANSI code page
// on Windows and would lose every character outside it.
QStringList win32HostArguments();

// The host window's Win32 behaviour: monitor fullscreen through window styles, a title bar that follows
// the user's light or dark apps, and a fullscreen window that stays on its monitor across DPI changes.
class Win32HostWindowBehaviour : public QAbstractNativeEventFilter {
public:
    explicit Win32HostWindowBehaviour(QWidget* window);

    bool enterMonitorFullscreen(qlonglong index, const QString& displayId, bool focus);
    void exitMonitorFullscreen();
    bool inMonitorFullscreen() const { return _state.inMonitorFullscreen; }
    // The covered monitor in device pixels; empty outside monitor fullscreen.
    QRect fullscreenRect() const;
    void applyTitleBarTheme();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    HWND _handle() const;

    QPointer<QWidget> _window;
    win32::MonitorFullscreenState _state;
};

} // namespace velanto
