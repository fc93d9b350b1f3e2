// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/AppEntry.h"

#include "core/platform/HostSurface.h"
#include "core/platform/SlaveLaunchConfig.h"
#include "presentation/screens/SlaveScreensaverApp.h"

#include <QLabel>
#include <QPalette>

namespace velanto {

// Until the process assembly lands, the window shows a plain black view with the product name.
std::optional<int> velantoAppMain(const QStringList& arguments, MethodMessenger& messenger, HostSurface& host) {
    // A secondary display process does nothing else.
    if (const auto slave = SlaveLaunchConfig::tryParseArgs(arguments)) {
        runSlaveDisplayApp(*slave, &messenger, host);
        return std::nullopt;
    }
    auto* view = new QLabel(QStringLiteral("Velanto"));
    view->setAlignment(Qt::AlignCenter);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0xFF, 0xF8, 0xE7));
    view->setPalette(palette);
    view->setFont(QFont(QStringLiteral("serif"), 28));
    host.setContent(view);
    return std::nullopt;
}

} // namespace velanto
