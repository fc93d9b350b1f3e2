// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/DeferredRootView.h"

#include "core/platform/HostSurface.h"

#include <QEvent>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velanto {

namespace {

// Waits on the window for its first show, runs its task then and goes away.
class FirstShowWatcher : public QObject {
public:
    FirstShowWatcher(QWidget* window, std::function<void()> then)
        : QObject(window), _window(window), _then(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched != _window || !_then) {
            return false;
        }
        // The show event comes before the window is mapped, so whatever the task adds is in the first frame.
        _window->removeEventFilter(this);
        auto then = std::move(_then);
        _then = nullptr;
        then();
        deleteLater();
        return false;
    }

private:
    QWidget* _window;
    std::function<void()> _then;
};

} // namespace

void whenFirstShown(QWidget* window, std::function<void()> then) {
    if (window->isVisible()) {
        then();
        return;
    }
    new FirstShowWatcher(window, std::move(then));
}

QWidget* attachRootView(HostSurface& host, bool deferUntilShown, std::function<QWidget*()> make) {
    QWidget* window = host.window();
    if (!deferUntilShown || !window || window->isVisible()) {
        QWidget* view = make();
        host.setContent(view);
        return view;
    }
    whenFirstShown(window, [&host, make = std::move(make)] {
        if (QWidget* view = make()) {
            host.setContent(view);
            view->show();
        }
    });
    return nullptr;
}

void releaseStartupMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace velanto
