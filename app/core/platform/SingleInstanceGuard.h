// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>

namespace velanto {

namespace lock_file {

// An open, exclusively locked file; each operating system's folder provides these two.
using Handle = std::intptr_t;
enum class Outcome {
    locked, // `handle` holds the lock
    busy,   // another holder has it
    failed, // the file cannot be opened (`error` says why) or the lock is refused for another reason
};
// Opens (creating it when missing, never truncating it, never through a link) and locks without waiting.
Outcome openAndLock(const QString& path, Handle& handle, QString& error);
// Unlocks and closes, ignoring failures.
void unlockAndClose(Handle handle);

} // namespace lock_file

// Proof that this process holds the single-instance lock "velanto.lock" of one directory.
// The operating system drops the lock when the process dies, so a stale file never blocks.
class SingleInstanceGuard {
public:
    // Nothing when the lock is not available: held by another process or already by this one,
    // or the directory or file cannot be created. Never fails otherwise. When the cause is not another holder,
    // `problem` (if given) says what failed, naming the file or directory.
    static std::unique_ptr<SingleInstanceGuard> tryAcquire(const QString& directory, QString* problem = nullptr);

    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // Gives the lock back; the file stays on disk. A second call does nothing.
    void release();

    const QString& lockPath() const { return _lockPath; }
    bool isReleased() const { return _released; }

private:
    SingleInstanceGuard(QString lockPath, lock_file::Handle handle);

    QString _lockPath;
    lock_file::Handle _handle;
    bool _released = false;

    // Lock paths that guards of this process hold right now; touched only on the UI thread.
    static QSet<QString> _heldLockPaths;
};

} // namespace velanto
