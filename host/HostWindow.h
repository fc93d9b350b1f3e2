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

    // Covers one monitor, frameless, above other windows and without a taskbar entry; on Wayland, where
    // compositors decide placement and stacking, through the fullscreen state on that output. The monitor is
    // the screen whose display id (as the display service hands it out) matches, else the index (clamped to the
    // list) decides. The state before the first entry is kept until exit, however often enter runs in between.
    bool enterMonitorFullscreen(qlonglong index, const QString& displayId, bool focus);
    void exitMonitorFullscreen();
    bool inMonitorFullscreen() const;
    // Where the window is placed: the screen's geometry, or device pixels on Windows.
    QRect fullscreenRect() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void _watchScreen(QScreen* screen);
    // On Wayland, logs (debug) where the compositor put the window: its output, size and fullscreen state.
    void _reportPlacement();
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
    QString _lastPlacement;

#ifdef Q_OS_WIN
    // On Windows the styles, title bar and DPI changes are handled on the native window; created with it.
    std::unique_ptr<Win32HostWindowBehaviour> _win32;
#endif
};

} // namespace velanto
