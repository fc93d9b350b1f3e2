// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "HostWindow.h"

#include "core/diagnostics/Logging.h"
#include "core/platform/DisplayId.h"
#include "core/platform/WindowFlags.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <limits>

#ifdef Q_OS_WIN
#include "win32/Win32HostIntegration.h"
#endif

namespace velanto {

namespace {

// The screen holding most of the rectangle, or the closest one when it lies on none.
QScreen* nearestScreen(const QRect& rect) {
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect overlap = screen->geometry().intersected(rect);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        const QPoint d = screen->geometry().center() - rect.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (area > bestArea || (bestArea == 0 && area == 0 && distance < bestDistance)) {
            best = screen;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return best;
}

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

#ifndef Q_OS_WIN
// Sets the state on the widget and on its platform window, which may disagree after a geometry change.
void leaveFullscreenState(QWidget* widget, Qt::WindowStates state) {
    widget->setWindowState(state);
    if (QWindow* handle = widget->windowHandle(); handle && handle->windowStates() != (state & ~Qt::WindowActive)) {
        handle->setWindowStates(state & ~Qt::WindowActive);
    }
}
#endif

} // namespace

HostWindow::HostWindow(bool keepHiddenOnFirstFrame, QWidget* parent)
    : QWidget(parent), _keepHiddenOnFirstFrame(keepHiddenOnFirstFrame) {
    setWindowTitle(QStringLiteral("Velanto"));
    setAttribute(Qt::WA_QuitOnClose);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    move(initialOrigin);
    resize(initialSize);

    for (QScreen* screen : QGuiApplication::screens()) {
        _watchScreen(screen);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        _watchScreen(screen);
        _keepOnFullscreenMonitor();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
        // The removed screen is still listed while this runs.
        QTimer::singleShot(0, this, &HostWindow::_keepOnFullscreenMonitor);
    });
}

HostWindow::~HostWindow() = default;

bool HostWindow::createNative() {
    winId();
    if (windowHandle() == nullptr || windowHandle()->handle() == nullptr) {
        return false;
    }
    if (onWayland()) {
        // The compositor answers a request with its own configuration, which changes the state and the screen.
        connect(windowHandle(), &QWindow::windowStateChanged, this, &HostWindow::_reportPlacement);
        connect(windowHandle(), &QWindow::screenChanged, this, &HostWindow::_reportPlacement);
    }
#ifdef Q_OS_WIN
    _win32 = std::make_unique<Win32HostWindowBehaviour>(this);
    // Sees the window's messages before Qt does; removed again when the behaviour is destroyed.
    qApp->installNativeEventFilter(_win32.get());
    _win32->applyTitleBarTheme();
#endif
    return true;
}

void HostWindow::showAfterFirstFrame() {
    if (_keepHiddenOnFirstFrame) {
        return;
    }
    if (_content) {
        _showSoon();
    } else {
        _showWhenContentArrives = true;
    }
}

void HostWindow::setContent(QWidget* view) {
    delete _content.data();
    _content = view;
    if (view) {
        layout()->addWidget(view);
        if (_showWhenContentArrives) {
            _showWhenContentArrives = false;
            _showSoon();
        }
    }
}

void HostWindow::_showSoon() {
    // Queued, so the library's view has been laid out and can paint the first frame as the window maps. A window
    // the library has already shown or hidden is left as it is: it may have been closed to the tray meanwhile.
    QTimer::singleShot(0, this, [this] {
        if (!testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            show();
        }
    });
}

void HostWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _reportPlacement();
}

void HostWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _reportPlacement();
}

void HostWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    _reportPlacement();
}

void HostWindow::_reportPlacement() {
    const QWindow* handle = windowHandle();
    if (!lcWayland().isDebugEnabled() || !handle || !onWayland()) {
        return;
    }
    const QString placement = QStringLiteral("%1 %2 on %3 at %4x%5")
                                  .arg(isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                       handle->windowStates() & Qt::WindowFullScreen ? QStringLiteral("fullscreen")
                                                                                     : QStringLiteral("windowed"),
                                       handle->screen() ? handle->screen()->name() : QStringLiteral("no screen"))
                                  .arg(width())
                                  .arg(height());
    if (placement != _lastPlacement) {
        _lastPlacement = placement;
        qCDebug(lcWayland).noquote() << "Window" << placement;
    }
}

void HostWindow::_watchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &HostWindow::_keepOnFullscreenMonitor);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &HostWindow::_keepOnFullscreenMonitor);
}

void HostWindow::_keepOnFullscreenMonitor() {
    // A Wayland compositor keeps a fullscreen window on its output, and moves it when the output goes away.
    if (!_inMonitorFullscreen || onWayland()) {
        return;
    }
    QScreen* screen = nearestScreen(_fullscreenRect);
    if (!screen) {
        return;
    }
    _fullscreenRect = screen->geometry();
    if (geometry() != _fullscreenRect) {
        setGeometry(_fullscreenRect);
    }
}

#ifdef Q_OS_WIN

// Qt's window flags cannot give the window its exact placement back, so the native styles are switched.
bool HostWindow::enterMonitorFullscreen(qlonglong index, const QString& displayId, bool focus) {
    // The Win32 code knows monitors by their device names, which Qt gives its screens; the display id is a hash.
    const QScreen* chosen = screenWithDisplayId(displayId);
    const QString deviceName = chosen ? chosen->name() : QString();
    if (!_win32 || !_win32->enterMonitorFullscreen(index, deviceName, focus)) {
        return false;
    }
    // The native placement showed the window; unless Qt is told, a later hide() would leave it on screen.
    setAttribute(Qt::WA_ShowWithoutActivating, !focus);
    show();
    return true;
}

void HostWindow::exitMonitorFullscreen() {
    if (_win32) {
        _win32->exitMonitorFullscreen();
    }
}

bool HostWindow::inMonitorFullscreen() const {
    return _win32 && _win32->inMonitorFullscreen();
}

QRect HostWindow::fullscreenRect() const {
    return _win32 ? _win32->fullscreenRect() : QRect();
}

#else

bool HostWindow::inMonitorFullscreen() const {
    return _inMonitorFullscreen;
}

QRect HostWindow::fullscreenRect() const {
    return _fullscreenRect;
}

bool HostWindow::enterMonitorFullscreen(qlonglong index, const QString& displayId, bool focus) {
    QScreen* target = screenForDisplay(displayId, index);
    if (!target) {
        target = screen() ? screen() : QGuiApplication::primaryScreen();
    }
    if (!target) {
        return false;
    }

    if (!_inMonitorFullscreen) {
        _savedFlags = windowFlags();
        _savedState = windowState();
        _savedGeometry = normalGeometry().isValid() ? normalGeometry() : geometry();
        _savedShowWithoutActivating = testAttribute(Qt::WA_ShowWithoutActivating);
        _inMonitorFullscreen = true;
    }
    _fullscreenRect = target->geometry();

    if (onWayland()) {
        // Compositors place windows themselves and ignore positions, stacking hints and tool windows; fullscreen
        // on a given output is the request they honour. The output goes with the request, and Qt asks again
        // only for a state that differs from the one the compositor last applied, so a window fullscreen on
        // another output moves through a new surface.
        if (isVisible() && windowHandle() && (windowHandle()->windowStates() & Qt::WindowFullScreen) &&
            windowHandle()->screen() != target) {
            hide();
        }
        setScreen(target);
        setGeometry(_fullscreenRect);
        setAttribute(Qt::WA_ShowWithoutActivating, !focus);
        setWindowState(Qt::WindowFullScreen);
        qCDebug(lcWayland) << "Fullscreen requested on" << target->name();
    } else {
        const Qt::WindowFlags frameHints =
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        const Qt::WindowFlags flags = (_savedFlags & ~(frameHints | Qt::WindowType_Mask)) | Qt::Tool |
                                      Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
        applyWindowFlags(this, flags);
        setWindowState(Qt::WindowNoState);
        setScreen(target);
        setGeometry(_fullscreenRect);
        setAttribute(Qt::WA_ShowWithoutActivating, !focus);
        setShownInTaskbar(this, false);
    }
    show();
    if (focus) {
        raise();
        activateWindow();
    }
    return true;
}

void HostWindow::exitMonitorFullscreen() {
    if (!_inMonitorFullscreen) {
        return;
    }
    const bool visible = isVisible();
    applyWindowFlags(this, _savedFlags);
    setAttribute(Qt::WA_ShowWithoutActivating, _savedShowWithoutActivating);
    if (onWayland()) {
        // The state first: a geometry change clears the widget's fullscreen flag without telling the platform
        // window, after which restoring the state would look like no change and the compositor would keep the
        // window fullscreen.
        leaveFullscreenState(this, _savedState);
        setGeometry(_savedGeometry);
    } else {
        if (QScreen* screen = nearestScreen(_savedGeometry)) {
            setScreen(screen);
        }
        setGeometry(_savedGeometry);
        setWindowState(_savedState);
    }
    setShownInTaskbar(this, true);
    if (visible) {
        show();
    }
    _inMonitorFullscreen = false;
    _fullscreenRect = QRect();
}

#endif

} // namespace velanto
