// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/DisplayServiceDesktop.h"
#include "core/platform/TrayServiceDesktop.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cstdio>

using namespace velanto;

// Displays as Qt reports the monitors of a real X server; this server has no tray host.
class TestDisplayService : public QObject {
    Q_OBJECT

private slots:
    void monitorsBecomeDisplayRecords() {
        const QList<DisplayInfo> displays = DisplayServiceDesktop().displays();
        QCOMPARE(displays.size(), 3);

        struct Expected {
            QString name;
            QRectF bounds;
            ScreenOrientation orientation;
            QString label;
        };
        const QList<Expected> expected{
            {QStringLiteral("VIRTUAL-0"), QRectF(0, 0, 1920, 1080), ScreenOrientation::landscape,
             QStringLiteral("1920×1080")},
            {QStringLiteral("VIRTUAL-1"), QRectF(1920, 0, 1080, 1920), ScreenOrientation::portrait,
             QStringLiteral("1080×1920")},
            {QStringLiteral("VIRTUAL-2"), QRectF(3000, 0, 3440, 1440), ScreenOrientation::landscape,
             QStringLiteral("3440×1440")},
        };
        int primaries = 0;
        for (int i = 0; i < displays.size(); ++i) {
            const DisplayInfo& d = displays[i];
            QCOMPARE(d.index, i);
            QCOMPARE(d.name, expected[i].name);
            QCOMPARE(d.bounds(), expected[i].bounds);
            QCOMPARE(d.orientation(), expected[i].orientation);
            QCOMPARE(d.resolutionLabel(), expected[i].label);
            QCOMPARE(d.isPrimary, QGuiApplication::screens()[i] == QGuiApplication::primaryScreen());
            primaries += d.isPrimary ? 1 : 0;
            // A decimal unsigned 32-bit number.
            bool ok = false;
            const qulonglong id = d.id.toULongLong(&ok);
            QVERIFY(ok);
            QVERIFY(id <= 0xFFFFFFFFull);
            QCOMPARE(d.id, QString::number(id));
        }
        QCOMPARE(primaries, 1);
        QVERIFY(displays[0].id != displays[1].id && displays[1].id != displays[2].id &&
                displays[0].id != displays[2].id);
    }

    void idsAreTheSameInAnotherRun() {
        QStringList ids;
        for (const DisplayInfo& d : DisplayServiceDesktop().displays()) {
            ids.append(d.id);
        }
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-display-ids")});
        QVERIFY(other.waitForFinished(10000));
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(other.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), ids);
    }

    void nameAndSerialDoNotRunTogether() {
        QVERIFY(DisplayServiceDesktop::stableDisplayId(QStringLiteral("AB"), QString()) !=
                DisplayServiceDesktop::stableDisplayId(QStringLiteral("A"), QStringLiteral("B")));
        QVERIFY(DisplayServiceDesktop::stableDisplayId(QStringLiteral("DP-1"), QStringLiteral("123")) !=
                DisplayServiceDesktop::stableDisplayId(QStringLiteral("DP-1"), QStringLiteral("124")));
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--print-display-ids") == 0) {
        for (const DisplayInfo& d : DisplayServiceDesktop().displays()) {
            std::printf("%s\n", qPrintable(d.id));
        }
        return 0;
    }
    TestDisplayService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_display_service.moc"
