// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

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

namespace velanto {

// Turns on the debug output of every category above (what --verbose does).
void enableVerboseLogging();

} // namespace velanto
