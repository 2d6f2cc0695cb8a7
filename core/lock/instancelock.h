#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QLockFile;

// The single-instance lock: one lock file per user, in a folder that only
// that user can create files in. Only a copy of this program that is alive
// and runs as the same user can keep another start out; whatever else is
// found at the lock's place is set aside or worked around, and the start
// goes on. The folder and the clock are given, so that tests can put the lock
// where they like and age it as they like.
class InstanceLock
{
public:
    using Clock = std::function<QDateTime()>;

    enum class Claim {
        Held,      // this object holds the lock now
        Refused,   // a live copy of this program, same user, holds it
        Unguarded, // no lock can be had; the start goes on without one
    };

    // How long a claim waits for the folder's own lock before it gives up
    // and goes on unguarded.
    static constexpr int FolderWaitMs = 60000;

    explicit InstanceLock(QString folder, Clock clock = &QDateTime::currentDateTime,
                          int folderWaitMs = FolderWaitMs);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Tries to take the lock in the folder, which must be a private folder of
    // this user (a link to one is not followed). Only a lock a process of this
    // user holds keeps the start out; a lock another user's process holds, on
    // the lock file or on the folder, is never waited for. Something at the lock's place
    // that is not a lock file of ours (a folder, a link, a file of another user
    // or of garbage) is moved aside to the first free name of "<lock>.broken",
    // "<lock>.broken.1"...; a lock left by a copy that is gone is taken over.
    // The whole claim holds the folder's own lock, so that of two starts
    // exactly one wins; a claim that cannot have it within a minute touches
    // nothing and says Unguarded. Once Held, the lock is kept until
    // this object goes, and claiming again says Held at once.
    Claim claim();
    bool isHeld() const;
    // One line: anything unusual the last claim did, or why there is no lock.
    const QString &note() const { return lastNote; }
    // After a claim that said Refused: the running copy's process id (0 when it cannot be
    // told) and when it took the lock (invalid when unknown).
    qint64 runningCopyPid() const { return runningCopy; }
    QDateTime runningCopyStarted() const { return runningCopySince; }

    // The folder the lock lives in: the runtime folder when it is private
    // (isPrivateFolder), otherwise a folder of the user's
    // own in the temporary folder ("orvanta-<uid>", created 0700, checked and
    // mended through the open folder, never through its name). A relative
    // runtime or temporary folder counts as none; the temporary folder is
    // then /tmp.
    // Empty when neither can be had; why then says so.
    static QString privateFolder(QString *why = nullptr);

    // The temporary folder: TMPDIR when it names an existing folder by its
    // full path, otherwise /tmp.
    static QString temporaryFolder();

    // True when folder is named by its full path and is a folder (not a link
    // to one) that belongs to this user, that this user may write in, that
    // nobody else may enter, read or write (0700), and that no process of
    // another user holds a lock on.
    static bool isPrivateFolder(const QString &folder);

    // A look that changes nothing and waits for nothing: true when a process
    // of this user holds the lock in folder, as a running copy does.
    static bool isHeldByACopy(const QString &folder);

    // True when the process is a running copy of this very program (same
    // executable name) under this user.
    static bool isLiveCopy(qint64 pid);

    // The lock file's name in its folder.
    static constexpr char LockName[] = "orvanta.lock";

private:
    QString folder;
    Clock clock;
    int folderWaitMs;
    int folderFd = -1;
    std::unique_ptr<QLockFile> lock;
    QString lastNote;
    qint64 runningCopy = 0;
    QDateTime runningCopySince;
};
