#pragma once

#include <QList>

// Who holds a file's own lock (flock or fcntl), as the kernel's table of locks names them. Only
// a lock that a process of this user holds can be a running copy's: a lock that another user
// took on a file of ours (one that was open to others once) says nothing about our copies.
struct LockHolders
{
    bool held = false;       // some process holds a lock on the file
    QList<qint64> ownPids;   // the holders that run as this user
    bool othersOnly = false; // held, and every holder is a live process of another user

    bool heldByThisUser() const { return held && !othersOnly; }
};

// The holders of the lock on the file open at fd. A holder the table does not name, or one that
// cannot be told (no /proc), counts as this user's: with nothing to go on, a lock is a copy's.
LockHolders lockHoldersOf(int fd);
