// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace e2e;

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void init() {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
    }
    void smokeTestWritesScreenshot();
    void smokeTestOddInputs_data();
    void smokeTestOddInputs();
    void secondMainProcessIsRefused();
    void informationalOptions_data();
    void informationalOptions();
    void noDisplay_data();
    void noDisplay();
    void unusableDataFolderIsNamed_data();
    void unusableDataFolderIsNamed();
    void sharedFallbackIsCreatedClosed();

private:
    QString path(const QString& name) const { return _dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> _dir;
};

void TestProgram::smokeTestWritesScreenshot() {
    const QString shot = path(QStringLiteral("shots/a/b.png"));
    Program smoke(path(QStringLiteral("config")), path(QStringLiteral("cache")));
    // With --screensaver too: a smoke test always draws the preview.
    smoke.start({"--smoke-test", "--screensaver", "--smoke-screenshot", shot, "--smoke-delay-ms=100"});
    QVERIFY(smoke.finish());
    const QString err = smoke.err();
    QVERIFY2(!err.contains(QStringLiteral("[SMOKE_TEST]")), qPrintable(err));
    QCOMPARE(smoke.process.exitCode(), 0);

    const QString out = smoke.out();
    static const QRegularExpression pass(QStringLiteral(
        R"(^\[SMOKE_TEST\] PASS platform=linux artworks=(\d+) current=(\S+) screenshot=(.+) bytes=(\d+)\n$)"));
    const auto match = pass.match(out);
    QVERIFY2(match.hasMatch(), qPrintable(out));
    QVERIFY(match.captured(1).toInt() > 0);
    QCOMPARE(match.captured(3), shot);

    QFile file(shot);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    QCOMPARE(QString::number(png.size()), match.captured(4));
    const QImage image = QImage::fromData(png, "PNG");
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 100 && image.height() > 100);
    // A painting, not a blank window.
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2) != image.pixelColor(1, 1) ||
            image.pixelColor(image.width() / 3, image.height() / 2) != image.pixelColor(1, 1));

    // Without the lock: no lock file was taken.
    QVERIFY(!QFile::exists(path(QStringLiteral("config/velanto/velanto.lock"))));
}

// Stored files and screenshot paths a user may really have: the run still passes, the result line names the path
// exactly as given, and the screenshot is where the path says.
void TestProgram::smokeTestOddInputs_data() {
    QTest::addColumn<QByteArray>("shotName");
    QTest::addColumn<QByteArray>("history"); // empty: none stored
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    QTest::newRow("history nested 100,000 deep") << QByteArray("shot.png") << deep;
    QTest::newRow("placeholders in the path") << QByteArray("100%5 %1 %2.png") << QByteArray();
    QTest::newRow("latin-1 file name") << QByteArray("caf\xe9 \xa9.png") << QByteArray();
}

void TestProgram::smokeTestOddInputs() {
    QFETCH(QByteArray, shotName);
    QFETCH(QByteArray, history);
    if (!history.isEmpty()) {
        QVERIFY(QDir().mkpath(path(QStringLiteral("cache/velanto"))));
        QFile file(path(QStringLiteral("cache/velanto/shown_history.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(history), history.size());
    }
    const QByteArray shot = QFile::encodeName(path(QStringLiteral("shots"))) + '/' + shotName;
    Program smoke(path(QStringLiteral("config")), path(QStringLiteral("cache")));
    smoke.startWithBytes({"--smoke-test", "--smoke-screenshot", shot, "--smoke-delay-ms=100"});
    QVERIFY(smoke.finish());
    const QByteArray err = smoke.process.readAllStandardError();
    QVERIFY2(!err.contains("[SMOKE_TEST]"), err.constData());
    QCOMPARE(smoke.process.exitCode(), 0);

    const QByteArray out = smoke.process.readAllStandardOutput();
    const QByteArray prefix = "[SMOKE_TEST] PASS platform=linux artworks=";
    QVERIFY2(out.startsWith(prefix) && out.endsWith('\n') && out.count('\n') == 1, out.constData());
    const QByteArray tail = " screenshot=" + shot + " bytes=";
    const qsizetype at = out.indexOf(tail);
    QVERIFY2(at > 0, out.constData());
    const QByteArray bytes = out.mid(at + tail.size()).chopped(1);

    // Read back by the name's own bytes.
    const int fd = ::open(shot.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY2(fd >= 0, shot.constData());
    QFile file;
    QVERIFY(file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QByteArray png = file.readAll();
    QCOMPARE(QByteArray::number(png.size()), bytes);
    QVERIFY(!QImage::fromData(png, "PNG").isNull());
}

void TestProgram::secondMainProcessIsRefused() {
    const QString config = path(QStringLiteral("config"));
    Program first(config, path(QStringLiteral("cache1")));
    first.start({"--background"});
    // The first process holds the lock once its history is pruned and stored.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("cache1/velanto/shown_history.json"))), 30000);
    QCOMPARE(first.process.state(), QProcess::Running);

    Program second(config, path(QStringLiteral("cache2")));
    second.start({"--background"});
    QVERIFY(second.finish());
    QCOMPARE(second.process.exitCode(), 0);
    QCOMPARE(second.err(), QStringLiteral("Velanto is already running.\n"));
    QVERIFY(!QFile::exists(path(QStringLiteral("cache2/velanto/shown_history.json"))));

    // A secondary display command line that cannot be used makes an ordinary main process.
    Program badSecondary(config, path(QStringLiteral("cache3")));
    badSecondary.start({"--display-secondary", "--port=notaport", "--token=abc"});
    QVERIFY(badSecondary.finish());
    QCOMPARE(badSecondary.process.exitCode(), 0);
    // As a plain start it also asks the running instance for its preview, which may not be reachable here.
    const QString badSecondaryErr = badSecondary.err();
    QVERIFY2(badSecondaryErr.endsWith(QStringLiteral("Velanto is already running.\n")), qPrintable(badSecondaryErr));

    // --oneshot takes no lock and runs beside it.
    Program oneShot(config, path(QStringLiteral("cache4")));
    oneShot.start({"--oneshot", "--background"});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("cache4/velanto/shown_history.json"))), 30000);
    QCOMPARE(oneShot.process.state(), QProcess::Running);
    QCOMPARE(first.process.state(), QProcess::Running);
}

void TestProgram::informationalOptions_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--help") << "--help"
                            << "Usage: velanto";
    QTest::newRow("-h") << "-h"
                        << "--smoke-screenshot PATH";
    QTest::newRow("--version") << "--version"
                               << "velanto 1.3.1\n";
}

void TestProgram::informationalOptions() {
    QFETCH(QString, option);
    QFETCH(QString, expected);
    // Answered without any display.
    Program program(path(QStringLiteral("config")), path(QStringLiteral("cache")), environmentWithoutDisplay());
    program.start({option});
    QVERIFY(program.finish(20000));
    QCOMPARE(program.process.exitCode(), 0);
    QVERIFY2(program.out().contains(expected), qPrintable(expected));
    QVERIFY(!QDir(path(QStringLiteral("config/velanto"))).exists());
}

void TestProgram::noDisplay_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nothing set") << QString() << QString() << "no display found";
    QTest::newRow("X server not there") << ":9473"
                                        << "xcb"
                                        << "cannot open the X display \":9473\"";
    QTest::newRow("wayland asked, none there") << QString() << "wayland"
                                               << "no Wayland display";
}

void TestProgram::noDisplay() {
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QString, reason);
    QProcessEnvironment environment = environmentWithoutDisplay();
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    Program program(path(QStringLiteral("config")), path(QStringLiteral("cache")), environment);
    program.start({});
    QVERIFY(program.finish(20000));
    QCOMPARE(program.process.exitCode(), 1);
    const QString err = program.err();
    QVERIFY2(err.startsWith(QStringLiteral("velanto: ") + reason), qPrintable(err));
    QVERIFY(err.contains(QStringLiteral("--smoke-test")));
}

namespace {

// The environment with neither the XDG variables nor HOME, so that the data folders fall back to
// "<tmp>/velanto".
void useSharedFallback(Program& program, const QString& tmp) {
    QProcessEnvironment environment = program.process.processEnvironment();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "HOME", "LOCALAPPDATA", "APPDATA", "USERPROFILE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("TMPDIR"), tmp);
    program.process.setProcessEnvironment(environment);
}

} // namespace

// A data folder that cannot be made, a fallback folder someone else could have planted, or a lock file that is a
// link: the program says what failed, naming it, and ends with a failure instead of claiming to run already.
void TestProgram::unusableDataFolderIsNamed_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("named"); // relative to the test folder
    QTest::newRow("configuration home is a file") << "config-file"
                                                  << "blocker/velanto";
    QTest::newRow("cache home is a file") << "cache-file"
                                          << "blocker/velanto";
    QTest::newRow("shared fallback open to others") << "open"
                                                    << "tmp/velanto";
    QTest::newRow("shared fallback is a link") << "link"
                                               << "tmp/velanto";
    QTest::newRow("shared fallback of another user") << "owner"
                                                     << "tmp/velanto";
    QTest::newRow("lock file is a link") << "lock-link"
                                         << "config/velanto/velanto.lock";
}

void TestProgram::unusableDataFolderIsNamed() {
    QFETCH(QString, setup);
    QFETCH(QString, named);
    QFile blocker(path(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("precious");
    blocker.close();
    const QString tmp = path(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    const QByteArray fallback = QFile::encodeName(tmp + QStringLiteral("/velanto"));

    Program program(path(QStringLiteral("config")), path(QStringLiteral("cache")));
    if (setup == u"config-file" || setup == u"cache-file") {
        QProcessEnvironment environment = program.process.processEnvironment();
        environment.insert(setup == u"config-file" ? QStringLiteral("XDG_CONFIG_HOME")
                                                   : QStringLiteral("XDG_CACHE_HOME"),
                           blocker.fileName());
        program.process.setProcessEnvironment(environment);
    }
    if (setup == u"open" || setup == u"link" || setup == u"owner") {
        useSharedFallback(program, tmp);
    }
    if (setup == u"open") {
        QCOMPARE(::mkdir(fallback.constData(), 0777), 0);
        QCOMPARE(::chmod(fallback.constData(), 0777), 0);
    } else if (setup == u"link") {
        QVERIFY(QFile::link(path(QStringLiteral("elsewhere")), QString::fromLocal8Bit(fallback)));
    } else if (setup == u"owner") {
        if (::geteuid() != 0) {
            QSKIP("only root can give a folder to another user");
        }
        QCOMPARE(::mkdir(fallback.constData(), 0700), 0);
        QCOMPARE(::chown(fallback.constData(), 65534, 65534), 0);
    } else if (setup == u"lock-link") {
        QVERIFY(QDir().mkpath(path(QStringLiteral("config/velanto"))));
        QVERIFY(QFile::link(blocker.fileName(), path(QStringLiteral("config/velanto/velanto.lock"))));
    }

    program.start({"--background"});
    QVERIFY(program.finish(30000));
    const QString err = program.err();
    QCOMPARE(program.process.exitCode(), 1);
    QVERIFY2(err.startsWith(QStringLiteral("Velanto cannot start: ")), qPrintable(err));
    QVERIFY2(err.contains(path(named)), qPrintable(err));
    QVERIFY(!err.contains(QStringLiteral("already running")));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("elsewhere"))));
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    QCOMPARE(blocker.readAll(), QByteArray("precious"));
}

// Without the XDG variables and HOME, the data live in the temporary directory, in a folder made closed to others.
void TestProgram::sharedFallbackIsCreatedClosed() {
    const QString tmp = path(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    Program smoke(path(QStringLiteral("config")), path(QStringLiteral("cache")));
    useSharedFallback(smoke, tmp);
    smoke.start({"--smoke-test", "--smoke-delay-ms=0"});
    QVERIFY(smoke.finish());
    QCOMPARE(smoke.process.exitCode(), 0);
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(tmp + QStringLiteral("/velanto")).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    QCOMPARE(info.st_uid, ::geteuid());
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
