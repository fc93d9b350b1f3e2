// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "HostWindow.h"
#include "WindowControlHandler.h"
#include "core/platform/DisplayServiceDesktop.h"
#include "core/platform/MethodChannel.h"
#include "core/platform/WindowControl.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>

// clang-format off
// After every Qt header: Xlib defines macros such as None and Bool.
#include "X11WindowProbe.h"
// clang-format on

using namespace velanto;
using velanto::test::X11WindowProbe;

// The window-control channel on a real X server with three monitors and a window manager.
class TestWindowControl : public QObject {
    Q_OBJECT

    X11WindowProbe _x;
    std::unique_ptr<HostWindow> _window;
    MethodMessenger _messenger;

    MethodReply enter(const QVariant& argument) {
        return _messenger.invoke(window_control::channel, window_control::enterMonitorFullscreen, argument);
    }
    MethodReply exit() { return _messenger.invoke(window_control::channel, window_control::exitMonitorFullscreen); }
    // The widget caches its first native id; the platform window is recreated when the flags change.
    Window xid() const { return static_cast<Window>(_window->windowHandle()->winId()); }

    static QVariantMap at(qlonglong index, bool focus = true) {
        return {{QStringLiteral("index"), index}, {QStringLiteral("focus"), focus}};
    }

private slots:
    void initTestCase() { QVERIFY2(_x.isOpen(), "no X server"); }

    void init() {
        _window = std::make_unique<HostWindow>(false);
        installWindowControl(_messenger, *_window);
        _window->show();
        // The first window of a fresh X server and window manager can take seconds on a loaded machine.
        QVERIFY(QTest::qWaitForWindowExposed(_window.get(), 15000));
    }

    void cleanup() {
        _window.reset();
        _messenger.setHandler(window_control::channel, {});
    }

    void qtSeesEachMonitorAsAScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 3);
        QCOMPARE(screens[0]->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(screens[1]->geometry(), QRect(1920, 0, 1080, 1920));
        QCOMPARE(screens[2]->geometry(), QRect(3000, 0, 3440, 1440));
    }

    void enterCoversTheChosenMonitor_data() {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<int>("screen");
        QTest::newRow("first") << QVariant(at(0)) << 0;
        QTest::newRow("portrait") << QVariant(at(1)) << 1;
        QTest::newRow("ultrawide") << QVariant(at(2)) << 2;
        QTest::newRow("beyond the last") << QVariant(at(7)) << 2;
        QTest::newRow("negative") << QVariant(at(-1)) << 0;
        QTest::newRow("64-bit beyond") << QVariant(at(qlonglong(1) << 40)) << 2;
        // The id the display service hands out, as the main process sends it for a secondary's monitor.
        const QScreen* portrait = QGuiApplication::screens().value(1);
        QVERIFY(portrait);
        QTest::newRow("display id wins over index")
            << QVariant(QVariantMap{{QStringLiteral("index"), 2},
                                    {QStringLiteral("displayId"), DisplayServiceDesktop::stableDisplayId(
                                                                      portrait->name(), portrait->serialNumber())}})
            << 1;
        QTest::newRow("unknown id leaves it to the index")
            << QVariant(QVariantMap{{QStringLiteral("index"), 2},
                                    {QStringLiteral("displayId"), QStringLiteral("3735928559")}})
            << 2;
        QTest::newRow("a screen name is not a display id")
            << QVariant(QVariantMap{{QStringLiteral("index"), 0},
                                    {QStringLiteral("displayId"), QStringLiteral("VIRTUAL-1")}})
            << 0;
        QTest::newRow("not a map") << QVariant(QStringLiteral("VIRTUAL-2")) << 0;
    }

    void enterCoversTheChosenMonitor() {
        QFETCH(QVariant, argument);
        QFETCH(int, screen);
        QScreen* target = QGuiApplication::screens().value(screen);
        QVERIFY(target);

        QVERIFY(enter(argument).isTrue());
        QVERIFY(_window->inMonitorFullscreen());
        QCOMPARE(_window->fullscreenRect(), target->geometry());
        QCOMPARE(_window->screen(), target);
        QVERIFY(_window->isVisible());

        // What the X server and the window manager made of it.
        QTRY_COMPARE(_x.rootGeometry(xid()), target->geometry());
        QTRY_VERIFY(_x.isViewable(xid()));
        QVERIFY(_x.undecorated(xid()));
        QTRY_VERIFY(_x.hasAtom(xid(), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
        QVERIFY(_x.hasAtom(xid(), "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY"));
        QTRY_VERIFY(_x.hasAtom(xid(), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    }

    void exitRestoresTheStateBeforeTheFirstEntry() {
        _window->setGeometry(QRect(200, 150, 900, 600));
        QTRY_COMPARE(_x.rootGeometry(xid()), QRect(200, 150, 900, 600));
        const Qt::WindowFlags flags = _window->windowFlags();

        QVERIFY(enter(at(1)).isTrue());
        QTRY_COMPARE(_x.rootGeometry(xid()), QRect(1920, 0, 1080, 1920));
        QVERIFY(enter(at(2)).isTrue());
        QTRY_COMPARE(_x.rootGeometry(xid()), QRect(3000, 0, 3440, 1440));

        QVERIFY(exit().isTrue());
        QVERIFY(!_window->inMonitorFullscreen());
        QCOMPARE(_window->fullscreenRect(), QRect());
        QCOMPARE(_window->windowFlags(), flags);
        QCOMPARE(_window->geometry(), QRect(200, 150, 900, 600));
        QVERIFY(_window->isVisible());
        QTRY_COMPARE(_x.rootGeometry(xid()), QRect(200, 150, 900, 600));
        QTRY_VERIFY(!_x.hasAtom(xid(), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
        QVERIFY(!_x.undecorated(xid()));
        QTRY_VERIFY(!_x.hasAtom(xid(), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));

        // A second exit, like one without entry, changes nothing and still answers true.
        QVERIFY(exit().isTrue());
        QCOMPARE(_window->geometry(), QRect(200, 150, 900, 600));
    }

    void focusFollowsTheRequest() {
        QWidget other;
        other.setWindowTitle(QStringLiteral("Other"));
        other.setGeometry(400, 300, 300, 200);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        const auto otherId = static_cast<Window>(other.winId());
        QTRY_COMPARE(_x.activeWindow(), otherId);

        QVERIFY(enter(at(2, false)).isTrue());
        QTRY_COMPARE(_x.rootGeometry(xid()), QRect(3000, 0, 3440, 1440));
        QTRY_VERIFY(_x.hasAtom(xid(), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
        // Long enough for a window manager to hand focus to a newly mapped window.
        QTest::qWait(300);
        QCOMPARE(_x.activeWindow(), otherId);
        QCOMPARE(QApplication::activeWindow(), &other);

        QVERIFY(enter(at(0, true)).isTrue());
        QTRY_COMPARE(_x.activeWindow(), xid());
        QTRY_COMPARE(QApplication::activeWindow(), _window.get());
    }

    void otherMethodsAreNotImplemented() {
        const QRect before = _window->geometry();
        const MethodReply reply =
            _messenger.invoke(window_control::channel, QStringLiteral("maximize"), QVariant(at(1)));
        QCOMPARE(reply.kind, MethodReply::Kind::notImplemented);
        QVERIFY(!_window->inMonitorFullscreen());
        QCOMPARE(_window->geometry(), before);
    }
};

QTEST_MAIN(TestWindowControl)
#include "tst_window_control.moc"
