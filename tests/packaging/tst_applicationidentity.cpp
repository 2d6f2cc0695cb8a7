#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The names the program gives itself once set up: what the desktop matches against the
// installed desktop file, and what places the settings file.
class tst_ApplicationIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void windowsNameTheInstalledDesktopFile();
    void windowClassIsTheOneTheMenuEntryNames();
    void settingsGoToConfigOrvantaOrvantaConf();

private:
    QTemporaryDir config;
};

void tst_ApplicationIdentity::initTestCase()
{
    QVERIFY(config.isValid());
    // Before the first QSettings exists: the user's own settings stay out of this.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    SetUpApplication();
}

void tst_ApplicationIdentity::windowsNameTheInstalledDesktopFile()
{
    // On Wayland this is the window's app id; desktops find the icon and the menu entry by it.
    QCOMPARE(QGuiApplication::desktopFileName(), QLatin1StringView(ORVANTA_APP_ID));
}

void tst_ApplicationIdentity::windowClassIsTheOneTheMenuEntryNames()
{
    // On X11 Qt puts the application name into WM_CLASS, matched by StartupWMClass.
    QCOMPARE(QCoreApplication::applicationName(), u"Orvanta"_s);
}

void tst_ApplicationIdentity::settingsGoToConfigOrvantaOrvantaConf()
{
    QSettings settings;
    QCOMPARE(settings.fileName(), QDir(config.path()).filePath(u"Orvanta/Orvanta.conf"_s));
}

QTEST_MAIN(tst_ApplicationIdentity)
#include "tst_applicationidentity.moc"
