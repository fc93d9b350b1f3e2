// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

// X11's headers last: they define None, Bool and the like.
#include "X11WindowProbe.h"

using namespace e2e;
using namespace velanto::test;

namespace {

// The processes whose parent is `pid`.
QList<qint64> childrenOf(qint64 pid) {
    QList<qint64> children;
    QDirIterator it(u"/proc"_qs, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool numeric = false;
        const qint64 candidate = it.fileName().toLongLong(&numeric);
        if (!numeric) {
            continue;
        }
        QFile stat(it.filePath() + u"/stat"_qs);
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold spaces, so read after its closing parenthesis.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == pid && !fields.at(0).startsWith('Z')) {
            children.append(candidate);
        }
    }
    return children;
}

// The children that show a monitor; the update check's short-lived process is a child too.
QList<qint64> secondariesOf(qint64 pid) {
    QList<qint64> secondaries;
    for (const qint64 child : childrenOf(pid)) {
        QFile cmdline(u"/proc/%1/cmdline"_qs.arg(child));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains("--display-secondary")) {
            secondaries.append(child);
        }
    }
    return secondaries;
}

bool runXrandr(const QStringList& arguments) {
    QProcess xrandr;
    xrandr.start(u"xrandr"_qs, arguments);
    return xrandr.waitForFinished(10000) && xrandr.exitCode() == 0;
}

} // namespace

// Three monitors and the show on all of them; a monitor taken away and brought back during the show.
class TestProgramMonitors : public QObject {
    Q_OBJECT

    X11WindowProbe _x;

    // Where the program's windows stand on the screen, sorted: one rectangle per viewable window.
    QList<QRect> windowsOf(qint64 pid) const {
        QList<QRect> rects;
        for (const qint64 owner : QList<qint64>{pid} + childrenOf(pid)) {
            for (const Window w : _x.windowsTitled("Velanto", owner)) {
                if (_x.isViewable(w)) {
                    rects.append(_x.rootGeometry(w));
                }
            }
        }
        std::sort(rects.begin(), rects.end(),
                  [](const QRect& a, const QRect& b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
        return rects;
    }

    static QList<QRect> monitors(int count) {
        QList<QRect> rects;
        for (int i = 0; i < count; ++i) {
            rects.append(QRect(i * 640, 0, 640, 480));
        }
        return rects;
    }

private slots:
    void initTestCase() { QVERIFY2(_x.isOpen(), "no X server"); }

    void theShowFollowsMonitorsComingAndGoing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString config = dir.filePath(u"config"_qs);
        QVERIFY(QDir().mkpath(config + u"/velanto"_qs));
        QFile settings(config + u"/velanto/settings.json"_qs);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"monitorMode": "allMonitors", "onboardingCompleted": true})");
        settings.close();

        Program show(config, dir.filePath(u"cache"_qs));
        show.start({u"--oneshot"_qs, u"--screensaver"_qs});
        QVERIFY(show.process.waitForStarted(20000));
        const qint64 pid = show.process.processId();
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(pid), monitors(3), 60000);
        QCOMPARE(secondariesOf(pid).size(), 2);

        // The third monitor goes: its window goes with it and no window lands on another's monitor.
        QVERIFY(runXrandr({u"--delmonitor"_qs, u"VIRTUAL-2"_qs}));
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(pid), monitors(2), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(secondariesOf(pid).size(), 1, 30000);

        // It comes back: it gets a window of its own again.
        QVERIFY(runXrandr({u"--setmonitor"_qs, u"VIRTUAL-2"_qs, u"640/169x480/127+1280+0"_qs, u"none"_qs}));
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(pid), monitors(3), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(secondariesOf(pid).size(), 2, 30000);
        QCOMPARE(show.process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestProgramMonitors)
#include "tst_program_monitors.moc"
