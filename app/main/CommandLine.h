// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velanto {

QString usageText();
QString versionText();

// Whether a display server can be reached: nullopt when it can (or when the chosen Qt platform needs none),
// otherwise the reason in a sentence. `canOpenX11` tries the X server named by DISPLAY.
std::optional<QString> missingDisplayReason(const QProcessEnvironment& environment,
                                            const std::function<bool()>& canOpenX11);

// What the host runs before it creates the application object: "--help" and "--version" print and end with 0;
// without any display the reason goes to standard error and the process ends with 1. Nullopt to go on.
std::optional<int> handleEarlyCommandLine(const QStringList& arguments);

} // namespace velanto
