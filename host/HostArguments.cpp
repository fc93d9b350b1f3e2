// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "HostArguments.h"

#include "core/platform/LocalFileNames.h"

namespace velanto {

QStringList hostArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(decodeLocal8Bit(QByteArrayView(argv[i])));
    }
    return arguments;
}

bool keepHiddenOnFirstFrame(const QStringList& arguments) {
    static const QStringList hidingOptions{QStringLiteral("--background"), QStringLiteral("--tray"),
                                           QStringLiteral("--display-secondary")};
    for (const QString& argument : arguments) {
        if (hidingOptions.contains(argument, Qt::CaseSensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace velanto
