// The channel through which a second start brings the running copy forward: one bounded line
// with the launcher's token, an answer, and a listener that no crowd of silent callers can
// keep busy or keep from hearing the real request.
#include "lock/raisechannel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <future>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LaunchToken)

namespace {

// A caller that connects to the listener in folder and says nothing; -1 when it cannot.
int silentCaller(const QString &folder)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(folder + u'/'
                                              + QLatin1StringView(RaiseListener::SocketName));
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Asks from another thread, while this one runs the listener's event loop.
RaiseAnswer askWhileListening(const QString &folder, const LaunchToken &token, int waitMs)
{
    std::future<RaiseAnswer> asked = std::async(std::launch::async,
                                                [&] { return askToRaise(folder, token, waitMs); });
    while (asked.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return asked.get();
}

} // namespace

class tst_RaiseChannel : public QObject
{
    Q_OBJECT

private slots:
    void requestLinesCarryTheToken_data();
    void requestLinesCarryTheToken();
    void onlyOurOwnBoundedLinesAreRequests_data();
    void onlyOurOwnBoundedLinesAreRequests();
    void theLaunchTokenLeavesTheEnvironment();
    void theRunningCopyComesForwardWithTheTokenAndAnswers();
    void aCopyThatDoesNotAnswerIsToldApartFromNone();
    void silentCallersAreHeardAFewAtATimeAndDropped();
    void outOfDescriptorsTheListenerRestsInsteadOfSpinning();
};

void tst_RaiseChannel::requestLinesCarryTheToken_data()
{
    QTest::addColumn<LaunchToken>("token");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("no token") << LaunchToken{} << QByteArray("raise\n");
    QTest::newRow("Wayland") << LaunchToken{"a1b2-c3", {}}
                             << QByteArray("raise xdg-activation a1b2-c3\n");
    QTest::newRow("X11") << LaunchToken{{}, "openbox-12-host-xterm-0_TIME5678"}
                         << QByteArray("raise startup-id openbox-12-host-xterm-0_TIME5678\n");
    QTest::newRow("both") << LaunchToken{"w", "x_TIME1"}
                          << QByteArray("raise xdg-activation w startup-id x_TIME1\n");
}

void tst_RaiseChannel::requestLinesCarryTheToken()
{
    QFETCH(LaunchToken, token);
    QFETCH(QByteArray, line);
    QCOMPARE(raiseRequest(token), line);
    const std::optional<LaunchToken> parsed = parseRaiseRequest(line.chopped(1));
    QVERIFY(parsed);
    QCOMPARE(*parsed, token);
}

void tst_RaiseChannel::onlyOurOwnBoundedLinesAreRequests_data()
{
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another word") << QByteArray("lower");
    QTest::newRow("raise with a blank after it") << QByteArray("raise ");
    QTest::newRow("a name without its value") << QByteArray("raise xdg-activation");
    QTest::newRow("a name we do not know") << QByteArray("raise cookie 42");
    QTest::newRow("the same token twice") << QByteArray("raise startup-id a startup-id b");
    QTest::newRow("a control character") << QByteArray("raise startup-id a\x01z");
    QTest::newRow("a character past ASCII") << QByteArray("raise startup-id caf\xc3\xa9");
    QTest::newRow("a NUL") << QByteArray("raise startup-id a\0b", 20);
    QTest::newRow("two blanks") << QByteArray("raise  startup-id a");
    QTest::newRow("a token too long") << QByteArray("raise startup-id ") + QByteArray(300, 'x');
    QTest::newRow("a line too long") << QByteArray("raise ") + QByteArray(600, 'x');
}

void tst_RaiseChannel::onlyOurOwnBoundedLinesAreRequests()
{
    QFETCH(QByteArray, line);
    QVERIFY(!parseRaiseRequest(line));
}

// The second start takes the token before Qt reads it, and hands a browser nothing.
void tst_RaiseChannel::theLaunchTokenLeavesTheEnvironment()
{
    qputenv("XDG_ACTIVATION_TOKEN", "wayland-token");
    qputenv("DESKTOP_STARTUP_ID", "has a blank_TIME1");
    const LaunchToken token = takeLaunchToken();
    QCOMPARE(token.xdgActivation, QByteArray("wayland-token"));
    QVERIFY(token.startupId.isEmpty()); // could not travel in a request
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    QVERIFY(!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
}

void tst_RaiseChannel::theRunningCopyComesForwardWithTheTokenAndAnswers()
{
    QTemporaryDir folder;
    QList<LaunchToken> raised;
    const RaiseListener listener(folder.path(),
                                 [&raised](const LaunchToken &token) { raised.append(token); });
    QVERIFY(listener.isListening());
    const LaunchToken token{"token-from-the-launcher", "id_TIME99"};

    QCOMPARE(askWhileListening(folder.path(), token, 5000), RaiseAnswer::Answered);
    QCOMPARE(raised, QList<LaunchToken>{token});
}

// Silence is told apart from no copy at all: a copy that holds its socket but never gets to
// its event loop (stuck before its window) does not answer; where nothing listens there is no
// one to ask, and the start says what it always said.
void tst_RaiseChannel::aCopyThatDoesNotAnswerIsToldApartFromNone()
{
    QTemporaryDir folder;
    QCOMPARE(askToRaise(folder.path(), {}, 1000), RaiseAnswer::NoListener);

    bool raised = false;
    const RaiseListener listener(folder.path(), [&raised](const LaunchToken &) { raised = true; });
    QElapsedTimer clock;
    clock.start();
    // This thread, the listener's, is busy asking: the listener cannot answer.
    QCOMPARE(askToRaise(folder.path(), {}, 700), RaiseAnswer::NoAnswer);
    QVERIFY2(clock.elapsed() >= 650 && clock.elapsed() < 3000,
             qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(raised); // heard once it could be
}

// Callers that connect and never write are heard a handful at a time and dropped after their
// time; a genuine request behind a crowd of them is still heard.
void tst_RaiseChannel::silentCallersAreHeardAFewAtATimeAndDropped()
{
    QTemporaryDir folder;
    int raised = 0;
    const RaiseListener listener(folder.path(), [&raised](const LaunchToken &) { ++raised; });
    QList<int> crowd;
    for (int i = 0; i < 3 * RaiseListener::MostCallers; ++i) {
        const int fd = silentCaller(folder.path());
        if (fd >= 0)
            crowd.append(fd);
    }
    QVERIFY(crowd.size() > RaiseListener::MostCallers);
    QTest::qWait(200);
    QCOMPARE(listener.callersHeard(), RaiseListener::MostCallers);
    // The first ones are dropped after their time, and the next ones heard, until the genuine
    // request, which waits for room in the queue if it must, is heard too.
    QCOMPARE(askWhileListening(folder.path(), {}, 10000), RaiseAnswer::Answered);
    QCOMPARE(raised, 1);
    for (const int fd : std::as_const(crowd))
        ::close(fd);
    QTRY_COMPARE(listener.callersHeard(), 0);
}

// With no descriptor left, accept fails at once every time; the listener then rests a moment,
// instead of asking again as fast as the loop turns, and hears the request once it can.
void tst_RaiseChannel::outOfDescriptorsTheListenerRestsInsteadOfSpinning()
{
    QTemporaryDir folder;
    int raised = 0;
    const RaiseListener listener(folder.path(), [&raised](const LaunchToken &) { ++raised; });
    const int caller = silentCaller(folder.path());
    QVERIFY(caller >= 0);
    QVERIFY(::send(caller, "raise\n", 6, MSG_NOSIGNAL) == 6);

    // Made and turned once while descriptors are free: a sanitizer's first look at an object's
    // type reads it through a pipe, which it could not make below.
    QEventLoop loop;
    loop.processEvents();
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
    // Not one descriptor more: the next one would take the lowest free number.
    int lowestFree = 0;
    while (::fcntl(lowestFree, F_GETFD) != -1)
        ++lowestFree;
    rlimit low = before;
    low.rlim_cur = rlim_t(lowestFree);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
    rusage start{};
    ::getrusage(RUSAGE_SELF, &start);
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    rusage end{};
    ::getrusage(RUSAGE_SELF, &end);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &before), 0);

    const auto ms = [](const timeval &t) { return t.tv_sec * 1000 + t.tv_usec / 1000; };
    const long busy = ms(end.ru_utime) - ms(start.ru_utime) + ms(end.ru_stime) - ms(start.ru_stime);
    QVERIFY2(busy < 300, qPrintable(u"%1 ms of processor in 1.5 s"_s.arg(busy)));
    QTRY_COMPARE_WITH_TIMEOUT(raised, 1, 3000);
    ::close(caller);
}

QTEST_GUILESS_MAIN(tst_RaiseChannel)
#include "tst_raisechannel.moc"
