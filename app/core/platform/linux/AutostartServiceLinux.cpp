// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/AutostartService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velanto {

const QString AutostartService::identifier = QStringLiteral("app.velanto.Velanto");
const QString AutostartService::displayName = QStringLiteral("Velanto");

namespace {

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when that is unset, empty or relative.
std::optional<QString> autostartDirectory(const QProcessEnvironment& environment) {
    const QString configHome = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome)) {
        return QDir(configHome).filePath(QStringLiteral("autostart"));
    }
    const QString home = environment.value(QStringLiteral("HOME"));
    if (!home.isEmpty() && QDir::isAbsolutePath(home)) {
        return QDir(home).filePath(QStringLiteral(".config/autostart"));
    }
    return std::nullopt;
}

// One argument of an Exec line: always in double quotes, with the four characters that keep a meaning inside
// them escaped, and "%" doubled so that it is not read as a field code.
QString quoteExecArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    quoted += u'"';
    return quoted.replace(u'%', QStringLiteral("%%"));
}

// The general escapes of a desktop entry string value, applied over the quoting above.
QString escapeStringValue(const QString& value) {
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

bool readsAsDisabled(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return true;
    }
    bool inEntry = false;
    bool sawEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            sawEntry = sawEntry || inEntry;
            continue;
        }
        if (!inEntry) {
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            continue;
        }
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if ((key == QLatin1String("Hidden") && value == QLatin1String("true")) ||
            (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false"))) {
            return true;
        }
    }
    return !sawEntry;
}

} // namespace

AutostartService::AutostartService(QString executable, QProcessEnvironment environment)
    : _executable(std::move(executable)), _environment(std::move(environment)) {}

bool AutostartService::isSupported() const {
    return !_executable.isEmpty() && autostartDirectory(_environment).has_value();
}

std::optional<QString> AutostartService::_ensureLauncher() {
    if (!isSupported()) {
        return std::nullopt;
    }
    if (!_launcher) {
        _launcher = QDir(*autostartDirectory(_environment)).filePath(identifier + QStringLiteral(".desktop"));
    }
    return _launcher;
}

QFuture<bool> AutostartService::isEnabled() {
    const auto path = _ensureLauncher();
    return QtFuture::makeReadyFuture(path && QFileInfo(*path).isFile() && !readsAsDisabled(*path));
}

QFuture<bool> AutostartService::setEnabled(bool enabled) {
    const auto path = _ensureLauncher();
    if (!path) {
        return QtFuture::makeReadyFuture(false);
    }
    if (!enabled) {
        return QtFuture::makeReadyFuture(!QFileInfo::exists(*path) || QFile::remove(*path));
    }
    if (!QDir().mkpath(QFileInfo(*path).absolutePath())) {
        return QtFuture::makeReadyFuture(false);
    }
    const QString exec = quoteExecArgument(_executable) + QStringLiteral(" --background");
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "Icon=app.velanto.Velanto\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(displayName, escapeStringValue(exec));
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QtFuture::makeReadyFuture(false);
    }
    const QByteArray bytes = entry.toUtf8();
    const bool written = file.write(bytes) == bytes.size() && file.commit();
    return QtFuture::makeReadyFuture(written);
}

void AutostartService::dispose() {
    _launcher.reset();
}

} // namespace velanto
