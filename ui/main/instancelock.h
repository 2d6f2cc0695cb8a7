#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The single-instance lock: one lock file per user, in a folder that only
// that user can create files in. Only a copy of this program that is alive
// and runs as the same user can keep another start out; whatever else is
// found at the lock's place is set aside or worked around, and the start
// goes on.
namespace instanceLock {

// The folder the lock lives in: the runtime folder when it belongs to the
// user and nobody else may write in it, otherwise a folder of the user's own
// in the temporary folder ("orvanta-<uid>", created 0700 and checked). Empty
// when neither can be had; why then says so.
QString lockFolder(QString *why = nullptr);

// True when folder is a folder (symbolic links followed) that belongs to this
// user, that this user may write in, and that neither group nor others may
// write in.
bool isPrivateFolder(const QString &folder);

enum class Claim {
    Held,       // this process holds the lock now
    Refused,    // a live copy of this program, same user, holds it
    Unguarded,  // no lock can be had; the start goes on without one
};

struct Outcome
{
    Claim claim = Claim::Unguarded;
    std::unique_ptr<QLockFile> lock; // while Held: keep it for the life of the process
    QString note; // one line: anything unusual done, or why there is no lock
};

// Tries to take the lock in folder. Something at the lock's place that is
// not a lock file is moved aside to "<lock>.broken"; a lock left by a copy
// that is gone (or never was one) is taken over.
Outcome claim(const QString &folder);

// The lock file's name in its folder.
inline constexpr char LockName[] = "orvanta.lock";

// True when the process is a running copy of this very program (same
// executable name) under this user.
bool isLiveCopy(qint64 pid);

} // namespace instanceLock
