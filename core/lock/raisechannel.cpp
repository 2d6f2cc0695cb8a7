#include "lock/raisechannel.h"

#include "lock/setaside.h"
#include "program/tell.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char Answer[] = "raised\n";
constexpr QByteArrayView XdgActivationName = "xdg-activation";
constexpr QByteArrayView StartupIdName = "startup-id";
// A pause between tries while the listener's queue is full.
constexpr int QueueFullPauseMs = 50;
// Tokens are far shorter (a few dozen characters); two this long, their names and "raise" still
// fit in one request.
constexpr qsizetype LongestToken = 236;

bool isTokenText(QByteArrayView value)
{
    if (value.isEmpty() || value.size() > LongestToken)
        return false;
    for (const char c : value) {
        if (c < 0x21 || c > 0x7e)
            return false;
    }
    return true;
}

QByteArray takeVariable(const char *name)
{
    const QByteArray value = qgetenv(name);
    qunsetenv(name);
    return isTokenText(value) ? value : QByteArray();
}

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
LaunchToken takeLaunchToken()
{
    return {takeVariable("XDG_ACTIVATION_TOKEN"), takeVariable("DESKTOP_STARTUP_ID")};
}

QByteArray raiseRequest(const LaunchToken &token)
{
    QByteArray line = "raise";
    if (!token.xdgActivation.isEmpty())
        line += ' ' + XdgActivationName.toByteArray() + ' ' + token.xdgActivation;
    if (!token.startupId.isEmpty())
        line += ' ' + StartupIdName.toByteArray() + ' ' + token.startupId;
    return line + '\n';
}

std::optional<LaunchToken> parseRaiseRequest(QByteArrayView line)
{
    if (line.size() >= RaiseListener::RequestLimit)
        return std::nullopt;
    const QList<QByteArray> words = line.toByteArray().split(' ');
    if (words.first() != "raise" || words.size() % 2 != 1)
        return std::nullopt;
    LaunchToken token;
    for (qsizetype i = 1; i < words.size(); i += 2) {
        const QByteArray &name = words.at(i);
        const QByteArray &value = words.at(i + 1);
        QByteArray *slot = name == XdgActivationName ? &token.xdgActivation
            : name == StartupIdName                  ? &token.startupId
                                                     : nullptr;
        // Each known token once, each a word of printable characters.
        if (!slot || !slot->isEmpty() || !isTokenText(value))
            return std::nullopt;
        *slot = value;
    }
    return token;
}

// One caller being heard: its line is read as it comes, up to the request's limit, and the
// caller is dropped once it has said it, hung up, or taken too long.
class RaiseListener::Caller : public QObject
{
public:
    Caller(int fd, RaiseListener *listener)
        : QObject(listener)
        , fd(fd)
        , notifier(qintptr(fd), QSocketNotifier::Read)
    {
        connect(&notifier, &QSocketNotifier::activated, this, [this, listener] {
            if (read())
                return;
            notifier.setEnabled(false);
            const qsizetype end = received.indexOf('\n');
            listener->heard(this, end >= 0 ? received.left(end) : received);
        });
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this, listener] {
            notifier.setEnabled(false);
            listener->done(this);
        });
        timer.start(CallerTimeoutMs);
    }
    ~Caller() override
    {
        notifier.setEnabled(false);
        ::close(fd);
    }

    // Reads what has come; true while the line is still on its way.
    bool read()
    {
        char chunk[RequestLimit];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return true;
        if (got <= 0) {
            hungUp = true;
            return false;
        }
        received.append(chunk, got);
        return !received.contains('\n') && received.size() < RequestLimit;
    }
    void answer() { ::send(fd, Answer, sizeof Answer - 1, MSG_NOSIGNAL | MSG_DONTWAIT); }

    const int fd;
    QSocketNotifier notifier;
    QTimer timer;
    QByteArray received;
    bool hungUp = false;
};

RaiseListener::RaiseListener(const QString &folder, std::function<void(const LaunchToken &)> raise)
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
    connect(notifier, &QSocketNotifier::activated, this, &RaiseListener::acceptWaiting);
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

void RaiseListener::acceptWaiting()
{
    while (callers < MostCallers) {
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            if (peerIsThisUser(fd))
                hear(fd);
            else
                ::close(fd); // another user's process: not heard
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        // Out of descriptors or memory: the caller stays queued, and asking again at once
        // would only fail again, as fast as the loop can turn.
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
            rest();
        return;
    }
    // Enough callers at once: the next ones wait in the system's queue until one is done.
    notifier->setEnabled(false);
}

void RaiseListener::rest()
{
    resting = true;
    notifier->setEnabled(false);
    QTimer::singleShot(RestMs, this, [this] {
        resting = false;
        resumeAccepting();
    });
}

void RaiseListener::resumeAccepting()
{
    if (!resting && callers < MostCallers)
        notifier->setEnabled(true);
}

void RaiseListener::hear(int fd)
{
    ++callers;
    new Caller(fd, this);
}

void RaiseListener::heard(Caller *caller, const QByteArray &line)
{
    const std::optional<LaunchToken> token = parseRaiseRequest(line);
    if (token) {
        if (raise)
            raise(*token);
        caller->answer();
    } else if (!caller->hungUp || !line.isEmpty()) {
        refuse();
    }
    done(caller);
}

void RaiseListener::done(Caller *caller)
{
    caller->timer.stop();
    caller->deleteLater(); // closes its descriptor
    --callers;
    resumeAccepting();
}

// Said once a run: whoever sends garbage may send a lot of it.
void RaiseListener::refuse()
{
    if (refusalTold)
        return;
    refusalTold = true;
    tell(u"a request on %1 was not one this program makes; ignored it"_s.arg(path));
}

namespace {

// Connects to the socket at address, waiting while its queue is full; -1 when nothing that
// we may ask listens there, with queueFull set when something did but had no room for us.
int connectTo(const sockaddr_un &address, const QElapsedTimer &clock, int waitMs, bool *queueFull)
{
    *queueFull = false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            if (peerIsThisUser(fd))
                return fd;
            break;
        }
        *queueFull = errno == EAGAIN;
        if (!*queueFull || clock.elapsed() + QueueFullPauseMs > waitMs)
            break;
        ::usleep(QueueFullPauseMs * 1000);
    }
    ::close(fd);
    return -1;
}

} // namespace

RaiseAnswer askToRaise(const QString &folder, const LaunchToken &token, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    const QString path = socketPath(folder);
    sockaddr_un address;
    struct stat st;
    if (!addressOf(path, &address) || ::lstat(QFile::encodeName(path).constData(), &st) != 0
        || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid())
        return RaiseAnswer::NoListener;
    bool queueFull = false;
    const int fd = connectTo(address, clock, waitMs, &queueFull);
    if (fd < 0)
        return queueFull ? RaiseAnswer::NoAnswer : RaiseAnswer::NoListener;
    const QByteArray request = raiseRequest(token);
    ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
    // Whatever comes back, an answer or the end of the connection, is an answer; only silence
    // is none. A send that failed (the copy hung up at once) is heard as that end.
    pollfd waiting{fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&waiting, 1, int(qMax<qint64>(0, waitMs - clock.elapsed())));
    } while (ready < 0 && errno == EINTR);
    ::close(fd);
    return ready > 0 ? RaiseAnswer::Answered : RaiseAnswer::NoAnswer;
}
