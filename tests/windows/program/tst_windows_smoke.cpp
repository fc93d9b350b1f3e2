// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "WindowsProgram.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace winprog;

// The deployed program's smoke test under Wine: it starts with only the DLLs beside it, loads its paintings, draws
// the framed painting and writes a PNG that matches the Linux program's capture of the same settings.
class TestWindowsSmoke : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(_dir.isValid()); }
    void cleanupTestCase() { resetProfile(); }
    void smokeTestPassesAndMatchesLinuxCapture();
    void screenshotFolderIsCreated();

private:
    QTemporaryDir _dir;
};

namespace {

QByteArray fixture(const QString& name) {
    return readFile(pathFromEnvironment("VELANTO_WINDOWS_TEST_DATA") + u'/' + name);
}

struct Difference {
    double mean = 0;            // mean absolute difference of all channels, 0 to 255
    double distantFraction = 0; // share of pixels where a channel differs by more than 64
};

Difference compare(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    quint64 sum = 0;
    quint64 distant = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int dr = std::abs(qRed(p[col]) - qRed(q[col]));
            const int dg = std::abs(qGreen(p[col]) - qGreen(q[col]));
            const int db = std::abs(qBlue(p[col]) - qBlue(q[col]));
            sum += quint64(dr + dg + db);
            distant += std::max({dr, dg, db}) > 64 ? 1 : 0;
        }
    }
    const double pixels = double(x.width()) * x.height();
    return {double(sum) / (pixels * 3), double(distant) / pixels};
}

} // namespace

void TestWindowsSmoke::smokeTestPassesAndMatchesLinuxCapture() {
    // One landscape painting left unshown: both programs frame the same one.
    resetProfile(fixture(QStringLiteral("smoke-settings.json")), fixture(QStringLiteral("smoke-history.json")));
    const QString shot = _dir.filePath(QStringLiteral("smoke.png"));
    Program smoke;
    smoke.start({QStringLiteral("--smoke-test"), QStringLiteral("--smoke-delay-ms=300"),
                 QStringLiteral("--smoke-screenshot"), QDir::toNativeSeparators(shot)});
    QVERIFY2(smoke.finish(), qPrintable(smoke.path + QStringLiteral(" did not finish: ") + smoke.err()));
    const QString out = smoke.out();
    const QString err = smoke.err();
    QVERIFY2(smoke.process.exitCode() == 0, qPrintable(out + err));

    static const QRegularExpression pass(QStringLiteral(
        R"(^\[SMOKE_TEST\] PASS platform=windows artworks=(\d+) current=(\S+) screenshot=(.+) bytes=(\d+)\r?\n$)"));
    const auto match = pass.match(out);
    QVERIFY2(match.hasMatch(), qPrintable(out + err));
    QCOMPARE(match.captured(1).toInt(), 6);
    QCOMPARE(match.captured(2), QStringLiteral("free-durand-thanatopsis"));
    QCOMPARE(match.captured(3), QDir::toNativeSeparators(shot));

    const QByteArray png = readFile(shot);
    QCOMPARE(QString::number(png.size()), match.captured(4));
    const QImage image = QImage::fromData(png, "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(1280, 720));

    const QString linuxShot = pathFromEnvironment("VELANTO_LINUX_SMOKE_PNG");
    if (linuxShot.isEmpty() || linuxShot == QLatin1String(".")) {
        QSKIP("no Linux capture given (VELANTO_LINUX_SMOKE_PNG); the comparison is left out");
    }
    const QImage reference(linuxShot);
    QVERIFY2(!reference.isNull(), qPrintable(linuxShot));
    QCOMPARE(image.size(), reference.size());
    // The same painting in the same frame: fonts and the last bits of scaling may differ between the systems,
    // a different painting, a missing frame or a blank window may not.
    const Difference difference = compare(image, reference);
    qInfo("difference from the Linux capture: mean %.2f, far pixels %.4f", difference.mean, difference.distantFraction);
    QVERIFY2(difference.mean < 6.0, qPrintable(QString::number(difference.mean)));
    QVERIFY2(difference.distantFraction < 0.02, qPrintable(QString::number(difference.distantFraction)));
}

void TestWindowsSmoke::screenshotFolderIsCreated() {
    resetProfile();
    const QString shot = _dir.filePath(QStringLiteral("a/b c/shot.png"));
    Program smoke;
    smoke.start({QStringLiteral("--smoke-test"), QStringLiteral("--smoke-delay-ms=100"),
                 QStringLiteral("--smoke-screenshot=") + QDir::toNativeSeparators(shot)});
    QVERIFY(smoke.finish());
    QCOMPARE(smoke.process.exitCode(), 0);
    QVERIFY(QImage(shot).width() > 100);
    // A smoke run takes no lock.
    QVERIFY(!QFile::exists(configDir() + QStringLiteral("/velanto.lock")));
}

QTEST_GUILESS_MAIN(TestWindowsSmoke)
#include "tst_windows_smoke.moc"
