// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/FilePickerService.h"
#include "core/platform/windows/WindowsPickers.h"

namespace velanto {

namespace {

QStringList toQStringList(const std::vector<std::wstring>& arguments) {
    QStringList out;
    for (const std::wstring& argument : arguments) {
        out.append(QString::fromStdWString(argument));
    }
    return out;
}

// PowerShell from PATH only: a bare name handed to the system would also be looked for in the current directory.
QString powerShell(const FilePickerService::ExecutableFinder& find) {
    return find(QStringLiteral("powershell"));
}

} // namespace

QFuture<QStringList> FilePickerService::pickImageFiles() {
    const QString program = powerShell(_findExecutable);
    if (program.isEmpty()) {
        return QtFuture::makeReadyFuture(QStringList());
    }
    return _pathsFrom(program, toQStringList(win32::imagePickerArguments()));
}

QFuture<std::optional<QString>> FilePickerService::pickFolder() {
    const QString program = powerShell(_findExecutable);
    if (program.isEmpty()) {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    return _folderFrom(program, toQStringList(win32::folderPickerArguments()));
}

} // namespace velanto
