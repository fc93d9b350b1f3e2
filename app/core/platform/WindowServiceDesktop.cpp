// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/WindowServiceDesktop.h"

#include "core/platform/DisplayId.h"
#include "core/platform/MethodChannel.h"
#include "core/platform/WindowControl.h"
#include "core/platform/WindowFlags.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace velanto {

namespace {

const QString windowTitle = QStringLiteral("Velanto");

std::optional<qlonglong> roundedBound(double v) {
    const double r = std::round(v); // halves away from zero
    // Beyond ±2^63 (or NaN) there is no integer to send.
    if (!(r >= -9.2e18 && r <= 9.2e18)) {
        return std::nullopt;
    }
    return static_cast<qlonglong>(r);
}

} // namespace

WindowServiceDesktop::WindowServiceDesktop(MethodMessenger* messenger, std::function<QWidget*()> windowProvider)
    : _messenger(messenger), _windowProvider(std::move(windowProvider)) {}

WindowServiceDesktop::~WindowServiceDesktop() {
    dispose();
}

QWidget* WindowServiceDesktop::_resolveWindow() {
    if (!_window && _windowProvider) {
        _window = _windowProvider();
    }
    return _window;
}

std::optional<QVariantMap> WindowServiceDesktop::enterArguments(const DisplayInfo& display, bool focus) {
    const auto x = roundedBound(display.x);
    const auto y = roundedBound(display.y);
    const auto width = roundedBound(display.width);
    const auto height = roundedBound(display.height);
    if (!x || !y || !width || !height) {
        return std::nullopt;
    }
    return QVariantMap{{QStringLiteral("index"), display.index},
                       {QStringLiteral("displayId"), display.id},
                       {QStringLiteral("x"), *x},
                       {QStringLiteral("y"), *y},
                       {QStringLiteral("width"), *width},
                       {QStringLiteral("height"), *height},
                       {QStringLiteral("focus"), focus}};
}

void WindowServiceDesktop::initialize(std::function<void()> onCloseRequested, bool startHidden) {
    QWidget* window = _resolveWindow();
    if (!window) {
        return;
    }
    window->setWindowTitle(windowTitle);
    if (_listenedWindow) {
        _listenedWindow->removeEventFilter(this);
    }
    _onCloseRequested = std::move(onCloseRequested);
    window->installEventFilter(this);
    _listenedWindow = window;
    if (startHidden) {
        window->hide();
    }
}

bool WindowServiceDesktop::eventFilter(QObject* watched, QEvent* event) {
    // Closing the window never ends the program: the close is cancelled and handed to the caller.
    if (watched == _listenedWindow && event->type() == QEvent::Close) {
        event->ignore();
        if (_onCloseRequested) {
            _onCloseRequested();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowServiceDesktop::_focusNowAndLater(QWidget* window) {
    window->raise();
    window->activateWindow();
    // The window manager may not accept focus for a window it is still mapping; ask once more.
    QTimer::singleShot(refocusDelayMs, window, [window] {
        window->raise();
        window->activateWindow();
    });
}

void WindowServiceDesktop::showScreensaverFullscreen(const std::optional<DisplayInfo>& targetDisplay, bool focus) {
    if (targetDisplay && _messenger) {
        if (const auto arguments = enterArguments(*targetDisplay, focus)) {
            const MethodReply reply =
                _messenger->invoke(window_control::channel, window_control::enterMonitorFullscreen, *arguments);
            if (reply.isTrue()) {
                return;
            }
            if (reply.kind == MethodReply::Kind::error) {
                qWarning().noquote() << "window control: cannot cover the monitor natively:" << reply.errorCode
                                     << reply.errorMessage << "- using Qt's fullscreen";
            }
        }
    }

    QWidget* window = _resolveWindow();
    if (!window) {
        return;
    }
    applyWindowFlags(window, window->windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    if (targetDisplay) {
        window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
        const QRect bounds = targetDisplay->bounds().toAlignedRect();
        if (QScreen* screen = screenForDisplay(targetDisplay->id, targetDisplay->index)) {
            window->setScreen(screen);
        }
        window->setGeometry(bounds);
    }
    window->setAttribute(Qt::WA_ShowWithoutActivating, !focus);
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    setShownInTaskbar(window, false);
    window->show();
    if (focus) {
        _focusNowAndLater(window);
    }
}

void WindowServiceDesktop::_exitMonitorFullscreen() {
    // Whatever the host answers, the Qt steps that follow put the window in shape.
    if (_messenger) {
        const MethodReply reply = _messenger->invoke(window_control::channel, window_control::exitMonitorFullscreen);
        if (reply.kind == MethodReply::Kind::error) {
            qWarning().noquote() << "window control: cannot leave the monitor's fullscreen natively:" << reply.errorCode
                                 << reply.errorMessage;
        }
    }
}

void WindowServiceDesktop::showPreviewWindow() {
    _exitMonitorFullscreen();
    QWidget* window = _resolveWindow();
    if (!window) {
        return;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    applyWindowFlags(window,
                     (window->windowFlags() & ~(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)) |
                         Qt::Window);
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    window->setWindowTitle(windowTitle);
    QRect area(window->pos(), previewSize);
    if (const QScreen* screen = window->screen()) {
        // The frame is not known until the window manager has decorated the window; centre the content.
        area.moveCenter(screen->availableGeometry().center());
    }
    window->setGeometry(area);
    setShownInTaskbar(window, true);
    window->show();
    _focusNowAndLater(window);
}

void WindowServiceDesktop::hideToTray() {
    _exitMonitorFullscreen();
    QWidget* window = _resolveWindow();
    if (!window) {
        return;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    applyWindowFlags(window, window->windowFlags() & ~Qt::WindowStaysOnTopHint);
    window->hide();
}

void WindowServiceDesktop::dispose() {
    if (_listenedWindow) {
        _listenedWindow->removeEventFilter(this);
    }
    _listenedWindow = nullptr;
    _onCloseRequested = nullptr;
}

} // namespace velanto
