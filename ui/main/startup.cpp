#include "main/startup.h"

#include "common/clickablelabel.h"
#include "common/desktop.h"
#include "main/frmmain.h"
#include "main/instancelock.h"
#include "links/modhelp.h"
#include "assets/programicon.h"
#include "common/version.h"
#include "common/windows.h"

#include <QApplication>
#include <QIcon>
#include <QLatin1StringView>
#include <QLockFile>
#include <QPointer>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

std::int16_t intCoBrandRandomNumber = 0;

namespace {

QPointer<frmMain> theMainWindow;

// One line on stderr: the start goes on, and whoever reads the log learns why
// the guard behaved as it did.
void tellWhy(const QString &line)
{
    std::fprintf(stderr, "Orvanta: %s\n", line.toLocal8Bit().constData());
}

} // namespace

bool claimSingleInstance()
{
    // Held until the process ends; the lock file goes with it.
    static std::unique_ptr<QLockFile> lock;
    if (lock)
        return true;
    QString why;
    const QString folder = instanceLock::lockFolder(&why);
    if (folder.isEmpty()) {
        tellWhy(u"no private folder for the single-instance lock ("_s + why
                + u"); starting without the check for a running copy"_s);
        return true;
    }
    instanceLock::Outcome outcome = instanceLock::claim(folder);
    if (!outcome.note.isEmpty())
        tellWhy(outcome.note);
    if (outcome.claim == instanceLock::Claim::Held)
        lock = std::move(outcome.lock);
    return outcome.claim != instanceLock::Claim::Refused;
}

void SetUpApplication()
{
    QApplication::setOrganizationName(u"Orvanta"_s);
    QApplication::setApplicationName(u"Orvanta"_s);
    QApplication::setApplicationVersion(ProgramVersion);
    QGuiApplication::setDesktopFileName(QLatin1StringView(ORVANTA_APP_ID));
    // Every window without an icon of its own, message boxes included, shows ours.
    QApplication::setWindowIcon(programIcon(64));
    // The exit screen, not the last closed window, decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

frmMain *mainWindow()
{
    return theMainWindow;
}

void CoBrand_Randomize(frmMain &window)
{
    const double r = Desktop::current().nextRandom();
    intCoBrandRandomNumber = std::int16_t(std::clamp(int(std::floor(6.0 * r)), 0, 5) + 1);
    if (intCoBrandRandomNumber % 2 == 0)
        window.bringToFront(window.lblFullBrand);
    else
        window.bringToFront(window.lblCobrand);
}

StartUpResult StartUp()
{
    if (!claimSingleInstance()) {
        Desktop::current().showMessage(nullptr, u"Application is already running"_s,
                                       Desktop::Icon::Information, Desktop::Buttons::Ok);
        modHelp::QuitAll();
        return StartUpResult::Refused;
    }
    Desktop::current().seedRandom();
    modHelp::UpdateReminder();

    auto *window = new frmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    theMainWindow = window;
    window->adjustSize();
    centreOnScreen(window);
    window->show();
    if (!window->isVisible() || !window->windowHandle())
        return StartUpResult::NoWindow;

    CoBrand_Randomize(*window);
    return StartUpResult::Running;
}
