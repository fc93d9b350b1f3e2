// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/models/Artwork.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <cmath>

using namespace velanto;

namespace {

// Lower-case ASCII words joined by `sep`: accents dropped, any other character separates words.
QString asciiWords(const QString& text, QChar sep) {
    QString out;
    bool pendingSep = false;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isMark())
            continue;
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            if (pendingSep && !out.isEmpty())
                out += sep;
            out += c.toLower();
            pendingSep = false;
        } else {
            pendingSep = true;
        }
    }
    return out;
}

QImage decodeAsset(const QString& assetPath) {
    QImageReader reader(QStringLiteral(":/") + assetPath);
    return reader.read();
}

double twoDecimals(double v) {
    return std::round(v * 100.0) / 100.0;
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void entriesFollowTheRecordRules_data() {
        QTest::addColumn<qsizetype>("index");
        for (qsizetype i = 0; i < builtInCatalogue().size(); ++i)
            QTest::newRow(qPrintable(builtInCatalogue()[i].id)) << i;
    }
    void entriesFollowTheRecordRules() {
        QFETCH(qsizetype, index);
        const Artwork& artwork = builtInCatalogue()[index];
        static const QRegularExpression idForm(QStringLiteral("^free-[a-z]+(-[a-z0-9]+)+$"));
        QVERIFY2(idForm.match(artwork.id).hasMatch(), qPrintable(artwork.id));
        const QString surname = asciiWords(artwork.artist, u'-').section(u'-', -1);
        QVERIFY2(artwork.id.startsWith(QStringLiteral("free-") + surname + u'-'), qPrintable(artwork.id));

        QVERIFY(!artwork.title.isEmpty());
        QVERIFY(!artwork.year.isEmpty());
        QVERIFY(!artwork.museum.isEmpty());
        QVERIFY2(artwork.medium == u"Oil on canvas" || artwork.medium == u"Oil on panel", qPrintable(artwork.medium));

        QVERIFY(artwork.assetPath.has_value());
        const QString expectedPath = QStringLiteral("assets/paintings/") + asciiWords(artwork.artist, u'_') + u'_' +
                                     asciiWords(artwork.title, u'_') + QStringLiteral(".jpg");
        QCOMPARE(*artwork.assetPath, expectedPath);

        QVERIFY(!artwork.focalX.has_value());
        QVERIFY(artwork.focalY.has_value());
        QVERIFY2(std::abs(*artwork.focalY) <= 0.25, "focal point should sit near the centre");
        QVERIFY(!artwork.localFilePath.has_value());
        QVERIFY(!artwork.isUserCustom);
    }

    void idsAreDistinctAndShapesCoverEveryScreen() {
        const QList<Artwork>& catalogue = builtInCatalogue();
        QCOMPARE(catalogue.size(), 6);
        QSet<QString> ids;
        int portrait = 0, landscape = 0, ultrawide = 0;
        for (const Artwork& a : catalogue) {
            ids.insert(a.id);
            switch (a.orientation) {
            case ArtworkOrientation::portrait:
                ++portrait;
                QVERIFY2(a.aspectRatio < 0.9, qPrintable(a.id));
                break;
            case ArtworkOrientation::landscape:
                ++landscape;
                QVERIFY2(a.aspectRatio >= 1.5 && a.aspectRatio <= 1.8, qPrintable(a.id));
                break;
            case ArtworkOrientation::ultrawide:
                ++ultrawide;
                QVERIFY2(a.aspectRatio >= 2.5, qPrintable(a.id));
                break;
            }
        }
        QCOMPARE(ids.size(), catalogue.size());
        QCOMPARE(portrait, 2);
        QCOMPARE(landscape, 2);
        QVERIFY(ultrawide >= 1);
    }

    void shippedImageMatchesItsEntry_data() { entriesFollowTheRecordRules_data(); }
    void shippedImageMatchesItsEntry() {
        QFETCH(qsizetype, index);
        const Artwork& artwork = builtInCatalogue()[index];
        const QImage image = decodeAsset(*artwork.assetPath);
        QVERIFY2(!image.isNull(), qPrintable(*artwork.assetPath));
        QCOMPARE(twoDecimals(double(image.width()) / image.height()), artwork.aspectRatio);
        QCOMPARE(artwork.orientation, artworkOrientationForSize(image.width(), image.height()));
        // Shipped at the source's resolution: enough for a sharp frame, never a thumbnail.
        QVERIFY(std::max(image.width(), image.height()) >= 900);
    }

    void fallbackPaintingIsShippedApart() {
        const QString path = QString::fromUtf8(fallbackPaintingAssetPath);
        QVERIFY(!decodeAsset(path).isNull());
        for (const Artwork& a : builtInCatalogue())
            QVERIFY(a.assetPath != path);
    }

    void trayIconsAreDistinctGlyphsOnTransparency_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("active") << QStringLiteral("assets/icons/tray_active.png");
        QTest::newRow("paused") << QStringLiteral("assets/icons/tray_paused.png");
    }
    void trayIconsAreDistinctGlyphsOnTransparency() {
        QFETCH(QString, path);
        const QImage icon = decodeAsset(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QVERIFY(icon.hasAlphaChannel());
        QVERIFY(icon.width() >= 16 && icon.width() == icon.height());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
        const QImage active = decodeAsset(QStringLiteral("assets/icons/tray_active.png"));
        if (path.endsWith(u"tray_paused.png"))
            QVERIFY2(icon != active, "the paused state must look different");
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
