// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ScreenFixture.h"
#include "presentation/screens/GalleryWidgets.h"
#include "presentation/screens/ScreensaverScreen.h"
#include "presentation/screens/SettingsOverlay.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using namespace velanto;

namespace {

// Personal images as real files, imported through the controller as the panel does.
struct Personal {
    ControllerFixture data;
    QTemporaryDir images;
    QStringList paths;

    explicit Personal(int count) {
        for (int i = 0; i < count; ++i) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 70, 200, 200));
            paths.append(images.filePath(u"photo_%1.png"_qs.arg(i)));
            image.save(paths.last());
        }
        QFuture<StorageResult<int>> imported = data.controller->importCustomFiles(paths, u"Personal Collection"_qs);
        QTRY_VERIFY(imported.isFinished());
        QCOMPARE(imported.result().value, std::optional<int>(count));
        for (int i = 0; i < count; ++i) {
            QVERIFY(!idOf(i).isEmpty());
        }
    }

    ScreensaverController& controller() { return *data.controller; }
    QStringList playableIds() const {
        QStringList ids;
        for (const Artwork& artwork : data.controller->playableArtworks()) {
            ids.append(artwork.id);
        }
        return ids;
    }
    // Known by file name, so it still answers once the image has left the rotation.
    QString idOf(int i) {
        const QString name = QFileInfo(paths.at(i)).fileName();
        if (!_ids.contains(name)) {
            for (const Artwork& artwork : data.controller->customArtworks()) {
                if (artwork.localFilePath && QFileInfo(*artwork.localFilePath).fileName() == name) {
                    _ids.insert(name, artwork.id);
                }
            }
        }
        return _ids.value(name);
    }
    // Steps through the rotation until the personal image is on the wall.
    bool bringUp(const QString& id) {
        for (int i = 0; i < 60 && data.controller->currentArtwork().id != id; ++i) {
            data.controller->nextArtwork();
        }
        return data.controller->currentArtwork().id == id;
    }
    // The paths the stored list holds.
    QStringList storedPaths() const {
        QFile file(data.repository->customArtworksFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray bytes = file.readAll();
        QStringList stored;
        for (const Json& entry : Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false)) {
            stored.append(QString::fromStdString(entry.value("localFilePath", std::string())));
        }
        return stored;
    }

private:
    QHash<QString, QString> _ids;
};

// The screen with its panel open, in a window that gives it texts.
struct Panel {
    FakeLifecycle lifecycle;
    std::unique_ptr<QWidget> root;
    ScreensaverScreen* screen = nullptr;

    explicit Panel(ScreensaverController& controller) {
        controller.updateSettings(controller.settings().copyWith({.onboardingCompleted = true}));
        lifecycle.pendingSettings = true;
        root = makeRootWindow({900, 700});
        auto* layout = new QVBoxLayout(root.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new ScreensaverScreen(controller, lifecycle, false, root.get());
        layout->addWidget(screen);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        QVERIFY(screen->isSettingsOpen());
    }
    QList<QWidget*> removeButtons() const {
        QList<QWidget*> visible;
        for (QWidget* button : screen->settingsOverlay()->findChildren<QWidget*>(u"removeCustom"_qs)) {
            if (button->isVisible()) {
                visible.append(button);
            }
        }
        return visible;
    }
    void click(QWidget* widget) {
        screen->settingsOverlay()->findChild<QScrollArea*>()->ensureWidgetVisible(widget);
        QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, widget->mapTo(root.get(), widget->rect().center()));
    }
};

} // namespace

class TestMyArtworks : public QObject {
    Q_OBJECT

private slots:
    // One image taken out from the panel's list: the rotation, the list shown and the stored list lose it, the
    // file itself stays, and the status line says which.
    void removeOneFromTheList() {
        Personal personal(3);
        Panel panel(personal.controller());
        QTRY_COMPARE(panel.removeButtons().size(), 3);
        QWidget* second = panel.removeButtons().at(1);
        QCOMPARE(second->property("artworkId").toString(), personal.idOf(1));
        QCOMPARE(second->toolTip(), u"Remove photo 1"_qs);

        panel.click(second);
        QVERIFY(!personal.playableIds().contains(personal.idOf(1)));
        QVERIFY(personal.playableIds().contains(personal.idOf(0)));
        QCOMPARE(personal.controller().customArtworkCount(), 2);
        QCOMPARE(personal.storedPaths().size(), 2);
        QVERIFY(!personal.storedPaths().join(u'|').contains(u"photo_1"_qs));
        QVERIFY(QFile::exists(personal.paths.at(1)));
        QCOMPARE(personal.controller().transientStatus(), std::optional(u"Removed from My Artworks: photo 1"_qs));
        QTRY_COMPARE(panel.removeButtons().size(), 2);
        QCOMPARE(panel.screen->settingsOverlay()->findChild<QLabel*>(u"customCount"_qs)->text(),
                 u"2 custom artworks active"_qs);

        // The keyboard removes too, and stays in the list on the row that moved up.
        QWidget* first = panel.removeButtons().first();
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(panel.root->windowHandle(), Qt::Key_Space);
        QCOMPARE(personal.controller().customArtworkCount(), 1);
        QTRY_COMPARE(panel.removeButtons().size(), 1);
        QCOMPARE(QApplication::focusWidget(), panel.removeButtons().first());
    }

    // The personal image on the wall is taken out from the panel's painting card; the next painting takes its place.
    void removeThePaintingOnTheWall() {
        Personal personal(2);
        QVERIFY(personal.bringUp(personal.idOf(0)));
        Panel panel(personal.controller());
        auto* removeCurrent = panel.screen->settingsOverlay()->findChild<QWidget*>(u"removeCurrentCustom"_qs);
        QVERIFY(removeCurrent && removeCurrent->isVisible());
        panel.click(removeCurrent);
        QVERIFY(personal.controller().currentArtwork().id != personal.idOf(0));
        QVERIFY(!personal.playableIds().contains(personal.idOf(0)));
        QCOMPARE(personal.storedPaths().size(), 1);
        QCOMPARE(removeCurrent->isVisible(), personal.controller().currentArtwork().isUserCustom);
    }

    // A personal image whose file is deleted leaves the rotation by itself, the one on the wall as well as another.
    void aDeletedFileLeavesTheRotationAtOnce() {
        Personal personal(3);
        QVERIFY(personal.bringUp(personal.idOf(0)));
        QVERIFY(QFile::remove(personal.paths.at(0)));
        QTRY_VERIFY_WITH_TIMEOUT(!personal.playableIds().contains(personal.idOf(0)), 5000);
        QVERIFY(personal.controller().currentArtwork().id != personal.idOf(0));

        QVERIFY(QFile::rename(personal.paths.at(1), personal.paths.at(1) + u".moved"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(!personal.playableIds().contains(personal.idOf(1)), 5000);
        QVERIFY(personal.playableIds().contains(personal.idOf(2)));
        QCOMPARE(personal.controller().customArtworkCount(), 1);

        // One that is gone when its turn comes is never shown either.
        QVERIFY(QFile::remove(personal.paths.at(2)));
        for (int i = 0; i < 20; ++i) {
            personal.controller().nextArtwork();
            QVERIFY(personal.controller().currentArtwork().id != personal.idOf(2));
        }
    }
};

QTEST_MAIN(TestMyArtworks)
#include "tst_my_artworks.moc"
