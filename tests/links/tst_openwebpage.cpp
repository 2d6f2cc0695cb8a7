#include "desktop.h"
#include "fakedesktop.h"
#include "modhelp.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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
    void realDesktopHandsTheAddressToTheBrowser();
};

void tst_OpenWebPage::initMain()
{
    // The offscreen platform has no desktop services at all (openUrl() just
    // refuses), so this test runs on the VNC platform, which uses Qt's generic
    // Unix services: xdg-open found on PATH. Offscreen stays as the fallback.
    qputenv("QT_QPA_PLATFORM", "vnc:size=64x64:port=0;offscreen");
    // No desktop session or sandbox: the services must not go to a portal or
    // to a desktop-specific opener instead of xdg-open.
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
    QTest::newRow("OnlineHelpPage") << QString(modHelp::OnlineHelpPage) << productHost
                                    << u"/orvanta-help.html"_s;
    QTest::newRow("DownloadPage") << QString(modHelp::DownloadPage) << productHost
                                  << u"/download-orvanta.html"_s;
    QTest::newRow("DonatePage") << QString(modHelp::DonatePage) << helpHost << u"/donate.html"_s;
    QTest::newRow("FullyBrandedPage") << QString(modHelp::FullyBrandedPage) << helpHost
                                      << u"/fully-branded.html"_s;
    QTest::newRow("CoBrandPage") << QString(modHelp::CoBrandPage) << helpHost << u"/co-brand.html"_s;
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
    modHelp::OpenWebPage(QLatin1StringView(latin1));
    modHelp::OpenWebPage(QLatin1StringView(latin1));

    // Nothing is de-duplicated, and nothing is ever said to the user.
    QCOMPARE(desktop.openedUrls, (QList<QUrl>{QUrl(address), QUrl(address)}));
    QVERIFY(desktop.messages.isEmpty());
}

void tst_OpenWebPage::realDesktopHandsTheAddressToTheBrowser()
{
    if (QGuiApplication::platformName() == u"offscreen"_s)
        QSKIP("No platform with desktop services could be loaded here");

    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString log = bin.filePath(u"opened.txt"_s);
    const QString opener = bin.filePath(u"xdg-open"_s);
    {
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + QFile::encodeName(log) + "'\n");
    }
    QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The stand-in browser comes first, so a real one is never started.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + qgetenv("PATH"));

    QVERIFY(dynamic_cast<SystemDesktop *>(&Desktop::current()));
    modHelp::OpenWebPage(modHelp::DownloadPage);

    const auto readLog = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray expected = QByteArray(modHelp::DownloadPage.data(), modHelp::DownloadPage.size()) + '\n';
    QTRY_COMPARE_WITH_TIMEOUT(readLog(), expected, 10000);
    // Exactly once: no second attempt follows a while later.
    QTest::qWait(300);
    QCOMPARE(readLog(), expected);
}

QTEST_MAIN(tst_OpenWebPage)
#include "tst_openwebpage.moc"
