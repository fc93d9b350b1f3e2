// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AutostartService.h"
#include "core/platform/windows/WindowsRunKey.h"

#include <QDir>

namespace velanto {

const QString AutostartService::identifier = QStringLiteral("app.velanto.Velanto");
const QString AutostartService::displayName = QStringLiteral("Velanto");

namespace {

std::wstring nativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

AutostartService::AutostartService(QString executable, QProcessEnvironment environment)
    : _executable(std::move(executable)), _environment(std::move(environment)) {}

// The Run key takes any executable path that can be quoted.
bool AutostartService::isSupported() const {
    return !_executable.isEmpty() && win32::runCommandFor(nativePath(_executable)).has_value();
}

std::optional<QString> AutostartService::_ensureLauncher() {
    if (!isSupported()) {
        return std::nullopt;
    }
    if (!_launcher) {
        const win32::RunKeyEntry entry;
        _launcher = QStringLiteral("HKEY_CURRENT_USER\\%1\\%2")
                        .arg(QString::fromStdWString(entry.keyPath), QString::fromStdWString(entry.valueName));
    }
    return _launcher;
}

QFuture<bool> AutostartService::isEnabled() {
    return QtFuture::makeReadyFuture(_ensureLauncher() && win32::isRunEntryEnabled(nativePath(_executable)));
}

QFuture<bool> AutostartService::setEnabled(bool enabled) {
    return QtFuture::makeReadyFuture(_ensureLauncher() && win32::setRunEntryEnabled(nativePath(_executable), enabled));
}

void AutostartService::dispose() {
    _launcher.reset();
}

} // namespace velanto
