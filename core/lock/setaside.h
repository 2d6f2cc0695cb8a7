#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// What stands where a file of ours belongs and is not ours (a folder, a link,
// a file of another user, garbage) is renamed beside it to the first free name
// of "<name>.broken", "<name>.broken.1", "<name>.broken.2"... and kept as it
// was: never deleted, never followed, never put over anything.

// What QLockFile writes in a lock file: a process id, a program, a host and the machine's ids,
// a few lines. A larger file at a lock's place is no lock, and is never read (QLockFile reads
// a lock file whole, a sparse gigabyte too).
constexpr qint64 LargestLockFile = 4096;

// The kind of thing st describes, in words for a one-line note: "folder",
// "symbolic link", "named pipe", "socket", "device", "file of another user",
// or "plain file".
QString kindOf(const struct stat &st);

// True when some process holds the file's own lock (flock), as a copy of a
// program holds its lock file for as long as it runs.
bool isHeldByAProcess(int folderFd, const QByteArray &name);

// Renames name in the folder open at folderFd to the first free name of
// "<name>.broken", "<name>.broken.1"...; older ones stay as they are. The name
// it now has, or empty when it cannot be moved.
QByteArray moveAside(int folderFd, const QByteArray &name);
