// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "multimonitor/SecondaryScreensaverApp.h"

#include "core/platform/HostSurface.h"
#include "core/platform/WindowServiceDesktop.h"
#include "multimonitor/SecondaryScreensaverController.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velanto {

SecondaryScreensaverApp::SecondaryScreensaverApp(SecondaryScreensaverController* controller, QWidget* parent)
    : QWidget(parent), _controller(controller) {
    setWindowTitle(QStringLiteral("Velanto"));
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setFont(QFont(QStringLiteral("serif")));
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, QColor(0xFF, 0xF8, 0xE7));
    setPalette(dark);
    setAutoFillBackground(true);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (_controller) {
        connect(_controller, &SecondaryScreensaverController::changed, this, &SecondaryScreensaverApp::_rebuild);
    }
    _rebuild();
}

void SecondaryScreensaverApp::_rebuild() {
    if (!_controller || !_controller->artwork()) {
        return; // plain black
    }
    if (!_frame) {
        _frame = new CrossFadeFrameView(this);
        _frame->setCursor(Qt::BlankCursor);
        // A secondary monitor only ever carries the show.
        _frame->setShowRunning(true);
        layout()->addWidget(_frame);
    }
    // A new painting or fit mode fades in; other settings update the picture in place.
    _frame->setFrame(*_controller->artwork(), _controller->settings());
}

void SecondaryScreensaverApp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!_focusRequested) {
        _focusRequested = true;
        // After the first frame, so the window exists to take the focus.
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
}

void SecondaryScreensaverApp::_dismiss() {
    if (_dismissSent || !_controller) {
        return;
    }
    _dismissSent = true;
    _controller->sendCommand(SecondaryDisplayCommand::dismiss);
}

void SecondaryScreensaverApp::keyPressEvent(QKeyEvent* event) {
    // The main process carries every key out; only the one dismissal is counted here.
    const std::optional<PresentationKey> entry = presentationKeyFor(event->key());
    if (!entry || !entry->onSecondaryMonitors) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (entry->action == PresentationAction::dismiss) {
        _dismiss();
    } else if (_controller) {
        _controller->sendCommand(entry->action);
    }
    event->accept();
}

void SecondaryScreensaverApp::mousePressEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::LeftButton) {
        _dismiss();
    }
    event->accept();
}

void SecondaryScreensaverApp::mouseMoveEvent(QMouseEvent* event) {
    const QPointF position = event->globalPosition();
    if (!_firstPointer) {
        _firstPointer = position;
    } else {
        const QPointF d = position - *_firstPointer;
        if (std::hypot(d.x(), d.y()) > dismissDistance) {
            _dismiss();
        }
    }
    event->accept();
}

void runSecondaryDisplayApp(const SecondaryLaunchConfig& config, MethodMessenger* messenger, HostSurface& host) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A secondary keeps nothing worth saving; ending at once, without waiting for a painting still being decoded
    // or for the teardown, takes its window off the monitor as soon as the show ends.
    auto* controller = new SecondaryScreensaverController(config, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });

    QWidget* window = host.window();
    WindowServiceDesktop windowService(messenger, [window] { return window; });
    windowService.showScreensaverFullscreen(config.display, false);
    if (window) {
        window->setWindowTitle(QStringLiteral("Velanto"));
        window->setCursor(Qt::BlankCursor);
    }

    controller->connect();
    auto* view = new SecondaryScreensaverApp(controller);
    controller->setParent(view);
    host.setContent(view);
}

} // namespace velanto
