// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/CommandLine.h"

#include "core/diagnostics/Logging.h"
#include "version/Version.h"

#include <cstdio>

#ifdef Q_OS_LINUX
#include <X11/Xlib.h>
#endif

namespace velanto {

QString usageText() {
    return QStringLiteral(
        "Usage: velanto [option...]\n"
        "Shows framed public-domain paintings when the computer is idle; lives in the system tray.\n"
        "\n"
        "Options:\n"
        "  --background, --tray         start hidden in the tray\n"
        "  --screensaver, --fullscreen  start the show at once\n"
        "  --lock-on-exit               lock the session when the show ends\n"
        "  --oneshot                    quit after the first show; runs beside another instance\n"
        "  --verbose                    explain each decision (idle time, lock, inhibition) on standard error\n"
        "  --smoke-test                 draw the preview, print one result line and exit (0 pass, 1 fail, 2 time-out)\n"
        "  --smoke-screenshot PATH      with --smoke-test: save a PNG capture of the window to PATH\n"
        "  --smoke-delay-ms N           with --smoke-test: wait N ms before the capture (100 to 10000, default 1200)\n"
        "  -h, --help                   show this help and exit\n"
        "  --version                    show the version and exit\n"
        "\n"
        "While Velanto runs, starting it again opens its preview window, and velanto --screensaver starts its\n"
        "show (--background asks nothing). Scripts and key bindings reach it on the session bus, for example:\n"
        "  gdbus call --session --dest app.velanto.Velanto --object-path /app/velanto/Velanto \\\n"
        "      --method app.velanto.Velanto1.Pause\n"
        "Methods: ShowPreview, ShowSettings, StartShow, StopShow, Pause, Resume, Quit;\n"
        "properties: Showing, Paused.\n");
}

QString versionText() {
    return QStringLiteral("velanto %1\n").arg(appVersion());
}

std::optional<QString> missingDisplayReason(const QProcessEnvironment& environment,
                                            const std::function<bool()>& canOpenX11) {
#ifdef Q_OS_LINUX
    const QString requested = environment.value(QStringLiteral("QT_QPA_PLATFORM")).section(QLatin1Char(';'), 0, 0);
    const QString platform = requested.section(QLatin1Char(':'), 0, 0).trimmed();
    static const QStringList displayless{QStringLiteral("offscreen"), QStringLiteral("minimal"), QStringLiteral("vnc"),
                                         QStringLiteral("linuxfb"), QStringLiteral("eglfs")};
    if (displayless.contains(platform)) {
        return std::nullopt;
    }
    const bool hasX = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool hasWayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (platform.startsWith(QLatin1String("wayland")) || (platform.isEmpty() && hasWayland && !hasX)) {
        if (hasWayland) {
            return std::nullopt;
        }
        return QStringLiteral("no Wayland display (WAYLAND_DISPLAY is not set)");
    }
    if (!hasX && !hasWayland) {
        return QStringLiteral("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    if (hasX && !canOpenX11()) {
        if (hasWayland && platform.isEmpty()) {
            return std::nullopt;
        }
        return QStringLiteral("cannot open the X display \"%1\"").arg(environment.value(QStringLiteral("DISPLAY")));
    }
    return std::nullopt;
#else
    return std::nullopt;
#endif
}

namespace {

bool canOpenDefaultX11Display() {
#ifdef Q_OS_LINUX
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return false;
    }
    XCloseDisplay(display);
    return true;
#else
    return true;
#endif
}

void print(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> handleEarlyCommandLine(const QStringList& arguments) {
    if (arguments.contains(QStringLiteral("--verbose"))) {
        enableVerboseLogging();
    }
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        print(stdout, usageText());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        print(stdout, versionText());
        return 0;
    }
    if (const auto reason = missingDisplayReason(QProcessEnvironment::systemEnvironment(), canOpenDefaultX11Display)) {
        print(stderr, QStringLiteral("velanto: %1.\n"
                                     "Start it inside a desktop session, or run the headless check with "
                                     "QT_QPA_PLATFORM=offscreen velanto --smoke-test\n")
                          .arg(*reason));
        return 1;
    }
    return std::nullopt;
}

} // namespace velanto
