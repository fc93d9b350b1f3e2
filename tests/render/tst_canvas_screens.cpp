// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/views/FrameCanvas.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using namespace velanto;

// Two monitors, the second at twice the pixel density (set in main).
class TestCanvasScreens : public QObject {
    Q_OBJECT

private slots:
    void movingToADenserScreenRecomposes() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("needs two monitors");
        QScreen* plain = screens[0];
        QScreen* dense = screens[1];
        QCOMPARE(plain->devicePixelRatio(), 1.0);
        QCOMPARE(dense->devicePixelRatio(), 2.0);

        Artwork art;
        art.id = QStringLiteral("free-kensett-the-sea");
        art.assetPath = QStringLiteral("assets/paintings/john_frederick_kensett_the_sea.jpg");
        FrameCanvas canvas(art, FrameSettings::defaults().copyWith(
                                    {.fitMode = ArtworkFitMode::smartMat, .enableCanvasTexture = true}));
        canvas.setWindowFlags(Qt::FramelessWindowHint);
        canvas.setGeometry(QRect(plain->geometry().topLeft() + QPoint(50, 50), QSize(400, 300)));
        QSignalSpy ready(&canvas, &FrameCanvas::imageReady);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas, 30000));
        QVERIFY(ready.count() > 0 || ready.wait(30000));
        const QImage before = canvas.frame();
        QCOMPARE(before.devicePixelRatio(), 1.0);
        QCOMPARE(before.size(), QSize(400, 300));

        canvas.move(dense->geometry().topLeft() + QPoint(50, 50));
        QTRY_COMPARE(canvas.windowHandle()->screen(), dense);
        // The painting is decoded again for the denser screen, and the frame is composed at its pixels.
        QTRY_VERIFY_WITH_TIMEOUT(ready.count() >= 2, 30000);
        const QImage after = canvas.frame();
        QCOMPARE(after.devicePixelRatio(), 2.0);
        QCOMPARE(after.size(), QSize(800, 600));
        QVERIFY(!canvas.isShowingFallback());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
    QApplication app(argc, argv);
    TestCanvasScreens test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_canvas_screens.moc"
