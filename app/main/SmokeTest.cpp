// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "main/SmokeTest.h"

#include "core/platform/LocalFileNames.h"
#include "data/DurableFile.h"
#include "presentation/controllers/DesktopLifecycleController.h"
#include "presentation/controllers/ScreensaverController.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace velanto {

namespace {

// The bytes of a path given on the command line come out exactly as they went in.
void writeLine(FILE* stream, const QString& line) {
    const QByteArray bytes = encodeLocal8Bit(line + QLatin1Char('\n'));
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

SmokeTestOutput withDefaults(SmokeTestOutput output) {
    if (!output.writeOut) {
        output.writeOut = [](const QString& line) { writeLine(stdout, line); };
    }
    if (!output.writeErr) {
        output.writeErr = [](const QString& line) { writeLine(stderr, line); };
    }
    if (!output.exit) {
        output.exit = [](int code) { QCoreApplication::exit(code); };
    }
    return output;
}

struct SmokeFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The PNG bytes of the boundary as it is drawn now.
QByteArray capturePng(QWidget* boundary) {
    if (!boundary || boundary->size().isEmpty()) {
        throw SmokeFailure("Smoke-test capture boundary is unavailable or has an empty size");
    }
    QByteArray png;
    {
        QImage image = boundary->grab().toImage();
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    if (png.size() <= 8) {
        throw SmokeFailure("Captured screenshot PNG data is empty");
    }
    static constexpr unsigned char header[] = {0x89, 0x50, 0x4E, 0x47};
    for (int i = 0; i < 4; ++i) {
        if (static_cast<unsigned char>(png[i]) != header[i]) {
            throw SmokeFailure("Captured screenshot does not have a valid PNG header");
        }
    }
    return png;
}

// Any name the file system takes, including bytes that are not UTF-8 (kept as escapes by the host).
void writeScreenshot(const QString& path, const QByteArray& png) {
    const QString dir = QFileInfo(path).absolutePath();
    if (!makeLocalPath(dir)) {
        throw SmokeFailure(encodeLocal8Bit(QStringLiteral("Could not create the directory ") + dir).toStdString());
    }
    if (const QString failure = writeFileDurably(path, png); !failure.isEmpty()) {
        throw SmokeFailure(encodeLocal8Bit(QStringLiteral("Could not write the screenshot to ") + path +
                                           QStringLiteral(": ") + failure)
                               .toStdString());
    }
}

// Releases the lifecycle controller's resources, then ends the process with `code`.
void finish(DesktopLifecycleController& lifecycle, const SmokeTestOutput& output, int code) {
    QPointer<DesktopLifecycleController> guard(&lifecycle);
    QFuture<void> disposed;
    try {
        disposed = lifecycle.disposeResources();
    } catch (...) {
        // A failing teardown must not hide the result.
        output.exit(code);
        return;
    }
    auto* watcher = new QFutureWatcher<void>(&lifecycle);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, watcher, [watcher, output, code] {
        watcher->deleteLater();
        output.exit(code);
    });
    watcher->setFuture(disposed);
}

} // namespace

QString smokePlatformName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    return QStringLiteral("linux");
#endif
}

QTimer* startSmokeWatchdog(const SmokeTestConfig& config, QObject* parent, SmokeTestOutput output) {
    if (!output.exit) {
        // A hung run may not get through an orderly shutdown either.
        output.exit = [](int code) {
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(code);
        };
    }
    output = withDefaults(std::move(output));
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [output] {
        output.writeErr(QStringLiteral("[SMOKE_TEST] FAIL: timed out after 60s"));
        output.exit(smokeExitTimedOut);
    });
    timer->start(config.timeout);
    return timer;
}

void runSmokeTest(const SmokeTestConfig& config, ScreensaverController& screensaver,
                  DesktopLifecycleController& lifecycle, QPointer<QWidget> boundary, QPointer<QTimer> watchdog,
                  SmokeTestOutput output) {
    output = withDefaults(std::move(output));
    QPointer<ScreensaverController> screensaverGuard(&screensaver);
    QPointer<DesktopLifecycleController> lifecycleGuard(&lifecycle);
    const auto fail = [watchdog, output, lifecycleGuard](const QString& message) {
        if (watchdog) {
            watchdog->stop();
        }
        output.writeErr(QStringLiteral("[SMOKE_TEST] FAIL: ") + message);
        if (lifecycleGuard) {
            finish(*lifecycleGuard, output, smokeExitFailed);
        } else {
            output.exit(smokeExitFailed);
        }
    };
    if (screensaver.playableArtworks().isEmpty()) {
        fail(QStringLiteral("No bundled artworks loaded"));
        return;
    }
    // The delay, then one more turn of the event loop so the frame in progress is painted.
    QTimer::singleShot(config.delay, &lifecycle, [=, &lifecycle] {
        QTimer::singleShot(0, &lifecycle, [config, screensaverGuard, lifecycleGuard, boundary, watchdog, output, fail] {
            if (!screensaverGuard || !lifecycleGuard) {
                return;
            }
            qsizetype bytes = 0;
            try {
                if (config.screenshotPath) {
                    const QByteArray png = capturePng(boundary);
                    writeScreenshot(*config.screenshotPath, png);
                    bytes = png.size();
                }
            } catch (const std::exception& error) {
                fail(decodeLocal8Bit(error.what()));
                return;
            }
            if (watchdog) {
                watchdog->stop();
            }
            // Joined, not substituted: a "%1" in the user's path is part of the path.
            output.writeOut(QStringLiteral("[SMOKE_TEST] PASS platform=") + smokePlatformName() +
                            QStringLiteral(" artworks=") +
                            QString::number(screensaverGuard->playableArtworks().size()) + QStringLiteral(" current=") +
                            screensaverGuard->currentArtwork().id + QStringLiteral(" screenshot=") +
                            config.screenshotPath.value_or(QStringLiteral("none")) + QStringLiteral(" bytes=") +
                            QString::number(bytes));
            finish(*lifecycleGuard, output, smokeExitPassed);
        });
    });
}

} // namespace velanto
