#include "lock/raisechannel.h"

#include "lock/setaside.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char Request[] = "raise\n";

// The socket's address; false when the path does not fit in one.
bool addressOf(const QString &path, sockaddr_un *address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

// The user the process at the other end of a connected socket runs as.
bool peerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

QString socketPath(const QString &folder)
{
    return folder + u'/' + QLatin1StringView(RaiseListener::SocketName);
}

// A socket bound at address (whose file is name), that only this user may connect to, listening;
// -1 when any step fails, with nothing left behind.
int listeningSocket(const sockaddr_un &address, const QByteArray &name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Only this user may connect, whatever the umask says (and a peer of
    // another user that came in before the chmod is not heard anyway).
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address)
        == 0;
    if (!bound || ::chmod(name.constData(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        if (bound)
            ::unlink(name.constData());
        return -1;
    }
    return fd;
}

} // namespace

RaiseListener::RaiseListener(const QString &folder, std::function<void()> raise)
    : path(socketPath(folder))
    , raise(std::move(raise))
{
    sockaddr_un address;
    if (!addressOf(path, &address)) {
        lastNote
            = u"%1 is too long a name for a socket; a second start cannot bring this window to the front"_s
                  .arg(path);
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    if (!freeSocketPlace(folder, name))
        return;
    const int fd = listeningSocket(address, name);
    if (fd < 0)
        return;
    listening = fd;
    notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &RaiseListener::accept);
}

bool RaiseListener::freeSocketPlace(const QString &folder, const QByteArray &name)
{
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return true;
    if (S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid()) {
        ::unlink(name.constData()); // left by a copy that ended: we hold the lock
        return true;
    }
    const int folderFd = ::open(QFile::encodeName(folder).constData(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const QByteArray aside = folderFd >= 0 ? moveAside(folderFd, QByteArray(SocketName))
                                           : QByteArray();
    if (folderFd >= 0)
        ::close(folderFd);
    if (aside.isEmpty()) {
        lastNote = u"%1 is a %2, not a socket of ours, and cannot be moved aside"_s.arg(path,
                                                                                        kindOf(st));
        return false;
    }
    lastNote = u"%1 was a %2, not a socket of ours; moved it aside to %3/%4"_s.arg(
        path, kindOf(st), folder, QFile::decodeName(aside));
    return true;
}

RaiseListener::~RaiseListener()
{
    if (listening < 0)
        return;
    delete notifier;
    ::close(listening);
    ::unlink(QFile::encodeName(path).constData());
}

void RaiseListener::accept()
{
    for (;;) {
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        if (!peerIsThisUser(fd)) {
            ::close(fd); // another user's process: not heard
            continue;
        }
        // The request comes at once; a peer that says nothing is dropped with
        // its connection, never waited for.
        auto *incoming = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        connect(incoming, &QSocketNotifier::activated, this, [this, incoming, fd] {
            char received[sizeof Request] = {};
            const ssize_t got = ::recv(fd, received, sizeof received - 1, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            incoming->setEnabled(false);
            incoming->deleteLater();
            ::close(fd);
            if (got == ssize_t(sizeof Request - 1)
                && std::memcmp(received, Request, sizeof Request - 1) == 0 && raise)
                raise();
        });
    }
}

bool askToRaise(const QString &folder)
{
    const QString path = socketPath(folder);
    sockaddr_un address;
    struct stat st;
    if (!addressOf(path, &address) || ::lstat(QFile::encodeName(path).constData(), &st) != 0
        || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        && peerIsThisUser(fd))
        sent = ::send(fd, Request, sizeof Request - 1, MSG_NOSIGNAL) == ssize_t(sizeof Request - 1);
    ::close(fd);
    return sent;
}
