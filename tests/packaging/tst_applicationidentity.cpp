#include "assets/programicon.h"
#include "common/desktop.h"
#include "links/updatereminder.h"
#include "main/program.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    void versionIsThePackagesMajorAndMinor();
    void messageBoxesCarryTheProgramIcon_data();
    void messageBoxesCarryTheProgramIcon();

private:
    QTemporaryDir config;
};

void tst_ApplicationIdentity::initTestCase()
{
    QVERIFY(config.isValid());
    // Before the first QSettings exists: the user's own settings stay out of this.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    setUpApplication();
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
    // The first start stores the reminder's date through the real desktop: that is the file.
    const QString expected = QDir(config.path()).filePath(u"Orvanta/Orvanta.conf"_s);
    QVERIFY(!QFile::exists(expected));
    SystemDesktop desktop;
    modHelp::remindOfUpdates(desktop, nullptr);

    QFile written(expected);
    QVERIFY2(written.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(expected));
    const QString text = QString::fromUtf8(written.readAll());
    QVERIFY2(text.contains(u"[Settings]"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Duration="_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s)),
             qPrintable(text));
}

void tst_ApplicationIdentity::versionIsThePackagesMajorAndMinor()
{
    const QStringList package = QStringLiteral(ORVANTA_PACKAGE_VERSION).split(u'.');
    QCOMPARE(QCoreApplication::applicationVersion(), package.mid(0, 2).join(u'.'));
}

void tst_ApplicationIdentity::messageBoxesCarryTheProgramIcon_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("no owner (already running, update question)") << false;
    QTest::newRow("owned by a window (validation messages)") << true;
}

// A message box has no icon of its own: its title bar shows the application's.
void tst_ApplicationIdentity::messageBoxesCarryTheProgramIcon()
{
    QFETCH(bool, withParent);
    QWidget owner;
    if (withParent)
        owner.show();
    const QImage expected = programIcon(64).pixmap(32, 32).toImage();
    QVERIFY(!expected.isNull());

    QImage shown;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->windowIcon().pixmap(32, 32).toImage();
            box->accept();
        }
    });
    poll.start(10);
    SystemDesktop().showMessage(withParent ? &owner : nullptr, u"Application is already running"_s,
                                Desktop::Icon::Information, Desktop::Buttons::Ok);
    poll.stop();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(tst_ApplicationIdentity)
#include "tst_applicationidentity.moc"
