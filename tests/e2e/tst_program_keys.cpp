// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "DurableWriteProbe.h"
#include "ProgramProcess.h"
#include "XTestClient.h"
#include "core/models/FrameSettings.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>

using namespace e2e;
using namespace velanto;

class TestProgramKeys : public QObject {
    Q_OBJECT

private slots:
    // The host keeps its window hidden until the first frame, so the screen is built before it can take focus.
    // A show started that way must still answer the keyboard without a click first.
    void escapeEndsAShowStartedFromTheCommandLine() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Program show(dir.filePath(QStringLiteral("config")), dir.filePath(QStringLiteral("cache")));
        show.start({"--oneshot", "--screensaver"});
        QVERIFY(show.process.waitForStarted(20000));
        const long pid = show.process.processId();
        QTRY_VERIFY_WITH_TIMEOUT(xclient::activeWindowPid() == pid, 60000);

        // Pressed until the show ends: the first press may come before the screen has settled. The limit only
        // ends a show that ignores the key; a sanitized build on a loaded machine can take many seconds to leave.
        bool ended = false;
        const QDeadlineTimer limit(60000);
        while (!ended && !limit.hasExpired()) {
            QVERIFY(xclient::fakeEscapeTap());
            ended = show.process.waitForFinished(500);
        }
        QVERIFY2(ended, "the show ignored Escape");
        QCOMPARE(show.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(show.process.exitCode(), 0);
    }

    // One press, as soon as the show's window has the keyboard: the show may still be loading (its screen not yet
    // built, its first painting not yet drawn), and the press ends it all the same.
    void aKeyWhileTheShowLoadsEndsIt() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Program show(dir.filePath(QStringLiteral("config")), dir.filePath(QStringLiteral("cache")));
        show.start({"--oneshot", "--screensaver"});
        QVERIFY(show.process.waitForStarted(20000));
        const long pid = show.process.processId();
        QTRY_VERIFY_WITH_TIMEOUT(xclient::activeWindowPid() == pid, 60000);
        QVERIFY(xclient::fakeEscapeTap());
        QVERIFY2(show.process.waitForFinished(30000), "the show ignored a key pressed while it loaded");
        QCOMPARE(show.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(show.process.exitCode(), 0);
    }

    // The real program killed with SIGKILL while key presses make it store its settings, each time within 0.8 ms
    // of a write's start: the settings file is always absent (never written yet) or a complete,
    // readable record. Rounds go on until enough kills came while a write was in progress (how often one does
    // depends on the machine's speed), within a bound that only a program that never writes would reach.
    void settingsSurviveKillsWhileKeysStoreThem() {
#ifdef __SANITIZE_ADDRESS__
        constexpr int minKills = 3; // each sanitized start takes seconds
#else
        constexpr int minKills = 6;
#endif
        constexpr int wantedMidWrite = 2;
        constexpr int maxKills = 24;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("config/velanto"));
        const QString settingsFile = folder + QStringLiteral("/settings.json");
        int midWrite = 0;
        int kills = 0;
        while ((midWrite < wantedMidWrite || kills < minKills) && kills < maxKills) {
            ++kills;
            Program program(dir.filePath(QStringLiteral("config")), dir.filePath(QStringLiteral("cache")));
            program.start({});
            QVERIFY(program.process.waitForStarted(20000));
            const long pid = program.process.processId();
            QTRY_VERIFY_WITH_TIMEOUT(xclient::activeWindowPid() == pid, 60000);
            durable_probe::TemporaryWatch watch({folder});
            QVERIFY(watch.ok);
            // F cycles the frame style, and every change is stored.
            bool writing = false;
            const QDeadlineTimer limit(60000);
            while (!writing && !limit.hasExpired()) {
                QVERIFY(xclient::fakeKeyTap("f"));
                writing = watch.waitForTemporary(50);
            }
            QVERIFY2(writing, "key presses stored nothing");
            QThread::usleep(QRandomGenerator::global()->bounded(800));
            QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
            QVERIFY(program.process.waitForFinished(30000));
            QCOMPARE(program.process.exitStatus(), QProcess::CrashExit);

            if (!durable_probe::temporariesIn(folder).isEmpty()) {
                ++midWrite;
            }
            durable_probe::removeTemporaries(folder);
            if (!QFileInfo::exists(settingsFile)) {
                continue; // the first write of all was cut short: the file is still absent, as before it
            }
            QFile file(settingsFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const Json json = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
            QVERIFY2(json.is_object() && FrameSettings::fromJson(json), bytes.constData());
        }
        qInfo("%d of %d kills came in the middle of a write", midWrite, kills);
        QVERIFY2(midWrite >= wantedMidWrite, "too few kills came while a write was in progress");
    }
};

QTEST_GUILESS_MAIN(TestProgramKeys)
#include "tst_program_keys.moc"
