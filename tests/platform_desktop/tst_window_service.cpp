// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "HostWindow.h"
#include "WindowControlHandler.h"
#include "core/platform/DisplayServiceDesktop.h"
#include "core/platform/MethodChannel.h"
#include "core/platform/WindowControl.h"
#include "core/platform/WindowServiceDesktop.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

// clang-format off
// After every Qt header: Xlib defines macros such as None and Bool.
#include "X11WindowProbe.h"
// clang-format on

using namespace velanto;
using velanto::test::X11WindowProbe;

// The window service on a real host window, two monitors and a window manager.
class TestWindowService : public QObject {
    Q_OBJECT

    X11WindowProbe _x;
    std::unique_ptr<HostWindow> _window;
    MethodMessenger _messenger;
    std::unique_ptr<WindowServiceDesktop> _service;
    QList<DisplayInfo> _displays;

    Window xid() const { return static_cast<Window>(_window->windowHandle()->winId()); }

private slots:
    void initTestCase() {
        QVERIFY(_x.isOpen());
        _displays = DisplayServiceDesktop().displays();
        QCOMPARE(_displays.size(), 2);
    }

    void init() {
        _window = std::make_unique<HostWindow>(false);
        installWindowControl(_messenger, *_window);
        _service = std::make_unique<WindowServiceDesktop>(&_messenger, [this] { return _window.get(); });
        _window->show();
        // The first window of a fresh X server and window manager can take seconds on a loaded machine.
        QVERIFY(QTest::qWaitForWindowExposed(_window.get(), 15000));
    }

    void cleanup() {
        _service.reset();
        _window.reset();
        _messenger.setHandler(window_control::channel, {});
    }

    void argumentsAreRoundedHalfAwayFromZero_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<qlonglong>("roundedX");
        QTest::addColumn<qlonglong>("roundedWidth");
        QTest::newRow("whole") << 1920.0 << 1080.0 << true << 1920LL << 1080LL;
        QTest::newRow("halves") << -0.5 << 1920.5 << true << -1LL << 1921LL;
        QTest::newRow("below half") << 10.49 << 99.4 << true << 10LL << 99LL;
        QTest::newRow("not a number") << std::nan("") << 100.0 << false << 0LL << 0LL;
        QTest::newRow("infinite") << 0.0 << std::numeric_limits<double>::infinity() << false << 0LL << 0LL;
        QTest::newRow("beyond 64 bits") << 1e30 << 100.0 << false << 0LL << 0LL;
    }

    void argumentsAreRoundedHalfAwayFromZero() {
        QFETCH(double, x);
        QFETCH(double, width);
        QFETCH(bool, sent);
        QFETCH(qlonglong, roundedX);
        QFETCH(qlonglong, roundedWidth);
        DisplayInfo display{.id = QStringLiteral("77"),
                            .name = {},
                            .index = 3,
                            .x = x,
                            .y = 0,
                            .width = width,
                            .height = 10,
                            .isPrimary = false};
        const auto arguments = WindowServiceDesktop::enterArguments(display, false);
        QCOMPARE(arguments.has_value(), sent);
        if (sent) {
            QCOMPARE(arguments->value(QStringLiteral("x")), QVariant(roundedX));
            QCOMPARE(arguments->value(QStringLiteral("width")), QVariant(roundedWidth));
            QCOMPARE(arguments->value(QStringLiteral("index")), QVariant(3));
            QCOMPARE(arguments->value(QStringLiteral("displayId")), QVariant(QStringLiteral("77")));
            QCOMPARE(arguments->value(QStringLiteral("focus")), QVariant(false));
        }
    }

    void hostPlacesTheWindowWhenItConfirms() {
        _service->showScreensaverFullscreen(_displays[1]);
        QVERIFY(_window->inMonitorFullscreen());
        QTRY_COMPARE(_x.rootGeometry(xid()), QRect(1920, 0, 1280, 1024));
        // The host's way, not Qt's fullscreen state.
        QVERIFY(!(_window->windowState() & Qt::WindowFullScreen));
    }

    void qtPlacesTheWindowWhenTheHostDoesNot_data() {
        QTest::addColumn<int>("reply");
        QTest::newRow("false") << 0;
        QTest::newRow("error") << 1;
        QTest::newRow("not implemented") << 2;
        QTest::newRow("no handler") << 3;
    }

    void qtPlacesTheWindowWhenTheHostDoesNot() {
        QFETCH(int, reply);
        QVariant received;
        if (reply == 3) {
            _messenger.setHandler(window_control::channel, {});
        } else {
            _messenger.setHandler(window_control::channel, [&](const MethodCall& call) {
                if (call.method == window_control::enterMonitorFullscreen) {
                    received = call.arguments;
                }
                return reply == 0   ? MethodReply::success(false)
                       : reply == 1 ? MethodReply::error(QStringLiteral("x"))
                                    : MethodReply::notImplemented();
            });
        }
        _service->showScreensaverFullscreen(_displays[1]);
        if (reply != 3) {
            QCOMPARE(received.toMap().value(QStringLiteral("index")), QVariant(1));
        }
        QVERIFY(!_window->inMonitorFullscreen());
        QVERIFY(_window->windowState() & Qt::WindowFullScreen);
        QVERIFY(_window->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(_window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(_window->screen(), QGuiApplication::screens()[1]);
        QTRY_COMPARE(_x.rootGeometry(xid()), QRect(1920, 0, 1280, 1024));
        // Openbox grants no fullscreen state to utility windows; the bounds and stacking are what count.
        QTRY_VERIFY(_x.hasAtom(xid(), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
        QTRY_VERIFY(_x.hasAtom(xid(), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    }

    void closingHidesInsteadOfEnding() {
        int requests = 0;
        _service->initialize([&] { ++requests; }, false);
        QCOMPARE(_window->windowTitle(), QStringLiteral("Velanto"));
        _x.requestClose(xid());
        QTRY_COMPARE(requests, 1);
        QVERIFY(_window->isVisible());
        QVERIFY(!_window->close());
        QCOMPARE(requests, 2);

        // After dispose the listener is gone and a close closes.
        _service->dispose();
        QVERIFY(_window->close());
        QCOMPARE(requests, 2);
    }

    void startHiddenHidesTheWindow() {
        _service->initialize({}, true);
        QVERIFY(!_window->isVisible());
        QTRY_VERIFY(!_x.isViewable(xid()));
    }

    void previewLeavesFullscreenCentredAndFocused() {
        _service->showScreensaverFullscreen(_displays[1]);
        QVERIFY(_window->inMonitorFullscreen());
        QTRY_COMPARE(_x.rootGeometry(xid()), QRect(1920, 0, 1280, 1024));

        _service->showPreviewWindow();
        QVERIFY(!_window->inMonitorFullscreen());
        QCOMPARE(_window->size(), QSize(1280, 720));
        QVERIFY(!(_window->windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)));
        QCOMPARE((_window->windowFlags() & Qt::WindowType_Mask), Qt::Window);
        const QRect available = _window->screen()->availableGeometry();
        QRect centred(QPoint(), QSize(1280, 720));
        centred.moveCenter(available.center());
        QCOMPARE(_window->geometry(), centred);
        QTRY_COMPARE(_x.rootGeometry(xid()), centred);
        QTRY_COMPARE(QApplication::activeWindow(), _window.get());
        QTRY_VERIFY(!_x.hasAtom(xid(), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
        QTRY_VERIFY(!_x.hasAtom(xid(), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    }

    void hideToTrayLeavesFullscreenAndHides() {
        _service->showScreensaverFullscreen(_displays[0]);
        QVERIFY(_window->inMonitorFullscreen());
        _service->hideToTray();
        QVERIFY(!_window->inMonitorFullscreen());
        QVERIFY(!_window->isVisible());
        QVERIFY(!(_window->windowFlags() & Qt::WindowStaysOnTopHint));
        QTRY_VERIFY(!_x.isViewable(xid()));

        // The fallback's fullscreen is left as well.
        _messenger.setHandler(window_control::channel, {});
        _service->showScreensaverFullscreen(_displays[0]);
        QVERIFY(_window->windowState() & Qt::WindowFullScreen);
        _service->hideToTray();
        QVERIFY(!(_window->windowState() & Qt::WindowFullScreen));
        QVERIFY(!_window->isVisible());
    }

    void withoutWindowNothingHappens() {
        int requests = 0;
        WindowServiceDesktop service(&_messenger, [] { return nullptr; });
        service.initialize([&] { ++requests; }, true);
        service.showScreensaverFullscreen(std::nullopt);
        service.showPreviewWindow();
        service.hideToTray();
        service.dispose();
        // The host's window was never handed over, so it is untouched.
        QVERIFY(_window->isVisible());
        QVERIFY(!_window->inMonitorFullscreen());
        QCOMPARE(requests, 0);
    }
};

QTEST_MAIN(TestWindowService)
#include "tst_window_service.moc"
