#include "main/startup.h"

#include "main/bannerdraw.h"
#include "common/clickablelabel.h"
#include "common/desktop.h"
#include "main/frmmain.h"
#include "links/modhelp.h"
#include "links/updatereminder.h"
#include "assets/programicon.h"
#include "common/windows.h"
#include "common/version.h"

#include <QApplication>
#include <QIcon>
#include <QLatin1StringView>
#include <QPointer>

using namespace Qt::StringLiterals;

std::int16_t intCoBrandRandomNumber = 0;

namespace {

QPointer<frmMain> theMainWindow;

} // namespace

void SetUpApplication()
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

frmMain *mainWindow()
{
    return theMainWindow;
}

void CoBrand_Randomize(frmMain &window)
{
    const BannerDraw draw = DrawBanner(Desktop::current().nextRandom());
    intCoBrandRandomNumber = draw.number;
    window.showBanner(draw.banner);
}

StartUpResult StartUp(StartUpOptions options)
{
    if (!Desktop::current().claimSingleInstance()) {
        Desktop::current().showMessage(nullptr, u"Application is already running"_s,
                                       Desktop::Icon::Information, Desktop::Buttons::Ok);
        modHelp::QuitAll();
        return StartUpResult::Refused;
    }
    Desktop::current().seedRandom();
    // Without the question the reminder's setting is neither read nor written.
    if (options.askAboutUpdates)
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
