// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// clang-format off
// After every Qt header: Xlib defines macros such as None and Bool.
#include "X11WindowProbe.h"
// clang-format on

using velanto::test::X11WindowProbe;

// The real `velanto` executable as a child process on the test's own X server.
class TestHostProcess : public QObject {
    Q_OBJECT

    X11WindowProbe _x;

    static QString executable() {
        return QDir(qEnvironmentVariable("VELANTO_BINARY_DIR")).filePath(QStringLiteral("host/velanto"));
    }

    // Waits until the child has created its top-level window (mapped or not); 0 when it never does.
    Window waitForWindow(const QProcess& process) {
        QList<Window> windows;
        (void)QTest::qWaitFor(
            [&] {
                windows = _x.windowsTitled("Velanto", process.processId());
                return !windows.isEmpty() || process.state() == QProcess::NotRunning;
            },
            30000);
        return windows.isEmpty() ? 0 : windows.first();
    }

    // Each child gets its own settings, cache and single-instance lock, so parallel tests never meet.
    void isolate(QProcess& process, const QTemporaryDir& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        process.setProcessEnvironment(env);
    }

    static void stop(QProcess& process) {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }

private slots:
    void initTestCase() { QVERIFY2(_x.isOpen(), "no X server"); }

    void windowVisibilityFollowsTheStartOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no arguments") << QStringList() << true;
        QTest::newRow("other case is not hidden") << QStringList{QStringLiteral("--Background")} << true;
        QTest::newRow("background") << QStringList{QStringLiteral("--background")} << false;
        QTest::newRow("tray") << QStringList{QStringLiteral("--tray")} << false;
        // An incomplete secondary-display command line is not a secondary process: it starts as a main process.
        QTest::newRow("incomplete display secondary")
            << QStringList{QStringLiteral("--display-secondary"), QStringLiteral("--port=1")} << true;
    }

    void windowVisibilityFollowsTheStartOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shown);

        QTemporaryDir home;
        QProcess process;
        isolate(process, home);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(executable(), arguments);
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        // A hidden start is measured against a normal one begun just after it.
        QTemporaryDir normalHome;
        QProcess normal;
        if (!shown) {
            isolate(normal, normalHome);
            normal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            normal.start(executable(), QStringList());
            QVERIFY2(normal.waitForStarted(), qPrintable(normal.errorString()));
        }
        const Window window = waitForWindow(process);
        QVERIFY2(window != 0, "the host made no window titled Velanto");

        if (shown) {
            QTRY_VERIFY_WITH_TIMEOUT(_x.isViewable(window), 30000);
            const QRect geometry = _x.rootGeometry(window);
            QCOMPARE(geometry.size(), QSize(1280, 720));
        } else {
            // By the time the normal start shows its window, the hidden one would have shown its own.
            const Window normalWindow = waitForWindow(normal);
            QVERIFY(normalWindow != 0);
            QTRY_VERIFY_WITH_TIMEOUT(_x.isViewable(normalWindow), 30000);
            QVERIFY(!_x.isViewable(window));
            QCOMPARE(process.state(), QProcess::Running);
            stop(normal);
        }
        stop(process);
    }

    // The program lives on in the tray: a close request hides the window instead of ending the process.
    void closingTheWindowHidesItToTheTray() {
        QTemporaryDir home;
        QProcess process;
        isolate(process, home);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(executable(), QStringList());
        QVERIFY(process.waitForStarted());
        const Window window = waitForWindow(process);
        QVERIFY(window != 0);
        QTRY_VERIFY_WITH_TIMEOUT(_x.isViewable(window), 30000);
        // Closed the moment it appears: the program must already be handling the close by then.
        _x.requestClose(window);
        QTRY_VERIFY_WITH_TIMEOUT(!_x.isViewable(window), 30000);
        QTest::qWait(500);
        QCOMPARE(process.state(), QProcess::Running);
        stop(process);
    }
};

QTEST_GUILESS_MAIN(TestHostProcess)
#include "tst_host_process.moc"
