// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>

namespace velanto::test {

// A Wayland client holding an idle inhibitor, as a video player does: a small window of its own on the
// compositor, with the inhibitor on its surface. Events are read from the Qt event loop.
class IdleInhibitor {
public:
    // Connects to the compositor at `socketPath` and maps the window; null, with the reason in `error`, when the
    // compositor cannot be reached or lacks a protocol it needs.
    static std::unique_ptr<IdleInhibitor> show(const QString& socketPath, QString* error);
    ~IdleInhibitor();

    // Takes the inhibitor (again), or lets go of it.
    bool inhibit();
    void release();

    struct Connection;

private:
    explicit IdleInhibitor(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> _c;
};

} // namespace velanto::test
