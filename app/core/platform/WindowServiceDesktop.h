// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/platform/WindowService.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVariantMap>

class QWidget;

namespace velanto {

class MethodMessenger;

// The window service on the host window: fullscreen placement goes to the host's window-control channel
// first and falls back to Qt's own window calls when the host does not confirm it.
class WindowServiceDesktop : public QObject, public WindowService {
    Q_OBJECT
public:
    static constexpr int refocusDelayMs = 250;
    // The preview window's content size; start-up decodes the first painting for it before the window exists.
    static constexpr QSize previewSize{1280, 720};

    // The messenger may be null (no host channel); the window is asked for once and kept.
    WindowServiceDesktop(MethodMessenger* messenger, std::function<QWidget*()> windowProvider);
    ~WindowServiceDesktop() override;

    void initialize(std::function<void()> onCloseRequested, bool startHidden) override;
    void showScreensaverFullscreen(const std::optional<DisplayInfo>& targetDisplay, bool focus = true) override;
    void showPreviewWindow() override;
    void hideToTray() override;
    void dispose() override;

    // The "enterMonitorFullscreen" argument for a display; nullopt when a bound cannot be rounded to an integer.
    static std::optional<QVariantMap> enterArguments(const DisplayInfo& display, bool focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _resolveWindow();
    void _exitMonitorFullscreen();
    void _focusNowAndLater(QWidget* window);

    MethodMessenger* _messenger;
    std::function<QWidget*()> _windowProvider;
    QPointer<QWidget> _window;
    QPointer<QWidget> _listenedWindow;
    std::function<void()> _onCloseRequested;
};

} // namespace velanto
