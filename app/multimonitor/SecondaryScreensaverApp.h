// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "multimonitor/SecondaryLaunchConfig.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace velanto {

class CrossFadeFrameView;
class HostSurface;
class MethodMessenger;
class SecondaryScreensaverController;

// The root view of a secondary display process: black until the first painting arrives, then the framed
// painting with a cross-fade on each new one. Keys, clicks and large pointer movements become commands.
class SecondaryScreensaverApp : public QWidget {
    Q_OBJECT
public:
    static constexpr double dismissDistance = 45.0;

    explicit SecondaryScreensaverApp(SecondaryScreensaverController* controller, QWidget* parent = nullptr);

    CrossFadeFrameView* frameView() const { return _frame; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void _rebuild();
    void _dismiss();

    QPointer<SecondaryScreensaverController> _controller;
    CrossFadeFrameView* _frame = nullptr;
    bool _focusRequested = false;
    bool _dismissSent = false;
    std::optional<QPointF> _firstPointer;
};

// The whole secondary display process: the window fullscreen on the configured monitor without focus, the
// connection to the main process and the root view in the host's window. The process ends with code 0.
void runSecondaryDisplayApp(const SecondaryLaunchConfig& config, MethodMessenger* messenger, HostSurface& host);

} // namespace velanto
