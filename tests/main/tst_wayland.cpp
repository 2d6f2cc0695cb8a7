// The windows on a Wayland compositor: a headless weston of the test's own, which underweston.sh
// starts and hands in WAYLAND_DISPLAY. Qt draws the windows' decorations there itself, with a
// maximize button on every window, and the compositor ends a client whose window answers a
// maximized or full-screen size with another. So each top-level window (the main window on
// both pages, the About box, the exit screen with a name typed in its form, the hour of birth's
// dialog) is maximized, then made full screen, and each time restored: it lives on with what was
// typed in it, fills the size it is given with its background to the edges (read back from the
// compositor's own picture of the output), and comes back to its own size. None is placed by the
// program, none is larger than the output less its panel, and the dialogs keep their parent.

#include "about/frmabout.h"
#include "common/colours.h"
#include "common/fittedwindow.h"
#include "common/windows.h"
#include "exit/frmexit.h"
#include "main/birthhourdialog.h"
#include "main/frmmain.h"
#include "support/fakedesktop.h"
#include "support/widgetnamed.h"
#include "windows/screenfit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every warning Qt gives while the windows are shown and placed.
QStringList warnings;
QtMessageHandler qtHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
    qtHandler(type, context, message);
}

// The output as the compositor shows it, taken by weston's own screenshooter.
QImage pictureOfTheOutput()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(u"weston-screenshooter"_s, {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList pictures = QDir(folder.path()).entryList({u"*.png"_s}, QDir::Files);
    if (pictures.isEmpty())
        return {};
    QImage picture(QDir(folder.path()).filePath(pictures.first()));
    // Kept for a look by eye where the runner asks for it.
    if (const QString keep = qEnvironmentVariable("ORVANTA_RENDER_DIR"); !keep.isEmpty())
        picture.save(QDir(keep).filePath(QTest::currentDataTag() + u".png"_s));
    return picture;
}

// The pixels of a row or a column of the picture that are not the colour.
int otherThan(const QImage &picture, const QColor &colour, const QLine &line)
{
    int others = 0;
    const int steps = std::max(std::abs(line.dx()), std::abs(line.dy()));
    for (int i = 0; i <= steps; ++i) {
        const QPoint at = line.p1() + (line.p2() - line.p1()) * i / std::max(steps, 1);
        // Within what the compositor's blending may shift a channel by.
        const QColor seen = picture.pixelColor(at);
        if (std::abs(seen.red() - colour.red()) > 2 || std::abs(seen.green() - colour.green()) > 2
            || std::abs(seen.blue() - colour.blue()) > 2)
            ++others;
    }
    return others;
}

} // namespace

class tst_Wayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyWindowTakesTheSizeItIsGivenAndComesBack_data();
    void everyWindowTakesTheSizeItIsGivenAndComesBack();
    void windowsAreLeftToTheCompositorToPlace();

private:
    QWidget *open(const QString &which);
    static bool fillsTheOutput(QWidget *window, bool full, const QColor &background);

    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<frmMain> main;
    std::unique_ptr<QWidget> other;
};

void tst_Wayland::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName().startsWith(u"wayland"_s),
             qPrintable(QGuiApplication::platformName()));
    QApplication::setQuitOnLastWindowClosed(false);
    qtHandler = qInstallMessageHandler(collectWarnings);
}

void tst_Wayland::init()
{
    desktop = std::make_unique<FakeDesktop>();
    main = std::make_unique<frmMain>(*desktop);
    warnings.clear();
}

void tst_Wayland::cleanup()
{
    other.reset();
    main.reset();
    desktop.reset();
}

// The window under test: the main window on one of its pages, or one of the others, the dialogs
// with the main window as their parent, as the program makes them.
QWidget *tst_Wayland::open(const QString &which)
{
    if (which == u"about box") {
        other = std::make_unique<frmAbout>(*desktop, main.get());
    } else if (which == u"hour of birth") {
        other = std::make_unique<BirthHourDialog>(1990, 7, 22, main.get());
    } else if (which == u"exit screen") {
        other = std::make_unique<frmExit>(*desktop);
    } else {
        widgetNamed<QLineEdit>(main.get(), u"txtName"_s)->setText(u"Livia Drusilla"_s);
        if (which == u"result page")
            widgetNamed<QPushButton>(main.get(), u"cmdProceed"_s)->click();
        return main.get();
    }
    if (other->parentWidget())
        main->show();
    return other.get();
}

void tst_Wayland::everyWindowTakesTheSizeItIsGivenAndComesBack_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("state"); // maximized or full screen
    QTest::addColumn<QColor>("background");

    for (const QString &state : {u"maximized"_s, u"full screen"_s}) {
        for (const auto &[which, background] :
             {std::pair{u"input page"_s, WindowAmber}, std::pair{u"result page"_s, WindowAmber},
              std::pair{u"about box"_s, WindowAmber},
              std::pair{u"exit screen"_s, QColor(Qt::white)},
              std::pair{u"hour of birth"_s, WindowAmber}}) {
            QTest::newRow(qPrintable(which + u", "_s + state)) << which << state << background;
        }
    }
}

void tst_Wayland::everyWindowTakesTheSizeItIsGivenAndComesBack()
{
    QFETCH(QString, which);
    QFETCH(QString, state);
    QFETCH(QColor, background);

    QWidget *window = open(which);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // What the user typed: the name in the exit screen's form (the main window's was set).
    if (which == u"exit screen") {
        auto *name = widgetNamed<QLineEdit>(window, u"txtName"_s);
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, u"Livia Drusilla"_s);
    }
    QTRY_VERIFY(!window->size().isEmpty());
    const QSize own = window->size();
    // Its own size is all it needs.
    QVERIFY(window->minimumSize().width() <= own.width()
            && window->minimumSize().height() <= own.height());

    const bool full = state == u"full screen";
    const Qt::WindowState asked = full ? Qt::WindowFullScreen : Qt::WindowMaximized;
    full ? window->showFullScreen() : window->showMaximized();
    QTRY_VERIFY(window->windowState() & asked);
    QTRY_VERIFY2(window->width() > own.width() + 100 && window->height() > own.height() + 50,
                 qPrintable(u"%1 x %2"_s.arg(window->width()).arg(window->height())));
    QTRY_VERIFY_WITH_TIMEOUT(fillsTheOutput(window, full, background), 10000);

    window->showNormal();
    QTRY_VERIFY(!(window->windowState() & asked));
    QTRY_COMPARE(window->size(), own);
    if (which != u"about box" && which != u"hour of birth")
        QCOMPARE(widgetNamed<QLineEdit>(window, u"txtName"_s)->text(), u"Livia Drusilla"_s);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u"\n"_s)));
}

// The compositor's picture of the output: the window's own colour at the foot of its frame and
// down its left side, where the content in the middle leaves the background.
bool tst_Wayland::fillsTheOutput(QWidget *window, bool full, const QColor &background)
{
    const QImage picture = pictureOfTheOutput();
    if (picture.isNull())
        return false;
    const qreal ratio = qreal(picture.width()) / window->screen()->geometry().width();
    const QMargins frame = full ? QMargins() : window->windowHandle()->frameMargins() * ratio;
    const int bottom = picture.height() - 1 - frame.bottom() - 2;
    const int left = frame.left() + 2;
    const int right = picture.width() - 1 - frame.right() - 2;
    return otherThan(picture, background, QLine(left, bottom, right, bottom)) == 0
        && otherThan(picture, background, QLine(left, picture.height() / 2, left, bottom)) == 0;
}

// No window is placed by the program: the compositor places them, the dialogs on their parent,
// which it is told. None asks for more than the output less room for a panel, and none warns.
void tst_Wayland::windowsAreLeftToTheCompositorToPlace()
{
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    frmAbout about(*desktop, main.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    BirthHourDialog hour(1990, 7, 22, main.get());
    hour.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hour));
    frmExit exitScreen(*desktop);
    exitScreen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&exitScreen));

    const QSize room = main->screen()->geometry().size() - PanelRoom;
    for (QWidget *window : {static_cast<QWidget *>(main.get()), static_cast<QWidget *>(&about),
                            static_cast<QWidget *>(&hour), static_cast<QWidget *>(&exitScreen)}) {
        // The program's placement, as it runs on show and when a window changes screens.
        const QRect before = window->geometry();
        centreOnScreen(window);
        keepFrameOnScreen(window, false);
        QCOMPARE(window->geometry(), before);
        const QSize outer = window->frameGeometry().size();
        QVERIFY2(
            outer.width() <= room.width() && outer.height() <= room.height(),
            qPrintable(
                u"%1: %2 x %3"_s.arg(window->objectName()).arg(outer.width()).arg(outer.height())));
    }
    QCOMPARE(about.windowHandle()->transientParent(), main->windowHandle());
    QCOMPARE(hour.windowHandle()->transientParent(), main->windowHandle());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u"\n"_s)));
}

int main(int argc, char *argv[])
{
    // Without Qt's Wayland platform (Debian's qt6-wayland) there is nothing to try.
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s;
    if (QDir(platforms).entryList({u"libqwayland-*.so"_s}).isEmpty()) {
        std::puts("skip - Qt's Wayland platform is not installed (qt6-wayland; "
                  "scripts/install-deps.sh installs it)");
        return 77;
    }
    QApplication app(argc, argv);
    tst_Wayland test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
