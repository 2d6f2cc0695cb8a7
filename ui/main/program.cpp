#include "main/program.h"

#include "assets/programicon.h"
#include "common/desktop.h"
#include "common/windows.h"
#include "exit/frmexit.h"
#include "links/updatereminder.h"
#include "lock/instancelock.h"
#include "lock/raisechannel.h"
#include "main/frmmain.h"
#include "main/windowactivation.h"
#include "program/bannerdraw.h"
#include "program/tell.h"
#include "program/version.h"

#include <QApplication>
#include <QIcon>
#include <QLatin1StringView>
#include <QScopedValueRollback>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// How long a second start waits for the running copy to answer: a couple of seconds, and a copy
// that has only just started (and may still be making its window) up to a few from its start.
constexpr int AnswerWaitMs = 2000;
constexpr int StartingCopyMs = 5000;
// How long the message that the running copy does not answer may take to come up.
constexpr int StuckMessageMs = 10000;

// Every start reads the same font and cursor files. When the running copy is stuck on one that
// never answers (a named pipe in the user's font configuration), this start gets stuck the same
// way as soon as it shows a window; its note is on stderr by then, and it ends after a while
// rather than wait for ever.
class StuckMessageGuard
{
public:
    StuckMessageGuard()
        : watch([this] {
            std::unique_lock<std::mutex> locked(mutex);
            if (!shownOrGone.wait_for(locked, std::chrono::milliseconds(StuckMessageMs),
                                      [this] { return released; }))
                ::_exit(1);
        })
    {
        // Runs once the message's own event loop runs, that is once it is on screen.
        QTimer::singleShot(0, &context, [this] { release(); });
    }
    ~StuckMessageGuard()
    {
        release();
        watch.join();
    }
    StuckMessageGuard(const StuckMessageGuard &) = delete;
    StuckMessageGuard &operator=(const StuckMessageGuard &) = delete;

private:
    void release()
    {
        {
            const std::lock_guard<std::mutex> locked(mutex);
            released = true;
        }
        shownOrGone.notify_all();
    }

    std::mutex mutex;
    std::condition_variable shownOrGone;
    bool released = false;
    QObject context;
    std::thread watch;
};

} // namespace

LaunchToken takeLaunchTokenWhenACopyRuns(Desktop &desktop)
{
    QString why;
    const QString folder = desktop.lockFolder(&why);
    if (folder.isEmpty() || !InstanceLock::isHeldByACopy(folder))
        return {};
    return takeLaunchToken();
}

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
    if (!claimSingleInstance())
        return refuseSecondStart();
    // A copy taken for a second start a moment ago has ended since: the token is this one's.
    if (!options.launchToken.xdgActivation.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", options.launchToken.xdgActivation);
    // From here on a second start is answered, during the update question too.
    listenForSecondStarts();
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
    return StartUpResult::Running;
}

// The running copy comes forward first, while the launcher's token is fresh, and this start's
// message follows on top of it, the newest window: the user sees both, and once the message
// is answered, is back in the running copy's window. A copy that does not answer is said to, with its process id,
// first on stderr: this start may not get as far as a window either.
StartUpResult Program::refuseSecondStart()
{
    const RaiseAnswer answer = askToRaise(lockFolder, options.launchToken, answerWaitMs());
    if (answer != RaiseAnswer::NoAnswer) {
        desktop.showMessage(nullptr, u"Application is already running"_s,
                            Desktop::Icon::Information, Desktop::Buttons::Ok);
        // Once more, without the token, now spent: where no window manager hands the focus
        // back when the message goes, the running copy takes it itself. Not waited for.
        if (answer == RaiseAnswer::Answered)
            askToRaise(lockFolder, {}, 0);
        quitAll();
        return StartUpResult::Refused;
    }
    const qint64 pid = lock->runningCopyPid();
    const QString process = pid > 0 ? u" (process %1)"_s.arg(pid) : QString();
    tell(u"a copy is already running%1 but does not respond"_s.arg(process));
    {
        const StuckMessageGuard guard;
        desktop.showMessage(nullptr,
                            u"Orvanta is already running but does not respond%1."_s.arg(process),
                            Desktop::Icon::Information, Desktop::Buttons::Ok);
    }
    quitAll();
    return StartUpResult::NotResponding;
}

int Program::answerWaitMs() const
{
    const QDateTime started = lock->runningCopyStarted();
    const qint64 age = started.isValid() ? started.msecsTo(desktop.now()) : 0;
    return int(qBound(qint64(AnswerWaitMs), StartingCopyMs - age, qint64(StartingCopyMs)));
}

// A second start asks this copy to bring its window to the front: the one in
// use, which is a question or message while one is open, the exit screen
// once that has taken the main window's place.
void Program::listenForSecondStarts()
{
    if (!lock || !lock->isHeld())
        return;
    listener = std::make_unique<RaiseListener>(
        lockFolder, [this](const LaunchToken &token) { raiseWindowInUse(token); });
    if (!listener->note().isEmpty())
        tell(listener->note());
}

void Program::raiseWindowInUse(const LaunchToken &token)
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
    activateWithToken(inUse, token);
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
