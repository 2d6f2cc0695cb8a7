#include "lock/instancelock.h"

#include "lock/lockholders.h"
#include "lock/setaside.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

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

// An attempt that does not settle the claim has set something aside, removed
// a lock left over, or found the lock's place changed meanwhile; after a few
// of those the start goes on without the lock.
constexpr int ClaimAttempts = 8;

// A claim holds the folder's own lock for a few milliseconds, but a start
// that is paused, or waits on a slow disk, holds it as long as that lasts, and
// may act afterwards on what it looked at before. So a claim waits for the
// folder far longer than any start takes (InstanceLock::FolderWaitMs); when
// even that is not enough it goes on without the lock, touching nothing in
// the folder.
constexpr int FolderLockPauseMs = 20;
// While it waits, a claim asks this often who holds the folder: a lock that only other users'
// processes hold is never waited for.
constexpr int FolderHolderChecks = 50;

const QByteArray LockFileName = QByteArray(InstanceLock::LockName);

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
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

// A folder (never a link to one) that belongs to this user, that this user
// may write in, and that nobody else may enter, read or write (0700, as the
// base-directory rules want the runtime folder): another user who could open
// a file or the folder itself could hold its lock. Checked on the open folder
// itself, so what is checked is what is used.
bool isPrivate(int folderFd)
{
    struct stat st;
    return ::fstat(folderFd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) == 0 && ::faccessat(folderFd, ".", W_OK | X_OK, 0) == 0;
}

int openFolder(const QString &folder)
{
    return ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

QString ownFolderInTemp(QString *why)
{
    const QString folder = InstanceLock::temporaryFolder() + u"/orvanta-"_s
        + QString::number(::geteuid());
    const QByteArray name = native(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *why = u"%1 could not be created (%2)"_s.arg(folder,
                                                     QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    // Everything below works on the open folder, never on its name again: a
    // link planted there, or swapped in meanwhile, leads us nowhere.
    const int fd = openFolder(folder);
    if (fd < 0) {
        *why = u"%1 is not a folder"_s.arg(folder);
        return QString();
    }
    struct stat st;
    QString trouble;
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode))
        trouble = u"%1 is not a folder"_s.arg(folder);
    else if (st.st_uid != ::geteuid())
        trouble = u"%1 belongs to another user"_s.arg(folder);
    else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)
        trouble = u"%1 is open to other users"_s.arg(folder);
    else if (::faccessat(fd, ".", W_OK | X_OK, 0) != 0)
        trouble = u"%1 cannot be written"_s.arg(folder);
    ::close(fd);
    if (!trouble.isEmpty()) {
        *why = trouble;
        return QString();
    }
    return folder;
}

// The folder's own lock, held for the whole of one claim, so that two starts
// never both act on what one of them looked at: whoever looks first also acts
// first, and the other then finds its lock.
class FolderLock
{
public:
    FolderLock(int folderFd, int waitMs)
        : fd(folderFd)
    {
        for (int tries = 0;; ++tries) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                held = true;
                return;
            }
            if (errno != EWOULDBLOCK || tries * FolderLockPauseMs >= waitMs)
                return;
            // Another user's process that opened the folder while it was open to others
            // may hold it for ever; none of our starts is behind that.
            if (tries % FolderHolderChecks == 0 && lockHoldersOf(fd).othersOnly) {
                heldByAnotherUser = true;
                return;
            }
            QThread::msleep(FolderLockPauseMs);
        }
    }
    ~FolderLock()
    {
        if (held)
            ::flock(fd, LOCK_UN);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool isHeld() const { return held; }
    bool isHeldByAnotherUser() const { return heldByAnotherUser; }

private:
    int fd;
    bool held = false;
    bool heldByAnotherUser = false;
};

QString unguarded(const QString &why)
{
    return why + u"; starting without the check for a running copy"_s;
}

// The folder is opened once, without following a link, and checked as
// opened; every later step works through it. -1 when it is no private folder.
int openPrivateFolder(const QString &folder)
{
    const int fd = openFolder(folder);
    if (fd >= 0 && !isPrivate(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// QLockFile takes a name: the open folder's own, which stays this folder
// whatever is done to its path meanwhile.
QString nameThroughFolder(int folderFd, const QString &folder)
{
    const QString throughFolder = u"/proc/self/fd/%1"_s.arg(folderFd);
    return QFileInfo(throughFolder).isDir() ? throughFolder : folder;
}

bool isLockFileOfOurs(const struct stat &st)
{
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// One claim's work at the lock's place, all of it while the folder's own lock
// is held: look at what stands there, set aside what is no lock file of ours,
// take the lock, and when a lock file is in the way, verify whose it is.
class LockPlace
{
public:
    LockPlace(int folderFd, const QString &folder, const QString &lockPath,
              const InstanceLock::Clock &clock)
        : folderFd(folderFd)
        , folder(folder)
        , path(folder + u'/' + QLatin1StringView(InstanceLock::LockName))
        , lockPath(lockPath)
        , clock(clock)
    { }

    InstanceLock::Claim claim();
    // The lock, once claim() said Held.
    std::unique_ptr<QLockFile> takeLock() { return std::move(candidate); }
    // Everything unusual this claim did, in one line.
    QString note() const { return notes.join(u"; "_s); }
    // Once claim() said Refused: the running copy's process id (0 when unknown) and when it
    // took its lock.
    qint64 holder = 0;
    QDateTime since;

private:
    enum class Next { Held, Refused, Unguarded, LookAgain, PauseAndLookAgain };

    Next attempt(bool mayPause);
    std::optional<struct stat> look() const;
    LockHolders holders() const;
    Next setAside(const struct stat &st);
    bool take();
    Next verify(bool mayPause);
    bool isYoung(const struct stat &st) const;
    Next removeLeftOver();
    Next giveUp(const QString &why);

    const int folderFd;
    const QString &folder;
    const QString path; // as the notes name it
    const QString &lockPath;
    const InstanceLock::Clock &clock;
    std::unique_ptr<QLockFile> candidate; // the lock file last tried
    QStringList notes;
};

// A pause for a copy that is still writing its lock is no attempt: it has a
// bound of its own.
InstanceLock::Claim LockPlace::claim()
{
    int attempts = 0;
    int pauses = 0;
    while (attempts < ClaimAttempts) {
        switch (attempt(pauses < YoungLockChecks)) {
        case Next::Held: return InstanceLock::Claim::Held;
        case Next::Refused: return InstanceLock::Claim::Refused;
        case Next::Unguarded: return InstanceLock::Claim::Unguarded;
        case Next::PauseAndLookAgain:
            ++pauses;
            QThread::msleep(YoungLockPauseMs);
            break;
        case Next::LookAgain: ++attempts; break;
        }
    }
    giveUp(u"the lock file %1 could not be taken"_s.arg(path));
    return InstanceLock::Claim::Unguarded;
}

LockPlace::Next LockPlace::attempt(bool mayPause)
{
    // Larger than any lock: set aside unread (QLockFile would read it whole).
    if (const std::optional<struct stat> found = look();
        found && (!isLockFileOfOurs(*found) || found->st_size > LargestLockFile))
        return setAside(*found);
    if (take())
        return Next::Held;
    if (candidate->error() != QLockFile::LockFailedError)
        return giveUp(u"no lock file can be made in %1"_s.arg(folder));
    return verify(mayPause);
}

// What stands at the lock's place, never followed if it is a link; nothing
// when nothing can be seen there.
std::optional<struct stat> LockPlace::look() const
{
    struct stat st;
    if (::fstatat(folderFd, LockFileName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return st;
}

// Not a lock file of ours, but kept: moved aside, said in the note.
LockPlace::Next LockPlace::setAside(const struct stat &st)
{
    const QByteArray aside = moveAside(folderFd, LockFileName);
    if (aside.isEmpty())
        return giveUp(
            u"%1 is a %2, not a lock file, and cannot be moved aside"_s.arg(path, kindOf(st)));
    notes.append(u"%1 was a %2, not a lock file; moved it aside to %3"_s.arg(
        path, kindOf(st), folder + u'/' + QFile::decodeName(aside)));
    return Next::LookAgain;
}

// Makes the lock file; that fails where one stands already.
bool LockPlace::take()
{
    candidate = std::make_unique<QLockFile>(lockPath);
    candidate->setStaleLockTime(0); // age alone never makes a live copy's lock stale
    if (!candidate->tryLock(0))
        return false;
    // QLockFile makes it readable to all; nobody else is to open it, let alone lock it. (In
    // a private folder nobody else can reach it anyway, so a failure here changes nothing.)
    [[maybe_unused]] const int tightened = ::fchmodat(folderFd, LockFileName.constData(), 0600, 0);
    return true;
}

// The live processes of this user that hold the lock file's own lock, as a copy that runs
// holds it for its whole life (and the system drops it when the copy ends). A lock that only
// another user's processes hold is no copy of ours.
LockHolders LockPlace::holders() const
{
    const int fd = ::openat(folderFd, LockFileName.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    const LockHolders found = lockHoldersOf(fd);
    ::close(fd);
    return found;
}

// A lock file is in the way: a live copy's keeps this start out, one left
// over is removed, and one that names nobody is set aside unless it is empty.
LockPlace::Next LockPlace::verify(bool mayPause)
{
    const std::optional<struct stat> found = look();
    if (!found || !isLockFileOfOurs(*found))
        return Next::LookAgain; // gone, or something else meanwhile
    since = QDateTime::fromMSecsSinceEpoch(qint64(found->st_mtim.tv_sec) * 1000
                                           + found->st_mtim.tv_nsec / 1000000);
    if (const LockHolders held = holders(); held.heldByThisUser()) {
        holder = held.ownPids.value(0);
        return Next::Refused;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    if (candidate->getLockInfo(&pid, &host, &application)) {
        if (host == QSysInfo::machineHostName() && InstanceLock::isLiveCopy(pid)) {
            holder = pid;
            return Next::Refused;
        }
        // Left over by a copy that has ended, here or under another host name.
    } else if (found->st_size > 0) {
        return setAside(*found);
    } else if (isYoung(*found) && mayPause) {
        // Empty: a copy that has just made its lock writes its details at
        // once; give a young one that moment.
        return Next::PauseAndLookAgain;
    }
    return removeLeftOver();
}

bool LockPlace::isYoung(const struct stat &st) const
{
    const QDateTime modified
        = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).addMSecs(st.st_mtim.tv_nsec / 1000000);
    return std::abs(modified.msecsTo(clock())) < YoungLockMs;
}

LockPlace::Next LockPlace::removeLeftOver()
{
    if (::unlinkat(folderFd, LockFileName.constData(), 0) != 0 && errno != ENOENT)
        return giveUp(u"the old lock file %1 cannot be removed"_s.arg(path));
    return Next::LookAgain;
}

LockPlace::Next LockPlace::giveUp(const QString &why)
{
    notes.append(unguarded(why));
    return Next::Unguarded;
}

} // namespace

InstanceLock::InstanceLock(QString folder, Clock clock, int folderWaitMs)
    : folder(std::move(folder))
    , clock(std::move(clock))
    , folderWaitMs(folderWaitMs)
{ }

InstanceLock::~InstanceLock()
{
    lock.reset(); // removes the lock file through the folder, so before the folder closes
    if (folderFd >= 0)
        ::close(folderFd);
}

bool InstanceLock::isHeld() const
{
    return lock != nullptr;
}

QString InstanceLock::temporaryFolder()
{
    // Never an empty path (QDir::tempPath() of a TMPDIR that is not there),
    // which would put our folder at the root.
    const QString named = QFile::decodeName(qgetenv("TMPDIR"));
    if (named.startsWith(u'/')) {
        const QString canonical = QDir(named).canonicalPath();
        if (!canonical.isEmpty())
            return canonical;
    }
    return u"/tmp"_s;
}

bool InstanceLock::isPrivateFolder(const QString &folder)
{
    if (!folder.startsWith(
            u'/')) // a relative name means nothing fixed; the base-directory rules ignore it
        return false;
    const int fd = openFolder(folder);
    if (fd < 0)
        return false;
    // A folder another user's process holds a lock on was open to others once, and that
    // process may hold it for ever.
    const bool result = isPrivate(fd) && !lockHoldersOf(fd).othersOnly;
    ::close(fd);
    return result;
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

bool InstanceLock::isHeldByACopy(const QString &folder)
{
    const int folderFd = openPrivateFolder(folder);
    if (folderFd < 0)
        return false;
    const int fd = ::openat(folderFd, LockFileName.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    ::close(folderFd);
    if (fd < 0)
        return false;
    const bool held = lockHoldersOf(fd).heldByThisUser();
    ::close(fd);
    return held;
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
    if (folderFd < 0)
        folderFd = openPrivateFolder(folder);
    if (folderFd < 0) {
        lastNote = unguarded(u"%1 is not a private folder of this user"_s.arg(folder));
        return Claim::Unguarded;
    }
    const QString lockPath = nameThroughFolder(folderFd, folder) + u'/'
        + QLatin1StringView(LockName);

    const FolderLock serial(folderFd, folderWaitMs);
    if (serial.isHeldByAnotherUser()) {
        lastNote = unguarded(u"%1 is locked by a process of another user"_s.arg(folder));
        return Claim::Unguarded;
    }
    if (!serial.isHeld()) {
        // Whoever holds the folder may yet act on what it saw there: what
        // stands at the lock's place is not looked at, let alone touched.
        lastNote = unguarded(u"%1 stayed locked by another process for %2 s"_s.arg(folder).arg(
            folderWaitMs / 1000.0));
        return Claim::Unguarded;
    }
    LockPlace place(folderFd, folder, lockPath, clock);
    const Claim claimed = place.claim();
    lastNote = place.note();
    runningCopy = place.holder;
    runningCopySince = place.since;
    if (claimed == Claim::Held)
        lock = place.takeLock();
    return claimed;
}
