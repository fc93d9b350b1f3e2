// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/TrayServiceDesktop.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <array>

// clang-format off
// After every Qt header: Xlib defines macros such as None and Bool.
#include "X11WindowProbe.h"
// clang-format on

using namespace velanto;

// The tray service against an X server on which a tray host owns the system tray selection.
class TestTrayService : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    QString _activePath;
    QString _pausedPath;
    std::array<int, TrayServiceDesktop::itemCount> _calls{};

    TrayActions countingActions() {
        using S = TrayServiceDesktop;
        const auto count = [this](S::Item item) { return [this, item] { ++_calls[item]; }; };
        return TrayActions{count(S::start),         count(S::preview), count(S::settings), count(S::pause),
                           count(S::launchAtLogin), count(S::support), count(S::quit),     count(S::favourite),
                           count(S::hide),          count(S::about)};
    }

    static TrayLabels germanLabels() {
        return TrayLabels{QStringLiteral("Velanto starten"),
                          QStringLiteral("Vorschaufenster öffnen"),
                          QStringLiteral("Einstellungen…"),
                          QStringLiteral("Automatik pausieren"),
                          QStringLiteral("Bei Anmeldung starten"),
                          QStringLiteral("Hilfe / Feedback"),
                          QStringLiteral("Beenden"),
                          QStringLiteral("Bereit"),
                          QStringLiteral("Pausiert"),
                          QStringLiteral("Läuft"),
                          QStringLiteral("Favorit"),
                          QStringLiteral("Ausblenden"),
                          QStringLiteral("Über dieses Gemälde…")};
    }

    static QColor iconColour(const TrayServiceDesktop& tray) {
        return tray.trayIcon()->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
    }

    TrayServiceDesktop::Options options(const QString& pausedPath) const {
        return {.activeIconPath = _activePath, .pausedIconPath = pausedPath};
    }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        _activePath = _dir.filePath(QStringLiteral("active.png"));
        _pausedPath = _dir.filePath(QStringLiteral("paused.png"));
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(_activePath));
        image.fill(Qt::blue);
        QVERIFY(image.save(_pausedPath));
        QVERIFY2(QSystemTrayIcon::isSystemTrayAvailable(), "the test's tray host is not seen");
    }

    void init() { _calls.fill(0); }

    void menuStartsWithTheDefaultLabels() {
        TrayServiceDesktop tray(options(_pausedPath));
        tray.initialize(countingActions());
        QVERIFY(tray.trayIcon());
        QVERIFY(tray.trayIcon()->isVisible());
        QCOMPARE(tray.trayIcon()->contextMenu(), tray.menu());
        QCOMPARE(tray.trayIcon()->toolTip(), QStringLiteral("Velanto"));
        QCOMPARE(iconColour(tray), QColor(Qt::red));

        QStringList entries;
        for (const QAction* action : tray.menu()->actions()) {
            entries.append(action->isSeparator()
                               ? QStringLiteral("--")
                               : action->text() + (action->isCheckable() ? QStringLiteral(" [ ]") : QString()));
        }
        QCOMPARE(entries,
                 (QStringList{QStringLiteral("Start Velanto"), QStringLiteral("Open Preview Window"),
                              QStringLiteral("Settings…"), QStringLiteral("--"),
                              QStringLiteral("Favourite This Painting [ ]"), QStringLiteral("Hide This Painting"),
                              QStringLiteral("About This Painting…"), QStringLiteral("--"),
                              QStringLiteral("Pause Auto Activation [ ]"), QStringLiteral("Launch at Login [ ]"),
                              QStringLiteral("--"), QStringLiteral("Support / Feedback"), QStringLiteral("Quit")}));
    }

    void eachItemCallsItsOwnAction() {
        TrayServiceDesktop tray(options(_pausedPath));
        tray.initialize(countingActions());
        for (int i = 0; i < TrayServiceDesktop::itemCount; ++i) {
            tray.item(TrayServiceDesktop::Item(i))->trigger();
            std::array<int, TrayServiceDesktop::itemCount> expected{};
            for (int j = 0; j <= i; ++j) {
                expected[j] = 1;
            }
            QCOMPARE(_calls, expected);
        }
        // Setting a check mark from the program is not a click.
        tray.updateState(true, true, false, germanLabels(), true);
        QCOMPARE(_calls[TrayServiceDesktop::pause], 1);
        tray.updatePainting(true);
        QVERIFY(tray.item(TrayServiceDesktop::favourite)->isChecked());
        QCOMPARE(_calls[TrayServiceDesktop::favourite], 1);
    }

    void updateStateBringsEverythingInLine_data() {
        QTest::addColumn<bool>("autostartSupported");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("screensaverActive");
        QTest::addColumn<bool>("launchAtLogin");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QColor>("icon");
        QTest::newRow("idle") << true << false << false << true << QStringLiteral("Bereit") << QColor(Qt::red);
        QTest::newRow("paused") << true << true << false << false << QStringLiteral("Pausiert") << QColor(Qt::blue);
        QTest::newRow("running wins over paused")
            << false << true << true << false << QStringLiteral("Läuft") << QColor(Qt::blue);
        QTest::newRow("running") << false << false << true << true << QStringLiteral("Läuft") << QColor(Qt::red);
    }

    void updateStateBringsEverythingInLine() {
        QFETCH(bool, autostartSupported);
        QFETCH(bool, paused);
        QFETCH(bool, screensaverActive);
        QFETCH(bool, launchAtLogin);
        QFETCH(QString, tooltip);
        QFETCH(QColor, icon);

        using S = TrayServiceDesktop;
        S tray(options(_pausedPath));
        tray.initialize(countingActions());
        // From the opposite state, so every field has to change.
        tray.updateState(!autostartSupported, !paused, !screensaverActive, TrayLabels{}, !launchAtLogin);
        tray.updateState(autostartSupported, paused, screensaverActive, germanLabels(), launchAtLogin);

        const TrayLabels labels = germanLabels();
        const QStringList texts{
            labels.startScreensaver, labels.openPreview,  labels.settingsLabel, labels.pauseAuto,
            labels.launchAtLogin,    labels.support,      labels.quit,          labels.favouritePainting,
            labels.hidePainting,     labels.aboutPainting};
        for (int i = 0; i < S::itemCount; ++i) {
            QCOMPARE(tray.item(S::Item(i))->text(), texts[i]);
        }
        QCOMPARE(tray.trayIcon()->toolTip(), tooltip);
        QCOMPARE(tray.item(S::pause)->isChecked(), paused);
        QCOMPARE(tray.item(S::launchAtLogin)->isEnabled(), autostartSupported);
        QCOMPARE(tray.item(S::launchAtLogin)->isChecked(), launchAtLogin);
        QCOMPARE(tray.showsPausedIcon(), paused);
        QCOMPARE(iconColour(tray), icon);
    }

    void missingPausedIconKeepsTheActiveOne() {
        TrayServiceDesktop tray(options(_dir.filePath(QStringLiteral("missing.png"))));
        tray.initialize(countingActions());
        tray.updateState(true, true, false, germanLabels(), false);
        QCOMPARE(iconColour(tray), QColor(Qt::red));
        QCOMPARE(tray.trayIcon()->toolTip(), QStringLiteral("Pausiert"));
        QVERIFY(tray.item(TrayServiceDesktop::pause)->isChecked());
    }

    void missingActiveIconLeavesTheMenuWorking() {
        TrayServiceDesktop tray(
            {.activeIconPath = _dir.filePath(QStringLiteral("missing.png")), .pausedIconPath = _pausedPath});
        tray.initialize(countingActions());
        QVERIFY(tray.trayIcon());
        QCOMPARE(tray.menu()->actions().size(), 13);
        tray.updateState(true, true, false, germanLabels(), false);
        QCOMPARE(iconColour(tray), QColor(Qt::blue));
        // Back to active: there is no active image, so the paused one stays.
        tray.updateState(true, false, false, germanLabels(), false);
        QVERIFY(tray.showsPausedIcon());
    }

    void disposeRemovesIconAndMenu() {
        TrayServiceDesktop tray(options(_pausedPath));
        tray.initialize(countingActions());
        QPointer<QMenu> menu = tray.menu();
        QPointer<QAction> quit = tray.item(TrayServiceDesktop::quit);
        tray.dispose();
        QVERIFY(!tray.trayIcon());
        QVERIFY(!menu);
        QVERIFY(!quit);
        tray.updateState(true, true, true, germanLabels(), true);
        tray.dispose();
        QCOMPARE(_calls, (std::array<int, TrayServiceDesktop::itemCount>{}));
    }
};

int main(int argc, char** argv) {
    // A minimal tray host: owning the tray selection before Qt starts is what makes Qt see a system tray.
    velanto::test::X11WindowProbe host;
    if (!host.isOpen()) {
        return 2;
    }
    const Window owner = XCreateSimpleWindow(host.display(), host.root(), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(host.display(), host.atom("_NET_SYSTEM_TRAY_S0"), owner, CurrentTime);
    host.sync();

    QApplication application(argc, argv);
    TestTrayService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tray_service.moc"
