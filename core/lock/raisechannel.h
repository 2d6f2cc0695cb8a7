#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QSocketNotifier;

// The launcher's token for one start: what lets a window of ours come forward where the desktop
// keeps new windows from taking the focus. Wayland's xdg-activation token (XDG_ACTIVATION_TOKEN)
// or X11's startup id (DESKTOP_STARTUP_ID, which KWin and mutter weigh against focus stealing).
struct LaunchToken
{
    QByteArray xdgActivation;
    QByteArray startupId;

    bool isEmpty() const { return xdgActivation.isEmpty() && startupId.isEmpty(); }
    friend bool operator==(const LaunchToken &, const LaunchToken &) = default;
};

// Reads both variables and takes them out of this process's environment, so that neither Qt
// (which would spend it on this start's first window) nor a program we start gets it. A value
// that could not travel in a request (blanks, control characters, too long) is dropped.
LaunchToken takeLaunchToken();

// How a second start asks the running copy to bring its window to the front: one line on a
// local socket, "orvanta.socket", in the private folder that holds the single-instance lock.
// The line is "raise", then for each token a blank, its name and its value
// ("raise xdg-activation 4f2e startup-id kde-12_TIME3051"), printable ASCII, at most
// RequestLimit bytes with its line end. The running copy brings its window forward, answers
// "raised", and closes; anything longer or stranger is refused.
QByteArray raiseRequest(const LaunchToken &token);
// The token a request line (without its line end) carries; nothing when it is no request.
std::optional<LaunchToken> parseRaiseRequest(QByteArrayView line);

// Only the same user may ask. The copy that holds the lock listens; a start that is refused
// asks once, and nothing else is ever said on it. Plain sockets, a notifier and timers: nothing
// for the window to wait for. A handful of callers are heard at a time, each for a second at
// most; the others wait in the system's queue, and when the process runs out of descriptors
// the listener rests a moment rather than spin.
class RaiseListener : public QObject
{
public:
    static constexpr int RequestLimit = 512;
    static constexpr int MostCallers = 8;
    static constexpr int CallerTimeoutMs = 1000;
    static constexpr int RestMs = 500;

    // Listens in folder (which the caller holds the single-instance lock in);
    // raise runs on the event loop whenever a process of this user asks.
    // What stands at the socket's place is replaced when it is a socket of
    // this user (left by a copy that ended), set aside otherwise.
    RaiseListener(const QString &folder, std::function<void(const LaunchToken &)> raise);
    ~RaiseListener() override;
    RaiseListener(const RaiseListener &) = delete;
    RaiseListener &operator=(const RaiseListener &) = delete;

    bool isListening() const { return listening >= 0; }
    // One line when the socket could not be made or something was set aside.
    const QString &note() const { return lastNote; }
    // The callers being heard now.
    int callersHeard() const { return callers; }

    static constexpr char SocketName[] = "orvanta.socket";

private:
    class Caller;

    // Clears the socket's place: a socket of ours, left by a copy that ended, is removed (we
    // hold the lock), anything else set aside. False, with the note, when it cannot be.
    bool freeSocketPlace(const QString &folder, const QByteArray &name);
    void acceptWaiting();
    void rest();
    void resumeAccepting();
    void hear(int fd);
    void heard(Caller *caller, const QByteArray &line);
    void done(Caller *caller);
    void refuse();

    QString path;
    int listening = -1;
    QSocketNotifier *notifier = nullptr;
    std::function<void(const LaunchToken &)> raise;
    QString lastNote;
    int callers = 0;
    bool resting = false;
    bool refusalTold = false;
};

enum class RaiseAnswer {
    Answered,   // the running copy answered (or hung up, as an older one does)
    NoListener, // nothing listens there that we may ask
    NoAnswer,   // it listens, but said nothing within the time given
};

// Asks the copy that listens in folder to bring its window to the front, handing it the
// launcher's token, and waits up to waitMs for it to say it did. Nothing is sent unless the
// socket there is a socket of this user and the process that listens on it runs as this user.
RaiseAnswer askToRaise(const QString &folder, const LaunchToken &token, int waitMs);
