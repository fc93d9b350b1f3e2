// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/DisplayInfo.h"

#include <QtTest>
#include <limits>

using namespace velanto;

class TestDisplayInfo : public QObject {
    Q_OBJECT
private slots:
    void orientationBySize_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<ScreenOrientation>("expected");
        QTest::newRow("1080x1920") << 1080.0 << 1920.0 << ScreenOrientation::portrait;
        QTest::newRow("1920x1080") << 1920.0 << 1080.0 << ScreenOrientation::landscape;
        QTest::newRow("3440x1440 is 2.39") << 3440.0 << 1440.0 << ScreenOrientation::landscape;
        QTest::newRow("5120x1440 is 3.56") << 5120.0 << 1440.0 << ScreenOrientation::ultrawide;
        QTest::newRow("just below 0.9") << 899.0 << 1000.0 << ScreenOrientation::portrait;
        QTest::newRow("exactly 0.9") << 900.0 << 1000.0 << ScreenOrientation::landscape;
        QTest::newRow("exactly 2.5") << 2500.0 << 1000.0 << ScreenOrientation::ultrawide;
        QTest::newRow("height 0") << 1920.0 << 0.0 << ScreenOrientation::landscape;
        QTest::newRow("negative height") << 1920.0 << -5.0 << ScreenOrientation::landscape;
        QTest::newRow("zero by zero") << 0.0 << 0.0 << ScreenOrientation::landscape;
    }
    void orientationBySize() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(ScreenOrientation, expected);
        const DisplayInfo d{.width = width, .height = height};
        QCOMPARE(d.orientation(), expected);
    }

    void resolutionLabelRoundsHalfAwayFromZero_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << 2560.0 << 1440.0 << QStringLiteral("2560×1440");
        QTest::newRow("fractions") << 1920.4 << 1080.5 << QStringLiteral("1920×1081");
        QTest::newRow("halves up") << 0.5 << 2.5 << QStringLiteral("1×3");
        QTest::newRow("negative halves away") << -0.5 << -2.5 << QStringLiteral("-1×-3");
        QTest::newRow("tiny negative is 0") << -0.25 << 0.0 << QStringLiteral("0×0");
        QTest::newRow("beyond 64 bits") << 1e20 << 1.0 << QStringLiteral("100000000000000000000×1");
    }
    void resolutionLabelRoundsHalfAwayFromZero() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, expected);
        const DisplayInfo d{.width = width, .height = height};
        QCOMPARE(d.resolutionLabel(), expected);
    }

    void nameFallsBackToPosition_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks, second") << QStringLiteral(" \t ") << 1 << QStringLiteral("Display 2");
        QTest::newRow("empty, first") << QString() << 0 << QStringLiteral("Display 1");
        QTest::newRow("trimmed") << QStringLiteral("  DELL U2720Q\n") << 4 << QStringLiteral("DELL U2720Q");
    }
    void nameFallsBackToPosition() {
        QFETCH(QString, raw);
        QFETCH(int, index);
        QFETCH(QString, expected);
        QCOMPARE(DisplayInfo::displayName(raw, index), expected);
    }

    void boundsAndJson() {
        const DisplayInfo d{.id = QStringLiteral("3735928559"),
                            .name = QStringLiteral("Büro \"links\""),
                            .index = 1,
                            .x = -1080.0,
                            .y = 120.0,
                            .width = 1080.0,
                            .height = 1920.0,
                            .isPrimary = false};
        QCOMPARE(d.bounds(), QRectF(QPointF(-1080, 120), QPointF(0, 2040)));
        const std::string expected = "{\"id\":\"3735928559\",\"name\":\"Büro \\\"links\\\"\",\"index\":1,\"x\":-1080.0,"
                                     "\"y\":120.0,\"width\":1080.0,\"height\":1920.0,\"isPrimary\":false}";
        QCOMPARE(d.toJson().dump(), expected);
    }

    void sameDisplayNeedsIdAndIndex() {
        const DisplayInfo a{.id = QStringLiteral("7"), .index = 0, .width = 1920, .height = 1080};
        QVERIFY(a.isSameDisplay(DisplayInfo{.id = QStringLiteral("7"), .index = 0, .x = 50.0}));
        QVERIFY(!a.isSameDisplay(DisplayInfo{.id = QStringLiteral("7"), .index = 1}));
        QVERIFY(!a.isSameDisplay(DisplayInfo{.id = QStringLiteral("8"), .index = 0}));
    }
};

QTEST_GUILESS_MAIN(TestDisplayInfo)
#include "tst_display_info.moc"
