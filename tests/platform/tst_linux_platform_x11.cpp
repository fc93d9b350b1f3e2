// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "XTestClient.h"
#include "core/platform/linux/PlatformServiceLinux.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>
#include <QtTest>

using namespace velanto;

namespace {

template <typename T> T await(QFuture<T> future) {
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 30000) || future.resultCount() != 1) {
        qFatal("platform call did not complete in time");
    }
    return future.result();
}

std::unique_ptr<PlatformServiceLinux> x11Service() {
    PlatformServiceLinuxOptions options;
    options.dbusTimeout = std::chrono::milliseconds(200);
    // No session bus here: only the X server can answer.
    return std::make_unique<PlatformServiceLinux>(QDBusConnection(QStringLiteral("none")),
                                                  QDBusConnection(QStringLiteral("none")), options);
}

// Another X client in its own process, holding one top-level window until it is told to go.
class WindowProcess {
public:
    explicit WindowProcess(bool fullscreen) {
        _process.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--x-window"), fullscreen ? QStringLiteral("fullscreen") : QStringLiteral("plain")});
    }
    ~WindowProcess() {
        _process.closeWriteChannel();
        if (!_process.waitForFinished(30000)) {
            _process.kill();
            _process.waitForFinished();
        }
    }
    bool waitMapped() {
        return QTest::qWaitFor([this] { return _process.canReadLine(); }, 30000) &&
               _process.readLine().trimmed() == "mapped";
    }
    void close() {
        _process.closeWriteChannel();
        _process.waitForFinished(30000);
    }
    qint64 pid() const { return _process.processId(); }

private:
    QProcess _process;
};

bool inhibited(PlatformServiceLinux& service) {
    return await(service.checkInhibition()).inhibited;
}

} // namespace

class TestLinuxPlatformX11 : public QObject {
    Q_OBJECT
private slots:
    void idleGrowsAndInputResetsIt() {
        auto service = x11Service();
        const IdleDuration first = await(service->idleDuration());
        QVERIFY(first.has_value());
        QTest::qWait(400);
        const IdleDuration later = await(service->idleDuration());
        QVERIFY(later.has_value());
        QVERIFY2(*later >= *first + std::chrono::milliseconds(350),
                 qPrintable(QStringLiteral("%1 -> %2").arg(first->count()).arg(later->count())));

        // Idle time only grows without input, so a reading below the last one shows the reset; and the reset
        // happened after this clock started, however long the machine takes to answer.
        QElapsedTimer sinceInput;
        sinceInput.start();
        QVERIFY(xclient::fakePointerMotion());
        const IdleDuration afterInput = await(service->idleDuration());
        QVERIFY(afterInput.has_value());
        const auto bound = std::chrono::milliseconds(sinceInput.elapsed() + 5); // the server counts whole ms
        QVERIFY2(*afterInput < *later && *afterInput <= bound,
                 qPrintable(QStringLiteral("%1 (at most %2)").arg(afterInput->count()).arg(bound.count())));
    }

    void foreignFullscreenWindowInhibits() {
        auto service = x11Service();
        QVERIFY(!inhibited(*service));
        {
            WindowProcess window(true);
            QVERIFY(window.waitMapped());
            QTRY_COMPARE_WITH_TIMEOUT(xclient::activeWindowPid(), window.pid(), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(inhibited(*service), 30000);
            const MediaInhibitionStatus status = await(service->checkInhibition());
            QCOMPARE(status.reason, std::optional<QString>(PlatformServiceLinux::fullscreenWindowReason));
            window.close();
        }
        // Its window is gone: nothing holds the show off any more.
        QTRY_VERIFY_WITH_TIMEOUT(!inhibited(*service), 30000);
    }

    void foreignOrdinaryWindowDoesNotInhibit() {
        auto service = x11Service();
        WindowProcess window(false);
        QVERIFY(window.waitMapped());
        QTRY_COMPARE_WITH_TIMEOUT(xclient::activeWindowPid(), window.pid(), 30000);
        QVERIFY(!inhibited(*service));
    }

    void ownFullscreenWindowDoesNotInhibit() {
        auto service = x11Service();
        QWidget show;
        show.showFullScreen();
        QVERIFY(QTest::qWaitForWindowActive(&show, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(xclient::activeWindowPid(), QCoreApplication::applicationPid(), 30000);
        QTRY_VERIFY(show.windowState() & Qt::WindowFullScreen);
        QVERIFY(!inhibited(*service));
    }

    void disposedServiceKeepsAnswering() {
        auto service = x11Service();
        service->dispose();
        QVERIFY(await(service->idleDuration()).has_value());
    }
};

int main(int argc, char** argv) {
    if (argc >= 2 && qstrcmp(argv[1], "--x-window") == 0) {
        return xclient::runWindow(argc >= 3 && qstrcmp(argv[2], "fullscreen") == 0);
    }
    QApplication app(argc, argv);
    TestLinuxPlatformX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_linux_platform_x11.moc"
