// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "LifecycleFixture.h"
#include "l10n/AppLocalizations.h"
#include "l10n/LocaleHelper.h"
#include "main/RootView.h"

#include <QTest>

using namespace velanto;
using namespace velanto::testing;

class TestRootView : public QObject {
    Q_OBJECT

private slots:
    void languageAndTitleFollowTheSetting();
    void smokeRunWrapsTheScreenInACaptureBoundary();
};

void TestRootView::languageAndTitleFollowTheSetting() {
    Lifecycle app;
    app.initialize(DesktopAppMode::preview);
    QWidget window;
    auto* root = new RootView(app.screensaver, *app.controller, false, &window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Velanto"));
    QCOMPARE(root->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(root->font().family(), QStringLiteral("serif"));
    QVERIFY(root->screenshotBoundary() == nullptr);
    QVERIFY(root->isAncestorOf(root->mainScreen()));

    app.updateSettings({.localeCode = QStringLiteral("ja")});
    QCOMPARE(root->viewLocale().language(), QLocale::Japanese);
    const auto table = AppLocalizations::of(root->mainScreen());
    QVERIFY(table);
    QCOMPARE(table->languageCode(), QStringLiteral("ja"));
    QCOMPARE(window.windowTitle(), table->appTitle());

    // A language the program does not have is ignored: the system's choice decides.
    app.updateSettings({.localeCode = QStringLiteral("pt")});
    QCOMPARE(root->viewLocale(), resolveViewTreeLocale(std::nullopt));
    QCOMPARE(AppLocalizations::of(root->mainScreen())->languageCode(),
             languageCodeOf(resolveViewTreeLocale(std::nullopt)));
}

void TestRootView::smokeRunWrapsTheScreenInACaptureBoundary() {
    Lifecycle app;
    app.initialize(DesktopAppMode::preview);
    RootView root(app.screensaver, *app.controller, true);
    QVERIFY(root.isSmokeTest());
    QWidget* boundary = root.screenshotBoundary();
    QVERIFY(boundary);
    QVERIFY(boundary->isAncestorOf(root.mainScreen()));
    root.resize(320, 200);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    QCOMPARE(boundary->size(), QSize(320, 200));
}

QTEST_MAIN(TestRootView)
#include "tst_root_view.moc"
