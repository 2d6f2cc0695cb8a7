#include "main/program.h"

#include "assets/programicon.h"
#include "common/desktop.h"
#include "common/windows.h"
#include "exit/frmexit.h"
#include "links/updatereminder.h"
#include "lock/instancelock.h"
#include "lock/raisechannel.h"
#include "main/frmmain.h"
#include "program/bannerdraw.h"
#include "program/tell.h"
#include "program/version.h"

#include <QApplication>
#include <QIcon>
#include <QLatin1StringView>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

void setUpApplication()
{
    QApplication::setOrganizationName(u"Orvanta"_s);
    QApplication::setApplicationName(u"Orvanta"_s);
    QApplication::setApplicationVersion(ProgramVersion);
    QGuiApplication::setDesktopFileName(QLatin1StringView(ORVANTA_APP_ID));
    // Every window without an icon of its own, message boxes included, shows ours:
    // the PNGs, not the SVG, so no SVG engine is loaded and nothing drawn at start-up.
    QApplication::setWindowIcon(programIcon(64));
    // The exit screen, not the last closed window, decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

Program::Program(Desktop &desktop, StartUpOptions options)
    : desktop(desktop)
    , options(options)
{ }

// The windows delete themselves once closed; whatever is still open when the
// program ends goes with the process: taking the main window apart widget by
// widget would only slow the way out.
Program::~Program() = default;

StartUpResult Program::startUp()
{
    if (!claimSingleInstance()) {
        desktop.showMessage(nullptr, u"Application is already running"_s,
                            Desktop::Icon::Information, Desktop::Buttons::Ok);
        // Then the running copy's window comes to the front, where the user
        // goes on with it.
        askToRaise(lockFolder);
        quitAll();
        return StartUpResult::Refused;
    }
    desktop.seedRandom();
    // Without the question the reminder's setting is neither read nor written.
    if (options.askAboutUpdates)
        modHelp::remindOfUpdates(desktop, nullptr);

    auto *made = new frmMain(desktop);
    made->setAttribute(Qt::WA_DeleteOnClose);
    setMainWindow(made);
    made->adjustSize();
    centreOnScreen(made);
    made->show();
    if (!made->isVisible() || !made->windowHandle())
        return StartUpResult::NoWindow;

    drawBanner();
    listenForSecondStarts();
    return StartUpResult::Running;
}

// A second start asks this copy to bring its window to the front: the one in
// use, which is a question or message while one is open, the exit screen
// once that has taken the main window's place.
void Program::listenForSecondStarts()
{
    if (!lock || !lock->isHeld())
        return;
    listener = std::make_unique<RaiseListener>(lockFolder, [this] { raiseWindowInUse(); });
    if (!listener->note().isEmpty())
        tell(listener->note());
}

void Program::raiseWindowInUse()
{
    QWidget *inUse = QApplication::activeModalWidget();
    if (!inUse && exitScreen && exitScreen->isVisible())
        inUse = exitScreen;
    if (!inUse && window && window->isVisible())
        inUse = window;
    if (!inUse)
        return;
    inUse->setWindowState(inUse->windowState() & ~Qt::WindowMinimized);
    inUse->raise();
    inUse->activateWindow();
}

// The guard against a second copy for the same user: false only when a live
// copy of the program, same user, holds the lock. Anything else in the way is
// set aside or worked around, said in one line on stderr, and the start goes
// on. The lock, once had, is kept for the life of this program.
bool Program::claimSingleInstance()
{
    if (lock && lock->isHeld())
        return true;
    QString why;
    const QString folder = desktop.lockFolder(&why);
    if (folder.isEmpty()) {
        tell(u"no private folder for the single-instance lock ("_s + why
             + u"); starting without the check for a running copy"_s);
        return true;
    }
    lockFolder = folder;
    lock = std::make_unique<InstanceLock>(folder, [this] { return desktop.now(); });
    const InstanceLock::Claim claim = lock->claim();
    if (!lock->note().isEmpty())
        tell(lock->note());
    return claim != InstanceLock::Claim::Refused;
}

void Program::drawBanner()
{
    const BannerDraw draw = bannerDrawFor(desktop.nextRandom());
    coBrandNumber = draw.number;
    if (window)
        window->showBanner(draw.banner);
}

frmMain *Program::mainWindow() const
{
    return window;
}

void Program::setMainWindow(frmMain *mainWindow)
{
    window = mainWindow;
    connect(mainWindow, &frmMain::unloaded, this, &Program::mainWindowUnloaded);
}

// The way out, in the order it runs: the main window closes (its unload
// handler), the exit screen takes its place, and leaving that ends the program.
void Program::mainWindowUnloaded()
{
    // When the whole program is on its way out, there is nothing to show.
    if (!quitting)
        showExitScreen();
}

frmExit *Program::showExitScreen()
{
    if (!exitScreen) {
        exitScreen = new frmExit(desktop);
        exitScreen->setAttribute(Qt::WA_DeleteOnClose);
        connect(exitScreen, &frmExit::left, this, &Program::quitAll);
    }
    exitScreen->show();
    return exitScreen;
}

void Program::quitAll()
{
    // Afterwards the program is ending anyway, and nothing of one quitAll is
    // left behind for whatever runs next.
    const QScopedValueRollback<bool> onTheWayOut(quitting, true);
    // Close what is still open, each window running its own close handling;
    // a window already on its way out is not closed a second time.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *open : windows) {
        QPointer<QWidget> guard(open);
        if (guard && guard->isVisible())
            guard->close();
    }
    QCoreApplication::exit(0);
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_program.cpp"
