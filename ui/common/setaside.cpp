#include "common/setaside.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString kindOf(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return u"folder"_s;
    if (S_ISLNK(st.st_mode))
        return u"symbolic link"_s;
    if (S_ISFIFO(st.st_mode))
        return u"named pipe"_s;
    if (S_ISSOCK(st.st_mode))
        return u"socket"_s;
    if (!S_ISREG(st.st_mode))
        return u"device"_s;
    return st.st_uid == ::geteuid() ? u"plain file"_s : u"file of another user"_s;
}

bool isHeldByAProcess(int folderFd, const QByteArray &name)
{
    const int fd = ::openat(folderFd, name.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

bool moveAside(int folderFd, const QByteArray &name, const QByteArray &aside)
{
    struct stat before;
    if (::fstatat(folderFd, name.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    bool moved = ::renameat(folderFd, name.constData(), folderFd, aside.constData()) == 0;
    if (!moved) {
        // An older one in the way that rename() cannot replace (a folder over
        // a file, a file over a folder, a folder with something in it).
        struct stat old;
        if (::fstatat(folderFd, aside.constData(), &old, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        const bool removed = ::unlinkat(folderFd, aside.constData(),
                                        S_ISDIR(old.st_mode) ? AT_REMOVEDIR : 0)
            == 0;
        moved = removed && ::renameat(folderFd, name.constData(), folderFd, aside.constData()) == 0;
    }
    if (!moved)
        return false;
    // rename() leaves both names in place when they are links to one file.
    struct stat after;
    if (::fstatat(folderFd, name.constData(), &after, AT_SYMLINK_NOFOLLOW) == 0
        && after.st_ino == before.st_ino && after.st_dev == before.st_dev)
        return ::unlinkat(folderFd, name.constData(), 0) == 0;
    return true;
}
