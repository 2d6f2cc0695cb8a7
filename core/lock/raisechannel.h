#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// How a second start asks the running copy to bring its window to the front:
// a local socket, "orvanta.socket", in the private folder that holds the
// single-instance lock. Only the same user may ask. The copy that holds the
// lock listens; a start that is refused asks once, and nothing else is ever
// said on it. Plain sockets and a notifier: nothing for the first window to
// wait for.
class RaiseListener : public QObject
{
public:
    // Listens in folder (which the caller holds the single-instance lock in);
    // raise runs on the event loop whenever a process of this user asks.
    // What stands at the socket's place is replaced when it is a socket of
    // this user (left by a copy that ended), set aside otherwise.
    RaiseListener(const QString &folder, std::function<void()> raise);
    ~RaiseListener() override;
    RaiseListener(const RaiseListener &) = delete;
    RaiseListener &operator=(const RaiseListener &) = delete;

    bool isListening() const { return listening >= 0; }
    // One line when the socket could not be made or something was set aside.
    const QString &note() const { return lastNote; }

    static constexpr char SocketName[] = "orvanta.socket";

private:
    // Clears the socket's place: a socket of ours, left by a copy that ended, is removed (we
    // hold the lock), anything else set aside. False, with the note, when it cannot be.
    bool freeSocketPlace(const QString &folder, const QByteArray &name);
    void accept();

    QString path;
    int listening = -1;
    QSocketNotifier *notifier = nullptr;
    std::function<void()> raise;
    QString lastNote;
};

// Asks the copy that listens in folder to bring its window to the front.
// Nothing is sent unless the socket there is a socket of this user and the
// process that listens on it runs as this user; a socket nobody listens on is
// left alone. True when the request went out.
bool askToRaise(const QString &folder);
