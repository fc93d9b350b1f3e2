// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <QWindow>

namespace velanto {

// Changes a top-level window's flags without hiding it. QWidget::setWindowFlags unmaps and maps a visible
// window again, and a window manager that sees the map before it has finished the unmap leaves the window
// unmanaged or misplaced; the platform window takes the new flags in place instead.
inline void applyWindowFlags(QWidget* window, Qt::WindowFlags flags) {
    if (window->windowFlags() == flags) {
        return;
    }
    QWindow* handle = window->windowHandle();
    if (window->isVisible() && handle) {
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

// Asks the window manager to list the top-level window in the taskbar and pager, or to leave it out.
// Call it before showing a hidden window, so the hint is there when the window manager first sees it.
void setShownInTaskbar(QWidget* window, bool shown);

} // namespace velanto
