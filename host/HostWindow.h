// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/HostSurface.h"

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>

class QScreen;

namespace velanto {

#ifdef Q_OS_WIN
class Win32HostWindowBehaviour;
#endif

// The host's single top-level window. It holds the library's root view and the state of the
// monitor fullscreen that the window-control channel switches on and off.
class HostWindow : public QWidget, public HostSurface {
    Q_OBJECT
public:
    static constexpr QPoint initialOrigin{10, 10};
    static constexpr QSize initialSize{1280, 720};

    explicit HostWindow(bool keepHiddenOnFirstFrame, QWidget* parent = nullptr);
    ~HostWindow() override;

    // Creates the native window; false when the platform cannot.
    bool createNative();
    // Shows the window with the library's first view, unless it is to stay hidden. Until that view arrives the
    // program has not yet taken over closing, so a window shown earlier could be closed and end the process.
    void showAfterFirstFrame();
    bool keepsHiddenOnFirstFrame() const { return _keepHiddenOnFirstFrame; }

    QWidget* window() override { return this; }
    void setContent(QWidget* view) override;

    // Covers one monitor, frameless, above other windows and without a taskbar entry. The display id is
    // matched exactly against the screens' names, else the index (clamped to the list) decides. The state
    // before the first entry is kept until exit, however often enter runs in between.
    bool enterMonitorFullscreen(qlonglong index, const QString& displayId, bool focus);
    void exitMonitorFullscreen();
    bool inMonitorFullscreen() const;
    // Where the window is placed: the screen's geometry, or device pixels on Windows.
    QRect fullscreenRect() const;

private:
    void _watchScreen(QScreen* screen);
    void _keepOnFullscreenMonitor();

    void _showSoon();

    bool _keepHiddenOnFirstFrame;
    bool _showWhenContentArrives = false;
    QPointer<QWidget> _content;

    bool _inMonitorFullscreen = false;
    QRect _fullscreenRect;
    Qt::WindowFlags _savedFlags;
    Qt::WindowStates _savedState;
    QRect _savedGeometry;
    bool _savedShowWithoutActivating = false;

#ifdef Q_OS_WIN
    // On Windows the styles, title bar and DPI changes are handled on the native window; created with it.
    std::unique_ptr<Win32HostWindowBehaviour> _win32;
#endif
};

} // namespace velanto
