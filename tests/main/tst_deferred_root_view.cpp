// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/HostSurface.h"
#include "main/DeferredRootView.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace velanto;

namespace {

// The host's window as the library sees it: a top-level widget that a view fills.
class Host : public QWidget, public HostSurface {
public:
    Host() {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        resize(320, 200);
    }
    QWidget* window() override { return this; }
    void setContent(QWidget* view) override {
        ++contentCalls;
        delete content.data();
        content = view;
        layout()->addWidget(view);
    }
    QPointer<QWidget> content;
    int contentCalls = 0;
};

struct Factory {
    int made = 0;
    std::function<QWidget*()> make() {
        return [this] {
            ++made;
            return new QWidget;
        };
    }
};

} // namespace

class TestDeferredRootView : public QObject {
    Q_OBJECT

private slots:
    void viewIsMadeAtOnceUnlessDeferred_data() {
        QTest::addColumn<bool>("defer");
        QTest::addColumn<bool>("windowVisible");
        QTest::addColumn<bool>("madeAtOnce");
        QTest::newRow("preview or screensaver start") << false << false << true;
        QTest::newRow("tray start") << true << false << false;
        QTest::newRow("tray start, window already open") << true << true << true;
    }
    void viewIsMadeAtOnceUnlessDeferred() {
        QFETCH(bool, defer);
        QFETCH(bool, windowVisible);
        QFETCH(bool, madeAtOnce);
        Host host;
        if (windowVisible) {
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
        }
        Factory factory;
        QWidget* view = attachRootView(host, defer, factory.make());
        QCoreApplication::processEvents();
        QCOMPARE(factory.made, madeAtOnce ? 1 : 0);
        QCOMPARE(view != nullptr, madeAtOnce);
        QCOMPARE(host.content.data(), view);
    }

    // The view must be in place and laid out by the time the window first paints, and be made only once.
    void deferredViewArrivesWithTheFirstShow() {
        Host host;
        Factory factory;
        attachRootView(host, true, factory.make());
        QTest::qWait(20);
        QCOMPARE(factory.made, 0);

        host.show();
        QCOMPARE(factory.made, 1);
        QVERIFY(host.content);
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(host.content->isVisible());
        QTRY_COMPARE(host.content->geometry(), host.rect());

        host.hide();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(factory.made, 1);
        QCOMPARE(host.contentCalls, 1);
    }

    // Other widgets' show events (a child, another window) do not trigger it.
    void onlyTheHostWindowsShowCounts() {
        Host host;
        auto* child = new QWidget(&host);
        child->hide();
        Factory factory;
        attachRootView(host, true, factory.make());
        child->show();
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QCOMPARE(factory.made, 0);
        host.show();
        QCOMPARE(factory.made, 1);
    }
};

QTEST_MAIN(TestDeferredRootView)
#include "tst_deferred_root_view.moc"
