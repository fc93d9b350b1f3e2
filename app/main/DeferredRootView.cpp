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

// Waits on the window for its first show, makes the view then and goes away.
class FirstShowWatcher : public QObject {
public:
    FirstShowWatcher(HostSurface& host, std::function<QWidget*()> make)
        : QObject(host.window()), _host(host), _make(std::move(make)) {
        host.window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched != _host.window() || !_make) {
            return false;
        }
        // The show event comes before the window is mapped, so the first frame already holds the view.
        _host.window()->removeEventFilter(this);
        auto make = std::move(_make);
        _make = nullptr;
        if (QWidget* view = make()) {
            _host.setContent(view);
            view->show();
        }
        deleteLater();
        return false;
    }

private:
    HostSurface& _host;
    std::function<QWidget*()> _make;
};

} // namespace

QWidget* attachRootView(HostSurface& host, bool deferUntilShown, std::function<QWidget*()> make) {
    QWidget* window = host.window();
    if (!deferUntilShown || !window || window->isVisible()) {
        QWidget* view = make();
        host.setContent(view);
        return view;
    }
    new FirstShowWatcher(host, std::move(make));
    return nullptr;
}

void releaseStartupMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace velanto
