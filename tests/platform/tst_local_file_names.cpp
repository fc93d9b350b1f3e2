// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/LocalFileNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velanto;

namespace {

bool writeRaw(const QByteArray& path, const QByteArray& content) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && ok;
}

} // namespace

class TestLocalFileNames : public QObject {
    Q_OBJECT

private slots:
    // Every byte string comes back exactly; valid UTF-8 reads as it always did.
    void bytesRoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("validUtf8");
        QTest::newRow("ascii") << QByteArray("/home/ana/shot 1.png") << true;
        QTest::newRow("utf-8") << QByteArray("/tmp/Gem\xc3\xa4lde/\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x96\xbc.jpg")
                               << true;
        QTest::newRow("latin-1") << QByteArray("/tmp/caf\xe9.jpg") << false;
        QTest::newRow("cut-off sequence") << QByteArray("a\xe6\x97") << false;
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf"
                                                      "b")
                                        << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("lone continuation bytes") << QByteArray("\x80\xbf\xff") << false;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void bytesRoundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, validUtf8);
        const QString text = decodeLocal8Bit(bytes);
        QCOMPARE(encodeLocal8Bit(text), bytes);
        QVERIFY(localBytesRoundTrip(bytes));
        QCOMPARE(hasEscapedBytes(text), !validUtf8);
        if (validUtf8) {
            QCOMPARE(text, QString::fromUtf8(bytes));
        } else {
            QCOMPARE(text.toUtf8() == bytes, false);
        }
    }

    // A real name that holds the very code points used for escapes cannot be kept apart from escaped bytes.
    void namesWithEscapeCodePointsDoNotRoundTrip() {
        const QByteArray name("x\xf3\xb0\x82\x80.png"); // U+F0080 in UTF-8
        QVERIFY(!localBytesRoundTrip(name));
        QVERIFY(localBytesRoundTrip(QByteArray("x\xf3\xb0\x80\x80.png"))); // U+F0000 is not one of them
    }

    // Files whose names are not UTF-8 are found, read, resolved and created through their own bytes.
    void fileOperationsUseTheOriginalBytes() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray root = QFile::encodeName(dir.path());
        const QByteArray folder = root + "/Fotos \xe9t\xe9";
        const QString folderText = decodeLocal8Bit(folder);
        QVERIFY(makeLocalPath(folderText + decodeLocal8Bit("/sub \xa9")));
        struct stat info {};
        QVERIFY(::stat((folder + "/sub \xa9").constData(), &info) == 0 && S_ISDIR(info.st_mode));

        const QByteArray file = folder + "/caf\xe9.jpg";
        QVERIFY(writeRaw(file, "content"));
        const QString fileText = decodeLocal8Bit(file);
        const LocalFileStatus status = localFileStatus(fileText);
        QVERIFY(status.exists && status.isFile && !status.isDir);
        QVERIFY(status.modified.isValid());
        QVERIFY(localFileStatus(folderText).isDir);
        QVERIFY(!localFileStatus(decodeLocal8Bit(folder + "/missing \xe9.jpg")).exists);

        QFile reader;
        QVERIFY(openForReading(reader, fileText));
        QCOMPARE(reader.readAll(), QByteArray("content"));

        const QByteArray link = root + "/link \xe9.jpg";
        QVERIFY(::symlink(file.constData(), link.constData()) == 0);
        const std::optional<QString> resolved = canonicalLocalPath(decodeLocal8Bit(link));
        QVERIFY(resolved);
        char* real = ::realpath(file.constData(), nullptr);
        QVERIFY(real);
        QCOMPARE(encodeLocal8Bit(*resolved), QByteArray(real));
        std::free(real);
    }
};

QTEST_GUILESS_MAIN(TestLocalFileNames)
#include "tst_local_file_names.moc"
