// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/diagnostics/Logging.h"

Q_LOGGING_CATEGORY(lcIdle, "velanto.idle", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInhibit, "velanto.inhibit", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTray, "velanto.tray", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStorage, "velanto.storage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcImport, "velanto.import", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUpdate, "velanto.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMultiMonitor, "velanto.multimonitor", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRender, "velanto.render", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCollections, "velanto.collections", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWayland, "velanto.wayland", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInstance, "velanto.instance", QtInfoMsg)

namespace velanto {

void enableVerboseLogging() {
    // QT_LOGGING_RULES and QT_LOGGING_CONF are applied after these rules, so they still have the last word.
    QLoggingCategory::setFilterRules(QStringLiteral("velanto.*.debug=true"));
}

} // namespace velanto
