// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/OstrelApp.h"
#include "presentation/controllers/DesktopLifecycleController.h"
#include "presentation/controllers/ScreensaverController.h"
#include "presentation/views/CrossFadeFrameView.h"
#include "presentation/views/FrameCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace velanto {

namespace {

// The framed current painting; in the show Escape, Enter, Q or a left click ends it.
class PaintingScreen : public QWidget {
public:
    PaintingScreen(ScreensaverController& screensaver, DesktopLifecycleController& lifecycle, QWidget* parent)
        : QWidget(parent), _screensaver(&screensaver), _lifecycle(&lifecycle) {
        setFocusPolicy(Qt::StrongFocus);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        _frame = new CrossFadeFrameView(this);
        _frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(_frame);
        connect(&screensaver, &ScreensaverController::changed, this, &PaintingScreen::_rebuild);
        connect(&lifecycle, &DesktopLifecycleController::changed, this, &PaintingScreen::_rebuild);
        _rebuild();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (_inShow() && !event->isAutoRepeat() &&
            (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Q)) {
            _lifecycle->dismissScreensaver();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (_inShow() && event->button() == Qt::LeftButton) {
            _lifecycle->dismissScreensaver();
            return;
        }
        QWidget::mousePressEvent(event);
    }

private:
    bool _inShow() const { return _lifecycle && _lifecycle->mode() == DesktopAppMode::screensaver; }

    void _rebuild() {
        if (!_screensaver || _screensaver->isLoading() || _screensaver->playableArtworks().isEmpty()) {
            return;
        }
        _frame->setFrame(_screensaver->currentArtwork(), _screensaver->settings());
        setCursor(_inShow() ? Qt::BlankCursor : Qt::ArrowCursor);
        if (_inShow()) {
            setFocus(Qt::OtherFocusReason);
        }
    }

    QPointer<ScreensaverController> _screensaver;
    QPointer<DesktopLifecycleController> _lifecycle;
    CrossFadeFrameView* _frame;
};

} // namespace

QWidget* createMainScreen(ScreensaverController& screensaver, DesktopLifecycleController& lifecycle, bool,
                          QWidget* parent) {
    return new PaintingScreen(screensaver, lifecycle, parent);
}

} // namespace velanto
