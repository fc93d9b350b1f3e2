// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace velanto {

// The host's top-level window as the library sees it: the library puts its root view inside and moves
// or hides the window through the window service.
class HostSurface {
public:
    virtual ~HostSurface() = default;
    virtual QWidget* window() = 0;
    // Takes ownership of the view and fills the window with it, replacing any earlier view.
    virtual void setContent(QWidget* view) = 0;
};

} // namespace velanto
