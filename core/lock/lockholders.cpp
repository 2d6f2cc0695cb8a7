#include "lock/lockholders.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The table lists one lock a line; a machine with more than this is not one we can read whole.
constexpr int LargestLockTable = 1 << 20;

// How /proc/locks names the file: "<major>:<minor>:<inode>", the numbers of the device in hex.
QByteArray tableNameOf(const struct stat &st)
{
    return QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(quint64(st.st_ino));
}

// The processes the table names for the file: "1: FLOCK  ADVISORY  WRITE <pid> <file> 0 EOF";
// lines with "->" are processes waiting for the lock, not holding it.
QList<qint64> pidsHolding(const QByteArray &file)
{
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QList<qint64> pids;
    for (const QByteArray &line : table.read(LargestLockTable).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.contains("->") || fields.at(5) != file)
            continue;
        pids.append(fields.at(4).toLongLong());
    }
    return pids;
}

} // namespace

LockHolders lockHoldersOf(int fd)
{
    LockHolders holders;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return holders;
    }
    if (errno != EWOULDBLOCK)
        return holders;
    holders.held = true;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return holders;
    int strangers = 0;
    int untold = 0;
    for (const qint64 pid : pidsHolding(tableNameOf(st))) {
        struct stat process;
        if (pid <= 0
            || ::stat(QByteArray("/proc/" + QByteArray::number(pid)).constData(), &process) != 0)
            ++untold; // hidden from us, or gone: nothing to go on
        else if (process.st_uid == ::geteuid())
            holders.ownPids.append(pid);
        else
            ++strangers;
    }
    holders.othersOnly = strangers > 0 && untold == 0 && holders.ownPids.isEmpty();
    return holders;
}
