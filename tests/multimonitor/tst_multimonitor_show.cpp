// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "LineClient.h"
#include "ProcessProbe.h"
#include "X11WindowProbe.h"
#include "core/platform/DisplayServiceDesktop.h"
#include "multimonitor/ProcessSecondaryDisplayCoordinator.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

using namespace velanto;
using namespace velanto::test;

// Three monitors on one X server: this test plays the main process on the first, real secondaries cover the others.
class TestMultimonitorShow : public QObject {
    Q_OBJECT

    X11WindowProbe _x;

    // The colour of one screen pixel as the X server shows it.
    QRgb pixelAt(QPoint p) const {
        XImage* image = XGetImage(_x.display(), _x.root(), p.x(), p.y(), 1, 1, AllPlanes, ZPixmap);
        if (!image) {
            return 0;
        }
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return QRgb(value & 0xFFFFFF);
    }

    // Some pixel near the middle is neither black nor grey: a painting, not the empty window or the bare root.
    bool showsColour(const QRect& monitor) const {
        for (int dx = -100; dx <= 100; dx += 25) {
            for (int dy = -100; dy <= 100; dy += 25) {
                const QRgb c = pixelAt(monitor.center() + QPoint(dx, dy));
                if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) {
                    return true;
                }
            }
        }
        return false;
    }

private slots:
    void initTestCase() { QVERIFY2(_x.isOpen(), "no X server"); }

    void twoSecondariesCoverTheirMonitorsAndReportInput() {
        const QList<DisplayInfo> displays = DisplayServiceDesktop().displays();
        QCOMPARE(displays.size(), 3);
        QList<SecondaryDisplayState> states;
        for (const DisplayInfo& display : displays) {
            if (!display.isPrimary) {
                SecondaryDisplayState state;
                state.display = display;
                state.artwork = builtInCatalogue().at(states.size());
                state.settings = FrameSettings::defaults();
                states.append(state);
            }
        }
        QCOMPARE(states.size(), 2);

        ProcessSecondaryDisplayCoordinator coordinator;
        coordinator.executableResolver = [] { return velantoExecutable(); };
        QList<qint64> pids;
        coordinator.processStarter = [&](const QString& exe, const QStringList& arguments,
                                         const QProcessEnvironment& environment, QObject* parent) {
            QProcess* process = ProcessSecondaryDisplayCoordinator::startProcess(exe, arguments, environment, parent);
            if (process) {
                pids.append(process->processId());
            }
            return process;
        };
        QList<SecondaryDisplayCommand> received;
        coordinator.startDisplays(states, [&](SecondaryDisplayCommand command, const QString&) {
            received.append(command);
            if (command == SecondaryDisplayCommand::dismiss) {
                coordinator.stopAll();
            }
        });
        QTRY_COMPARE_WITH_TIMEOUT(coordinator.connectedSlots().size(), 2, 60000);
        QCOMPARE(pids.size(), 2);

        // Each secondary's window covers exactly its own monitor and shows its painting, not black.
        for (int i = 0; i < 2; ++i) {
            const QRect monitor = states[i].display.bounds().toRect();
            QList<Window> windows;
            QVERIFY(QTest::qWaitFor(
                [&] {
                    windows = _x.windowsTitled("Velanto", pids[i]);
                    return !windows.isEmpty() && _x.isViewable(windows.first()) &&
                           _x.rootGeometry(windows.first()) == monitor;
                },
                20000));
            QTRY_VERIFY_WITH_TIMEOUT(showsColour(monitor), 20000);
        }

        // A large pointer movement over the second monitor comes back as one dismiss.
        const QRect second = states[1].display.bounds().toRect();
        const QPoint start = second.center();
        for (const QPoint p : {start, start + QPoint(20, 0), start + QPoint(120, 90), start + QPoint(-100, -90)}) {
            XWarpPointer(_x.display(), 0, _x.root(), 0, 0, 0, 0, p.x(), p.y());
            _x.sync();
            QTest::qWait(150);
        }
        QTRY_COMPARE_WITH_TIMEOUT(received, QList<SecondaryDisplayCommand>{SecondaryDisplayCommand::dismiss}, 10000);

        // The dismiss ended the session: both secondaries are gone.
        QVERIFY(waitUntilEnded(pids, 30000));
        QCOMPARE(received.size(), 1);
    }
};

QTEST_MAIN(TestMultimonitorShow)
#include "tst_multimonitor_show.moc"
