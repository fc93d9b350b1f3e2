// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "HostArguments.h"
#include "HostWindow.h"
#include "WindowControlHandler.h"
#include "core/platform/MethodChannel.h"
#include "core/update/ManifestFetch.h"
#include "main/AppEntry.h"
#include "main/CommandLine.h"
#include "main/DeferredRootView.h"

#include <QApplication>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef Q_OS_WIN
#include "win32/Win32HostIntegration.h"
#else
#include "linux/FontRefresher.h"
#include "linux/WaylandDecorations.h"
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // A fixed threshold: glibc otherwise raises it to the size of any large block freed (up to 32 MiB), and from then
    // on image-sized temporaries come from the heap and stay resident after they are freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Taken before QApplication strips the options it knows, so the library sees them unchanged.
#ifdef Q_OS_WIN
    const QStringList arguments = velanto::win32HostArguments();
#else
    const QStringList arguments = velanto::hostArguments(argc, argv);
#endif
    // The update check's fetching process: no window, display, console, lock or bus, only the download.
    if (const auto manifest = velanto::manifest_fetch::requestedFetch(arguments)) {
        return velanto::manifest_fetch::runFetchProcess(argc, argv, *manifest);
    }
#ifdef Q_OS_WIN
    velanto::prepareWin32Process();
#endif
    // Help, version and a missing display are answered before Qt would abort without a display.
    if (const auto exitCode = velanto::handleEarlyCommandLine(arguments)) {
        return *exitCode;
    }
#ifndef Q_OS_WIN
    velanto::leaveTitleBarsToTheCompositor(arguments);
#endif
    QApplication application(argc, argv);
    // Lets Wayland compositors and task managers match our windows with the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.velanto.Velanto"));

    velanto::HostWindow window(velanto::keepHiddenOnFirstFrame(arguments));
    if (!window.createNative()) {
        return 1;
    }
    velanto::MethodMessenger messenger;
    velanto::installWindowControl(messenger, window);
#ifndef Q_OS_WIN
    // Qt reads the fonts when the window first needs them; only from then on can a font change matter. A
    // program that stays in the tray never parses the font configuration or watches the folders.
    std::unique_ptr<velanto::FontRefresher> fontRefresher;
    velanto::whenFirstShown(&window, [&fontRefresher] { fontRefresher = std::make_unique<velanto::FontRefresher>(); });
#endif

    if (const auto exitCode = velanto::velantoAppMain(arguments, messenger, window)) {
        return *exitCode;
    }
    window.showAfterFirstFrame();
    return application.exec();
}
