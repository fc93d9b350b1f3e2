// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>
#include <utility>

// One category per area. Warnings are on by default, debug output only with --verbose
// (or QT_LOGGING_RULES="velanto.*.debug=true"), so a disabled qCDebug costs one flag test.
Q_DECLARE_LOGGING_CATEGORY(lcIdle)         // idle time, session lock, the poll's decisions
Q_DECLARE_LOGGING_CATEGORY(lcInhibit)      // presentations, fullscreen windows, idle inhibitors
Q_DECLARE_LOGGING_CATEGORY(lcTray)         // the tray icon and its menu
Q_DECLARE_LOGGING_CATEGORY(lcStorage)      // settings, history and the personal list on disk
Q_DECLARE_LOGGING_CATEGORY(lcImport)       // importing personal images
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)       // the update check
Q_DECLARE_LOGGING_CATEGORY(lcMultiMonitor) // secondary display processes and their connections
Q_DECLARE_LOGGING_CATEGORY(lcRender)       // decoding and composing paintings
Q_DECLARE_LOGGING_CATEGORY(lcCollections)  // museum collections: refreshes and downloads
Q_DECLARE_LOGGING_CATEGORY(lcWayland)      // the Wayland idle source and window placement
Q_DECLARE_LOGGING_CATEGORY(lcInstance)     // the single instance and its session-bus service

namespace velanto {

// A query asked on every poll that keeps failing warns once, then only at debug level until it has worked
// again, so a service the desktop lacks does not fill the journal every two seconds.
class RepeatedFailure {
public:
    // True the first time in a row: the caller warns; afterwards the caller logs at debug level.
    bool fails() { return !std::exchange(_failing, true); }
    void recovers() { _failing = false; }

private:
    bool _failing = false;
};

// Turns on the debug output of every category above (what --verbose does).
void enableVerboseLogging();

} // namespace velanto
