// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"
#include "XTestClient.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace e2e;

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
};

QTEST_GUILESS_MAIN(TestProgramKeys)
#include "tst_program_keys.moc"
