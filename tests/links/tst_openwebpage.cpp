#include "common/desktop.h"
#include "links/modhelp.h"
#include "support/fakedesktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The hosts come from the build configuration; the tests read them from the
// same generated header the program uses and compare each page against them.
class tst_OpenWebPage : public QObject
{
    Q_OBJECT

public:
    static void initMain();

private slots:
    void everyPageIsHttpsOnItsHostWithItsPath_data();
    void everyPageIsHttpsOnItsHostWithItsPath();
    void everyPageOpensExactlyItsAddressEachTime_data();
    void everyPageOpensExactlyItsAddressEachTime();
    void aPageThatCannotBeOpenedIsNamedInAMessage_data();
    void aPageThatCannotBeOpenedIsNamedInAMessage();
    void noBrowserMessageNamesThePageWithoutItsQuery_data();
    void noBrowserMessageNamesThePageWithoutItsQuery();
    // The real desktop, with a stand-in xdg-open first on PATH.
    void realDesktopWithoutABrowserSaysSoAndLogsNoQuery();
    void realDesktopHandsTheAddressToTheBrowser();
    void realDesktopKeepsTheOpenersOutputFromOurs();
    void realDesktopLeavesTheOpenerNoDescriptorOfOurs();
    void anOpeningThatFailsLaterIsNamedInAMessage_data();
    void anOpeningThatFailsLaterIsNamedInAMessage();
    void realDesktopTellsWhatTheOpenerMadeOfIt_data();
    void realDesktopTellsWhatTheOpenerMadeOfIt();
    void realDesktopSaysSoWhenTheOpenerFails();
    void realDesktopGivesTheOpenerNoLaunchToken();

private:
    // Writes the stand-in xdg-open with the given shell body; its log is cleared.
    QString writeOpener(const QByteArray &body);
    QByteArray readOpenerLog() const;
    QString openerLog() const { return openerDir.filePath(u"opened.txt"_s); }

    QTemporaryDir openerDir;
    QByteArray originalPath = qgetenv("PATH");
};

namespace {

// What the user typed into the referral form, as it travels in the query.
const QString SecretName = u"Ann Secretname"_s;
const QString SecretEmail = u"ann.secret@example.com"_s;

QUrl addressWithUserData()
{
    QUrl address{QString(modHelp::ReferralPage)};
    address.setQuery(u"taf1="_s + QString::fromLatin1(QUrl::toPercentEncoding(SecretName))
                     + u"&taf2="_s + QString::fromLatin1(QUrl::toPercentEncoding(SecretEmail)));
    return address;
}

bool mentionsUserData(const QString &text)
{
    for (const QString &part : {u"Secretname"_s, u"ann.secret"_s, u"taf1"_s, u"taf2"_s}) {
        if (text.contains(part, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Qt's messages during one stretch of a test, in place of QTest's own handler.
QStringList recordedMessages;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    recordedMessages.append(text);
}

// One of this process's standard outputs, written to a file for as long as it lives.
class CapturedOutput
{
public:
    CapturedOutput(int which, const QString &path)
        : which(which)
        , path(path)
    {
        std::fflush(nullptr);
        saved = ::fcntl(which, F_DUPFD_CLOEXEC, 0);
        const int file = ::open(QFile::encodeName(path).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, which);
        ::close(file);
    }
    ~CapturedOutput() { restore(); }
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(nullptr);
        ::dup2(saved, which);
        ::close(saved);
        saved = -1;
    }
    QByteArray text() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    int which;
    QString path;
    int saved = -1;
};

} // namespace

void tst_OpenWebPage::initMain()
{
    // No desktop session: the stand-in xdg-open on PATH is the one way to a
    // browser, and no browser the environment names is started instead.
    for (const char *name : {"XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                             "DESKTOP_SESSION", "SNAP", "DEFAULT_BROWSER", "BROWSER"})
        qunsetenv(name);
}

void tst_OpenWebPage::everyPageIsHttpsOnItsHostWithItsPath_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");

    const QString mainHost = QUrl(QString(modHelp::MainSite)).host();
    const QString productHost = QUrl(QString(modHelp::ProductSite)).host();
    const QString helpHost = QUrl(QString(ORVANTA_HELP_SITE)).host();

    QTest::newRow("HomePage") << QString(modHelp::HomePage) << mainHost << QString();
    QTest::newRow("OnlineHelpPage")
        << QString(modHelp::OnlineHelpPage) << productHost << u"/orvanta-help.html"_s;
    QTest::newRow("DownloadPage") << QString(modHelp::DownloadPage) << productHost
                                  << u"/download-orvanta.html"_s;
    QTest::newRow("DonatePage") << QString(modHelp::DonatePage) << helpHost << u"/donate.html"_s;
    QTest::newRow("FullyBrandedPage")
        << QString(modHelp::FullyBrandedPage) << helpHost << u"/fully-branded.html"_s;
    QTest::newRow("CoBrandPage") << QString(modHelp::CoBrandPage) << helpHost
                                 << u"/co-brand.html"_s;
    QTest::newRow("SoftwareDirectoryPage") << QString(modHelp::SoftwareDirectoryPage) << mainHost
                                           << QString(ORVANTA_SOFTWARE_DIRECTORY_PATH);
    QTest::newRow("ReferralPage") << QString(modHelp::ReferralPage) << mainHost
                                  << u"/zelk-refer-a-friend.php"_s;
}

void tst_OpenWebPage::everyPageIsHttpsOnItsHostWithItsPath()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    QFETCH(QString, path);

    QVERIFY(!host.isEmpty());
    QCOMPARE(address, u"https://"_s + host + path);

    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), u"https"_s);
    QCOMPARE(url.host(), host);
    QCOMPARE(url.path(), path);
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    // What goes to the browser is the text itself, with nothing escaped or added.
    QCOMPARE(QString::fromLatin1(url.toEncoded()), address);
}

void tst_OpenWebPage::everyPageOpensExactlyItsAddressEachTime_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("HomePage") << QString(modHelp::HomePage);
    QTest::newRow("OnlineHelpPage") << QString(modHelp::OnlineHelpPage);
    QTest::newRow("DownloadPage") << QString(modHelp::DownloadPage);
    QTest::newRow("DonatePage") << QString(modHelp::DonatePage);
    QTest::newRow("FullyBrandedPage") << QString(modHelp::FullyBrandedPage);
    QTest::newRow("CoBrandPage") << QString(modHelp::CoBrandPage);
    QTest::newRow("SoftwareDirectoryPage") << QString(modHelp::SoftwareDirectoryPage);
}

void tst_OpenWebPage::everyPageOpensExactlyItsAddressEachTime()
{
    QFETCH(QString, address);
    FakeDesktop desktop;

    const QByteArray latin1 = address.toLatin1();
    modHelp::openWebPage(desktop, nullptr, QLatin1StringView(latin1));
    modHelp::openWebPage(desktop, nullptr, QLatin1StringView(latin1));

    // Nothing is de-duplicated, and nothing is ever said to the user.
    QCOMPARE(desktop.openedUrls, (QList<QUrl>{QUrl(address), QUrl(address)}));
    QVERIFY(desktop.messages.isEmpty());
}

QString tst_OpenWebPage::writeOpener(const QByteArray &body)
{
    QFile::remove(openerLog());
    const QString opener = openerDir.filePath(u"xdg-open"_s);
    QFile script(opener);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    script.write("#!/bin/sh\n" + body);
    script.close();
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The stand-in browser comes first, so a real one is never started.
    qputenv("PATH", QFile::encodeName(openerDir.path()) + ':' + originalPath);
    return opener;
}

QByteArray tst_OpenWebPage::readOpenerLog() const
{
    QFile file(openerLog());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_OpenWebPage::aPageThatCannotBeOpenedIsNamedInAMessage_data()
{
    everyPageOpensExactlyItsAddressEachTime_data();
}

void tst_OpenWebPage::aPageThatCannotBeOpenedIsNamedInAMessage()
{
    QFETCH(QString, address);
    FakeDesktop desktop;
    desktop.openUrlSucceeds = false;
    QWidget window;

    const QByteArray latin1 = address.toLatin1();
    modHelp::openWebPage(desktop, &window, QLatin1StringView(latin1));

    QCOMPARE(desktop.openedUrls, QList<QUrl>{QUrl(address)});
    QCOMPARE(desktop.messages.size(), 1);
    const FakeDesktop::Message &message = desktop.messages.first();
    QVERIFY2(message.text.startsWith(u"No web browser could be started."_s),
             qPrintable(message.text));
    // The address on a line of its own, to be typed in by hand.
    QVERIFY2(message.text.split(u'\n').contains(address), qPrintable(message.text));
    QCOMPARE(message.icon, Desktop::Icon::Information);
    QCOMPARE(message.buttons, Desktop::Buttons::Ok);
    // Owned by the window the link was followed from.
    QCOMPARE(message.parent, &window);
}

void tst_OpenWebPage::noBrowserMessageNamesThePageWithoutItsQuery_data()
{
    QTest::addColumn<QUrl>("address");
    QTest::addColumn<QString>("page");

    const QString referral(modHelp::ReferralPage);
    QTest::newRow("plain page") << QUrl(QString(modHelp::DonatePage))
                                << QString(modHelp::DonatePage);
    QTest::newRow("referral with the user's data") << addressWithUserData() << referral;
    QTest::newRow("query and fragment") << QUrl(referral + u"?taf1=Secretname#taf2"_s) << referral;
}

void tst_OpenWebPage::noBrowserMessageNamesThePageWithoutItsQuery()
{
    QFETCH(QUrl, address);
    QFETCH(QString, page);
    const QString text = modHelp::noBrowserMessage(address);
    QVERIFY2(text.split(u'\n').contains(page), qPrintable(text));
    QVERIFY2(!mentionsUserData(text) && !text.contains(u'?'), qPrintable(text));
}

void tst_OpenWebPage::realDesktopWithoutABrowserSaysSoAndLogsNoQuery()
{
    // No xdg-open and no other way to a browser.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    qputenv("PATH", QFile::encodeName(bin.path()));

    recordedMessages.clear();
    const QtMessageHandler testLog = qInstallMessageHandler(recordMessage);
    CapturedOutput captured(STDERR_FILENO, bin.filePath(u"stderr.txt"_s));
    SystemDesktop desktop;
    QList<bool> told;
    desktop.openUrl(addressWithUserData(), [&told](bool opened) { told.append(opened); });
    captured.restore();
    qInstallMessageHandler(testLog);
    qputenv("PATH", originalPath);

    // Told at once, before openUrl returned.
    QCOMPARE(told, QList<bool>{false});
    // A note still comes, naming the page and nothing the user typed.
    QVERIFY2(!recordedMessages.isEmpty(), "nothing was said about the failed opening");
    for (const QString &message : std::as_const(recordedMessages))
        QVERIFY2(!mentionsUserData(message), qPrintable(message));
    QVERIFY2(recordedMessages.join(u'\n').contains(QString(modHelp::ReferralPage)),
             qPrintable(recordedMessages.join(u'\n')));
    QVERIFY2(!mentionsUserData(QString::fromUtf8(captured.text())), captured.text().constData());
}

void tst_OpenWebPage::realDesktopKeepsTheOpenersOutputFromOurs()
{
    // An opener that says the whole address on its stdout and stderr, as
    // xdg-open, gio and browsers do when they cannot go on, and stays on.
    QVERIFY(openerDir.isValid());
    const QByteArray log = QFile::encodeName(openerLog());
    QVERIFY(!writeOpener("printf '%s\\n' \"$*\" >> '" + log
                         + "'\n"
                           "echo \"opening $1\"\n"
                           "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                           "exit 3\n")
                 .isEmpty());
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());

    CapturedOutput out(STDOUT_FILENO, scratch.filePath(u"stdout.txt"_s));
    CapturedOutput err(STDERR_FILENO, scratch.filePath(u"stderr.txt"_s));
    SystemDesktop desktop;
    QList<bool> told;
    desktop.openUrl(addressWithUserData(), [&told](bool opened) { told.append(opened); });
    // The opener got the whole address...
    QTRY_VERIFY_WITH_TIMEOUT(readOpenerLog().contains("Secretname"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(told, QList<bool>{false}, 10000); // its exit 3: no handler
    err.restore();
    out.restore();

    // ...and what it said went nowhere near our output.
    QVERIFY2(!mentionsUserData(QString::fromUtf8(out.text())), out.text().constData());
    QVERIFY2(!mentionsUserData(QString::fromUtf8(err.text())), err.text().constData());
}

void tst_OpenWebPage::realDesktopLeavesTheOpenerNoDescriptorOfOurs()
{
    // An opener that writes down every descriptor it was started with.
    QVERIFY(openerDir.isValid());
    const QByteArray log = QFile::encodeName(openerLog());
    QVERIFY(!writeOpener("exec python3 -c '\n"
                         "import os, sys\n"
                         "lines = []\n"
                         "for fd in sorted(os.listdir(\"/proc/self/fd\"), key=int):\n"
                         "    try:\n"
                         "        lines.append(fd + \" \" + os.readlink(\"/proc/self/fd/\" + fd))\n"
                         "    except OSError:\n"
                         "        pass\n"
                         "open(sys.argv[1], \"a\").write(\"\\n\".join(lines) + \"\\n\")\n"
                         "' '"
                         + log + "'\n")
                 .isEmpty());
    // Descriptors this process holds without close-on-exec, as a program
    // may inherit them or a library open them: a copy of our stderr, and a
    // pipe whose reader would wait for as long as a writer lives.
    const int ownStderr = ::dup(STDERR_FILENO);
    int pipeEnds[2];
    QCOMPARE(::pipe(pipeEnds), 0);
    const auto closeThem = qScopeGuard([&] {
        ::close(ownStderr);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
    });

    SystemDesktop desktop;
    desktop.openUrl(QUrl(QString(modHelp::DownloadPage)), [](bool) {});

    // Nothing but the three standard ones, each on /dev/null.
    QTRY_COMPARE_WITH_TIMEOUT(readOpenerLog(),
                              QByteArray("0 /dev/null\n1 /dev/null\n2 /dev/null\n"), 10000);
    // Ours are as they were: nothing of this process was changed for good.
    for (const int fd : {ownStderr, pipeEnds[0], pipeEnds[1]})
        QCOMPARE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
}

void tst_OpenWebPage::realDesktopHandsTheAddressToTheBrowser()
{
    QVERIFY(openerDir.isValid());
    const QString log = openerLog();
    QVERIFY(!writeOpener("printf '%s\\n' \"$*\" >> '" + QFile::encodeName(log) + "'\n").isEmpty());

    SystemDesktop desktop;
    modHelp::openWebPage(desktop, nullptr, modHelp::DownloadPage);

    const QByteArray expected = QByteArray(modHelp::DownloadPage.data(),
                                           modHelp::DownloadPage.size())
        + '\n';
    QTRY_COMPARE_WITH_TIMEOUT(readOpenerLog(), expected, 10000);
    // Exactly once: no second attempt follows a while later.
    QTest::qWait(300);
    QCOMPARE(readOpenerLog(), expected);
}

void tst_OpenWebPage::anOpeningThatFailsLaterIsNamedInAMessage_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("windowGone"); // the window the link was followed from closed meanwhile

    QTest::newRow("the opener got it there") << true << false;
    QTest::newRow("the opener failed") << false << false;
    QTest::newRow("the opener failed after the window went") << false << true;
}

// The outcome comes later, as an opener's end does: until then nothing is said, and then only
// a failure is, owned by the window the link was followed from while it is there.
void tst_OpenWebPage::anOpeningThatFailsLaterIsNamedInAMessage()
{
    QFETCH(bool, opened);
    QFETCH(bool, windowGone);
    FakeDesktop desktop;
    desktop.holdOpenings = true;
    auto window = std::make_unique<QWidget>();

    modHelp::openWebPage(desktop, window.get(), modHelp::DonatePage);
    QCOMPARE(desktop.heldOpenings(), 1);
    QVERIFY(desktop.messages.isEmpty());
    if (windowGone)
        window.reset();
    QVERIFY(desktop.finishOpening(opened));

    QCOMPARE(desktop.messages.size(), opened ? 0 : 1);
    if (opened)
        return;
    QVERIFY(desktop.messages.first().text.startsWith(u"No web browser could be started."_s));
    QVERIFY(desktop.messages.first().text.split(u'\n').contains(QString(modHelp::DonatePage)));
    QCOMPARE(desktop.messages.first().parent, windowGone ? nullptr : window.get());
}

void tst_OpenWebPage::realDesktopTellsWhatTheOpenerMadeOfIt_data()
{
    QTest::addColumn<QByteArray>("opener"); // after it has written down its process id
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("runsOn");

    QTest::newRow("exit 0") << QByteArray("exit 0") << true << false;
    QTest::newRow("exit 1, a mistake") << QByteArray("exit 1") << false << false;
    QTest::newRow("exit 3, no handler") << QByteArray("exit 3") << false << false;
    QTest::newRow("exit 4, the action failed") << QByteArray("exit 4") << false << false;
    QTest::newRow("a crash") << QByteArray("kill -SEGV $$") << false << false;
    QTest::newRow("a browser that stays open") << QByteArray("exec sleep 60") << true << true;
}

// The opener's end is awaited without holding up the window: openUrl returns at once, the
// outcome follows from its exit status, an opener that runs on counts as having got there once
// the grace period is over, and whenever it ends it is reaped: no zombie is left.
void tst_OpenWebPage::realDesktopTellsWhatTheOpenerMadeOfIt()
{
    QFETCH(QByteArray, opener);
    QFETCH(bool, opened);
    QFETCH(bool, runsOn);
    QVERIFY(openerDir.isValid());
    const QString pidFile = openerDir.filePath(u"pid"_s);
    QFile::remove(pidFile);
    QVERIFY(
        !writeOpener("echo $$ > '" + QFile::encodeName(pidFile) + "'\n" + opener + '\n').isEmpty());

    SystemDesktop desktop;
    QList<bool> told;
    QElapsedTimer clock;
    clock.start();
    desktop.openUrl(QUrl(QString(modHelp::HomePage)), [&told](bool got) { told.append(got); });
    QVERIFY2(clock.elapsed() < 1000, "openUrl waited for the opener");
    QVERIFY(told.isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), Desktop::OpenerGraceMs + 5000);
    QCOMPARE(told, QList<bool>{opened});
    if (runsOn)
        QVERIFY2(clock.elapsed() >= Desktop::OpenerGraceMs - 100,
                 qPrintable(QString::number(clock.elapsed())));
    else
        QVERIFY2(clock.elapsed() < Desktop::OpenerGraceMs,
                 qPrintable(QString::number(clock.elapsed())));

    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString process = u"/proc/"_s + QString::fromLatin1(file.readAll().trimmed());
    if (runsOn) {
        QVERIFY(QFile::exists(process));
        QCOMPARE(::kill(pid_t(QStringView(process).sliced(6).toInt()), SIGTERM), 0);
    }
    // Reaped: gone from the process table, not left there as a zombie.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(process), 5000);
    // Told once only.
    QTest::qWait(200);
    QCOMPARE(told.size(), 1);
}

// The real message box, for a link whose opener says it found no handler.
void tst_OpenWebPage::realDesktopSaysSoWhenTheOpenerFails()
{
    QVERIFY(openerDir.isValid());
    QVERIFY(!writeOpener("exit 3\n").isEmpty());
    SystemDesktop desktop;
    QWidget window;
    QString shown;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    closer.start(50);

    modHelp::openWebPage(desktop, &window, modHelp::OnlineHelpPage);
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);
    QVERIFY2(shown.startsWith(u"No web browser could be started."_s), qPrintable(shown));
    QVERIFY2(shown.split(u'\n').contains(QString(modHelp::OnlineHelpPage)), qPrintable(shown));
}

// The launcher's token this program was started with is spent, or is the program's own: the
// browser gets neither of the variables that carry one.
void tst_OpenWebPage::realDesktopGivesTheOpenerNoLaunchToken()
{
    QVERIFY(openerDir.isValid());
    const QByteArray log = QFile::encodeName(openerLog());
    QVERIFY(!writeOpener("env > '" + log + "'\n").isEmpty());
    qputenv("XDG_ACTIVATION_TOKEN", "spent-wayland-token");
    qputenv("DESKTOP_STARTUP_ID", "spent-x11-id_TIME1234");
    const auto restore = qScopeGuard([] {
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("DESKTOP_STARTUP_ID");
    });

    SystemDesktop desktop;
    bool told = false;
    desktop.openUrl(QUrl(QString(modHelp::HomePage)), [&told](bool) { told = true; });
    QTRY_VERIFY_WITH_TIMEOUT(told, 10000);
    const QByteArray environment = readOpenerLog();
    QVERIFY2(environment.contains("\nPATH=") || environment.startsWith("PATH="),
             environment.constData());
    QVERIFY2(!environment.contains("XDG_ACTIVATION_TOKEN"), environment.constData());
    QVERIFY2(!environment.contains("DESKTOP_STARTUP_ID"), environment.constData());
    // Ours is as it was: only the opener's environment went without them.
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("spent-wayland-token"));
}

QTEST_MAIN(tst_OpenWebPage)
#include "tst_openwebpage.moc"
