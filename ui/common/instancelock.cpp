#include "common/instancelock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A lock without its owner's details this young may belong to a copy that is
// still writing it; it is given this long before it counts as left over.
constexpr int YoungLockMs = 2000;
constexpr int YoungLockChecks = 10;
constexpr int YoungLockPauseMs = 50;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return u"folder"_s;
    if (S_ISLNK(mode))
        return u"symbolic link"_s;
    if (S_ISFIFO(mode))
        return u"named pipe"_s;
    if (S_ISSOCK(mode))
        return u"socket"_s;
    return u"device"_s;
}

// True when some process holds the lock file's own lock: a copy that runs
// keeps it for its whole life, and the system drops it when the copy ends.
bool lockFileIsHeld(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool held = false;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0)
        ::flock(fd, LOCK_UN);
    else
        held = errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QString executableName(const QString &link)
{
    QString target = QFile::symLinkTarget(link);
    if (target.endsWith(u" (deleted)"_s)) // rebuilt or reinstalled while it runs
        target.chop(10);
    return QFileInfo(target).fileName();
}

QString commandName(qint64 pid)
{
    QFile comm(u"/proc/%1/comm"_s.arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// Moves what is at path aside to path.broken, replacing an older one there.
bool moveAside(const QString &path, const QString &aside)
{
    if (::rename(native(path).constData(), native(aside).constData()) == 0)
        return true;
    // An older one in the way that rename() cannot replace (a folder over a
    // file, a file over a folder, a folder with something in it).
    struct stat old;
    if (::lstat(native(aside).constData(), &old) != 0)
        return false;
    const bool removed = S_ISDIR(old.st_mode) ? ::rmdir(native(aside).constData()) == 0
                                              : ::unlink(native(aside).constData()) == 0;
    return removed && ::rename(native(path).constData(), native(aside).constData()) == 0;
}

QString ownFolderInTemp(QString *why)
{
    const QString folder = QDir::tempPath() + u"/orvanta-"_s + QString::number(::geteuid());
    const QByteArray name = native(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *why = u"%1 could not be created (%2)"_s.arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    // Not followed: a link planted there by someone else must not lead us anywhere.
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *why = u"%1 is not a folder"_s.arg(folder);
        return QString();
    }
    if (st.st_uid != ::geteuid()) {
        *why = u"%1 belongs to another user"_s.arg(folder);
        return QString();
    }
    if ((st.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0) {
        *why = u"%1 is open to other users"_s.arg(folder);
        return QString();
    }
    if (::access(name.constData(), W_OK | X_OK) != 0) {
        *why = u"%1 cannot be written"_s.arg(folder);
        return QString();
    }
    return folder;
}

} // namespace

InstanceLock::InstanceLock(QString folder, Clock clock)
    : folder(std::move(folder))
    , clock(std::move(clock))
{
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::isHeld() const
{
    return lock != nullptr;
}

bool InstanceLock::isPrivateFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QByteArray name = native(folder);
    struct stat st;
    return ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 && ::access(name.constData(), W_OK | X_OK) == 0;
}

QString InstanceLock::privateFolder(QString *why)
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (isPrivateFolder(runtime))
        return runtime;
    QString reason;
    const QString own = ownFolderInTemp(&reason);
    if (why)
        *why = reason;
    return own;
}

bool InstanceLock::isLiveCopy(qint64 pid)
{
    if (pid <= 0)
        return false;
    struct stat st;
    if (::stat("/proc/self", &st) != 0) // no process table to read: only ask whether it runs
        return ::kill(pid_t(pid), 0) == 0;
    if (::stat(native(u"/proc/%1"_s.arg(pid)).constData(), &st) != 0 || st.st_uid != ::geteuid())
        return false;
    const QString own = executableName(u"/proc/self/exe"_s);
    const QString theirs = executableName(u"/proc/%1/exe"_s.arg(pid));
    if (!own.isEmpty() && !theirs.isEmpty())
        return own == theirs;
    // Its executable may be hidden from us; the command name is not.
    const QString ownCommand = commandName(::getpid());
    return !ownCommand.isEmpty() && commandName(pid) == ownCommand;
}

InstanceLock::Claim InstanceLock::claim()
{
    if (lock)
        return Claim::Held;
    lastNote.clear();
    const QString path = folder + u'/' + QLatin1StringView(LockName);
    const QByteArray name = native(path);
    const QString without = u"; starting without the check for a running copy"_s;
    int youngChecks = 0;

    for (int attempt = 0; attempt < 8; ++attempt) {
        struct stat st;
        if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            const QString aside = path + u".broken"_s;
            if (!moveAside(path, aside)) {
                lastNote = u"%1 is a %2, not a lock file, and cannot be moved aside"_s.arg(
                                   path, kindOf(st.st_mode))
                    + without;
                return Claim::Unguarded;
            }
            lastNote = u"%1 was a %2, not a lock file; moved it aside to %3"_s.arg(
                path, kindOf(st.st_mode), aside);
            continue;
        }

        auto candidate = std::make_unique<QLockFile>(path);
        candidate->setStaleLockTime(0); // age alone never makes a live copy's lock stale
        if (candidate->tryLock(0)) {
            lock = std::move(candidate);
            return Claim::Held;
        }
        if (candidate->error() != QLockFile::LockFailedError) {
            lastNote = u"no lock file can be made in %1"_s.arg(folder) + without;
            return Claim::Unguarded;
        }
        if (::lstat(name.constData(), &st) != 0)
            continue; // gone meanwhile: try again
        if (!S_ISREG(st.st_mode))
            continue;

        if (st.st_uid == ::geteuid()) {
            if (lockFileIsHeld(path))
                return Claim::Refused;
            qint64 pid = 0;
            QString host;
            QString application;
            if (candidate->getLockInfo(&pid, &host, &application)) {
                if (host == QSysInfo::machineHostName() && isLiveCopy(pid))
                    return Claim::Refused;
            } else {
                // A copy that has just made its lock writes its details at
                // once; give a young, empty lock that moment.
                const qint64 age = QFileInfo(path).lastModified().msecsTo(clock());
                if (std::abs(age) < YoungLockMs && youngChecks < YoungLockChecks) {
                    ++youngChecks;
                    --attempt;
                    QThread::msleep(YoungLockPauseMs);
                    continue;
                }
            }
        }
        // Left over by a copy that has ended, or not a lock of ours at all.
        if (::unlink(name.constData()) != 0 && errno != ENOENT) {
            lastNote = u"the old lock file %1 cannot be removed"_s.arg(path) + without;
            return Claim::Unguarded;
        }
    }
    lastNote = u"the lock file %1 could not be taken"_s.arg(path) + without;
    return Claim::Unguarded;
}

