// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "linux/FontRefresher.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace velanto;

namespace {
// fontconfig reads its configuration once, before the application starts; it sees only this folder.
std::unique_ptr<QTemporaryDir> fontHome;
const char* const installedFont = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
// Present from the start, as on any desktop some font always is.
const char* const baseFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
} // namespace

class TestFontRefresh : public QObject {
    Q_OBJECT

    static QString fonts() { return fontHome->filePath(QStringLiteral("fonts")); }

private slots:
    void aFontInstalledWhileRunningIsPickedUp() {
        if (!QFile::exists(QString::fromLatin1(installedFont)) || !QFile::exists(QString::fromLatin1(baseFont))) {
            QSKIP("fonts-dejavu-core is not installed");
        }
        FontRefresher refresher;
        QSignalSpy refreshed(&refresher, &FontRefresher::refreshed);
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("DejaVu Serif")));

        // Into a new sub-folder, as font installers do.
        QVERIFY(QDir(fonts()).mkpath(QStringLiteral("dejavu")));
        QVERIFY(QFile::copy(QString::fromLatin1(installedFont), fonts() + QStringLiteral("/dejavu/DejaVuSerif.ttf")));
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(QFontDatabase::families().contains(QStringLiteral("DejaVu Serif")), 30000);

        // Removed again: gone from the list.
        refreshed.clear();
        QVERIFY(QDir(fonts() + QStringLiteral("/dejavu")).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFontDatabase::families().contains(QStringLiteral("DejaVu Serif")), 30000);
    }
};

int main(int argc, char** argv) {
    fontHome = std::make_unique<QTemporaryDir>();
    if (!fontHome->isValid() || !QDir(fontHome->path()).mkpath(QStringLiteral("fonts"))) {
        return 2;
    }
    QFile::copy(QString::fromLatin1(baseFont), fontHome->filePath(QStringLiteral("fonts/DejaVuSans.ttf")));
    QFile config(fontHome->filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly)) {
        return 2;
    }
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                     .arg(fontHome->filePath(QStringLiteral("fonts")), fontHome->filePath(QStringLiteral("cache")))
                     .toUtf8());
    config.close();
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());

    int rc = 0;
    {
        QGuiApplication application(argc, argv);
        TestFontRefresh test;
        rc = QTest::qExec(&test, argc, argv);
    }
    fontHome.reset();
    return rc;
}

#include "tst_font_refresh.moc"
