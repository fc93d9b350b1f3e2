// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/TrayServiceDesktop.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// clang-format off
// After every Qt header: Xlib defines macros such as None and Bool.
#include "X11WindowProbe.h"
// clang-format on

using namespace velanto;

namespace {

// A window of this process that a tray host has taken into one of its own (XEmbed reparents the icon).
bool iconEmbedded(const test::X11WindowProbe& x) {
    const qint64 pid = QCoreApplication::applicationPid();
    bool embedded = false;
    x.sync();
    std::function<void(Window, Window)> walk = [&](Window w, Window parent) {
        if (parent != x.root() && x.cardinal(w, "_NET_WM_PID") == pid && x.isViewable(w)) {
            embedded = true;
        }
        Window root = 0;
        Window up = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(x.display(), w, &root, &up, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i) {
                walk(children[i], w);
            }
            if (children) {
                XFree(children);
            }
        }
    };
    walk(x.root(), 0);
    return embedded;
}

// The image-format plugins this process has mapped.
QStringList mappedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList plugins;
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (line.contains("/imageformats/"))
                plugins.append(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1)));
        }
    }
    plugins.removeDuplicates();
    return plugins;
}

} // namespace

// At login the panel often starts after the programs of the autostart: the icon must appear when it does.
class TestLateTray : public QObject {
    Q_OBJECT

private slots:
    void iconAppearsWhenATrayHostStartsLater() {
        const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
        QVERIFY2(!trayer.isEmpty(), "trayer is not installed (scripts/setup.sh installs it)");
        test::X11WindowProbe x;
        QVERIFY(x.isOpen());
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());

        // Made as the program makes it, while no tray host runs.
        TrayServiceDesktop tray;
        tray.initialize(TrayActions{});
        QVERIFY(tray.trayIcon());
        // Its icons are PNG, which Qt reads itself: left to guess, the reader would first load every image-format
        // plugin to ask which one claims the file (tens of milliseconds at start, libraries kept mapped).
        QCOMPARE(mappedImagePlugins(), QStringList());
        QVERIFY(!iconEmbedded(x));
        // Nothing to come back through yet: a show ending now leaves the preview open.
        QVERIFY(!tray.isAvailable());

        QProcess host;
        host.start(trayer, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--widthtype"),
                            QStringLiteral("request")});
        QVERIFY(host.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(iconEmbedded(x), 20000);
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(tray.isAvailable());

        // The panel goes away again: the tray is asked anew, not remembered.
        host.terminate();
        QVERIFY(host.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!tray.isAvailable(), 10000);
        tray.dispose();
    }
};

QTEST_MAIN(TestLateTray)
#include "tst_tray_late.moc"
