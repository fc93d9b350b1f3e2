// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/SingleInstanceGuard.h"

#include <QtTest>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace velanto;

namespace {

const char* const holdLockOption = "--hold-lock";
const char* const spawnOption = "--spawn";

// Child mode: take the lock of a directory, say so, then wait to be killed. With `spawn` it first starts a
// long-lived process of its own by a plain fork and exec, which inherits every descriptor not closed on exec.
int holdLock(const QString& directory, bool spawn) {
    auto guard = SingleInstanceGuard::tryAcquire(directory);
    if (!guard) {
        std::puts("refused");
        return 1;
    }
    pid_t grandchild = 0;
    if (spawn) {
        // The pipe closes on exec, so end of file tells that the new program has replaced the fork's copy.
        int execDone[2];
        if (::pipe2(execDone, O_CLOEXEC) != 0) {
            return 1;
        }
        grandchild = ::fork();
        if (grandchild == 0) {
            ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(execDone[1]);
        char byte;
        while (::read(execDone[0], &byte, 1) > 0) {
        }
        ::close(execDone[0]);
    }
    std::printf("held %d\n", static_cast<int>(grandchild));
    std::fflush(stdout);
    for (;;) {
        ::pause();
    }
}

} // namespace

class TestSingleInstanceGuard : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;

    // Starts this test program again as a lock holder and waits until it holds the lock.
    // Gives the process id of the holder's own child when it was asked to spawn one.
    pid_t startHolder(QProcess& holder, const QString& directory, bool spawn = false) {
        QStringList args{QString::fromLatin1(holdLockOption), directory};
        if (spawn) {
            args << QString::fromLatin1(spawnOption);
        }
        holder.start(QCoreApplication::applicationFilePath(), args);
        if (!holder.waitForStarted() || !holder.waitForReadyRead(30000)) {
            qWarning() << "lock holder did not answer";
            return -1;
        }
        const QList<QByteArray> words = holder.readLine().trimmed().split(' ');
        return words.value(0) == "held" ? static_cast<pid_t>(words.value(1).toInt()) : -1;
    }

    void killHolder(QProcess& holder) {
        holder.kill(); // SIGKILL: no chance to unlock or clean up
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
    }

private slots:
    void initTestCase() { QVERIFY(_dir.isValid()); }

    void onceWithinOneProcess() {
        const QString dir = _dir.filePath(QStringLiteral("same/nested")); // made with its parents
        auto first = SingleInstanceGuard::tryAcquire(dir);
        QVERIFY(first);
        QCOMPARE(first->lockPath(), QDir(dir).absoluteFilePath(QStringLiteral("velanto.lock")));
        QVERIFY(QFileInfo::exists(first->lockPath()));
        QVERIFY(!SingleInstanceGuard::tryAcquire(dir));
        // The same file by another spelling is still the same lock.
        QVERIFY(!SingleInstanceGuard::tryAcquire(dir + QStringLiteral("/../nested/.")));
        // Another directory has a lock of its own.
        QVERIFY(SingleInstanceGuard::tryAcquire(_dir.filePath(QStringLiteral("other"))));

        first->release();
        QVERIFY(first->isReleased());
        QVERIFY(QFileInfo::exists(first->lockPath())); // the file stays behind
        first->release();                              // a second release does nothing

        auto again = SingleInstanceGuard::tryAcquire(dir);
        QVERIFY(again);
        // The released guard must not touch the new holder's lock.
        first.reset();
        QVERIFY(!SingleInstanceGuard::tryAcquire(dir));
    }

    void destroyingAGuardReleasesIt() {
        const QString dir = _dir.filePath(QStringLiteral("scoped"));
        SingleInstanceGuard::tryAcquire(dir).reset();
        QVERIFY(SingleInstanceGuard::tryAcquire(dir));
    }

    void heldByAnotherProcessUntilItDies() {
        const QString dir = _dir.filePath(QStringLiteral("shared"));
        QProcess holder;
        QCOMPARE(startHolder(holder, dir), 0);
        QVERIFY(!SingleInstanceGuard::tryAcquire(dir));
        QVERIFY(!SingleInstanceGuard::tryAcquire(dir)); // a refusal leaves nothing half-held behind

        killHolder(holder);
        // The dead holder's file is still there, but the lock died with it.
        QVERIFY(QFileInfo::exists(QDir(dir).filePath(QStringLiteral("velanto.lock"))));
        auto guard = SingleInstanceGuard::tryAcquire(dir);
        QVERIFY(guard);

        // Now the roles are reversed: the next process is refused while this one holds it.
        QProcess second;
        second.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(holdLockOption), dir});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("refused"));
    }

    // A process that the lock holder started must not inherit the lock and keep it after the holder died.
    void lockDiesWithItsHolderNotWithItsChildren() {
        const QString dir = _dir.filePath(QStringLiteral("inherit"));
        QProcess holder;
        const pid_t grandchild = startHolder(holder, dir, true);
        QVERIFY(grandchild > 0);
        killHolder(holder);
        const bool taken = SingleInstanceGuard::tryAcquire(dir) != nullptr;
        ::kill(grandchild, SIGKILL);
        QVERIFY(taken);
    }

    // Only another holder stays unexplained (the caller then says that Velanto is already running); every other
    // refusal names what failed.
    void unusableDirectoryOrLockFileGivesNothingWithTheReason() {
        QFile blocker(_dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        for (const QString& dir : {blocker.fileName(), blocker.fileName() + QStringLiteral("/below")}) {
            QString problem;
            QVERIFY(!SingleInstanceGuard::tryAcquire(dir, &problem));
            QVERIFY2(problem.contains(dir), qPrintable(problem));
        }

        const QString busy = _dir.filePath(QStringLiteral("busy"));
        QProcess holder;
        QCOMPARE(startHolder(holder, busy), 0);
        QString problem;
        QVERIFY(!SingleInstanceGuard::tryAcquire(busy, &problem));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        killHolder(holder);
    }

    // A lock file left behind keeps its content: the lock never truncates.
    void staleFileWithContentIsTakenOverUntouched() {
        const QString dir = _dir.filePath(QStringLiteral("stale"));
        QVERIFY(QDir().mkpath(dir));
        QFile stale(QDir(dir).filePath(QStringLiteral("velanto.lock")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("12345\n");
        stale.close();
        auto guard = SingleInstanceGuard::tryAcquire(dir);
        QVERIFY(guard);
        QCOMPARE(QFileInfo(stale.fileName()).size(), 6);
    }

    // A link planted as the lock file (to a file or to nowhere) is never opened, so its target is neither emptied
    // nor created, and the refusal says why.
    void plantedLinkIsRefusedAndItsTargetUntouched() {
        const QString dir = _dir.filePath(QStringLiteral("planted"));
        QVERIFY(QDir().mkpath(dir));
        const QString target = _dir.filePath(QStringLiteral("victim.txt"));
        QFile victim(target);
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("precious");
        victim.close();
        const QString lock = QDir(dir).filePath(QStringLiteral("velanto.lock"));
        const QString missing = _dir.filePath(QStringLiteral("created-through-link"));
        for (const QString& to : {target, missing}) {
            QFile::remove(lock);
            QVERIFY(QFile::link(to, lock));
            QString problem;
            QVERIFY(!SingleInstanceGuard::tryAcquire(dir, &problem));
            QVERIFY2(problem.contains(lock) && problem.contains(QStringLiteral("link")), qPrintable(problem));
        }
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("precious"));
        QVERIFY(!QFileInfo::exists(missing));
    }
};

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], holdLockOption) == 0) {
        return holdLock(QString::fromLocal8Bit(argv[2]), argc > 3 && qstrcmp(argv[3], spawnOption) == 0);
    }
    QCoreApplication app(argc, argv);
    TestSingleInstanceGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance_guard.moc"
