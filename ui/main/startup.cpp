#include "startup.h"

#include "clickablelabel.h"
#include "desktop.h"
#include "frmmain.h"
#include "modhelp.h"
#include "programicon.h"
#include "windows.h"

#include <QDateTime>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLatin1StringView>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

std::int16_t intCoBrandRandomNumber = 0;

namespace {

QPointer<frmMain> theMainWindow;

QString lockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

bool claimSingleInstance()
{
    // Held until the process ends; the lock file goes with it. A copy that was
    // killed leaves a lock whose process is gone, and QLockFile takes it over.
    static std::unique_ptr<QLockFile> lock;
    if (lock)
        return true;
    const QString path = lockFolder() + u"/orvanta.lock"_s;
    auto candidate = std::make_unique<QLockFile>(path);
    candidate->setStaleLockTime(0); // never judge a live copy stale by age
    bool locked = candidate->tryLock(0);
    if (!locked && candidate->error() == QLockFile::LockFailedError) {
        // A lock that names no process (empty or garbled: a copy killed while
        // writing it) would keep every later start out. A copy that has just
        // created its lock writes its name at once, so such a lock that is a
        // few seconds old is left over, and goes.
        qint64 pid = 0;
        QString host;
        QString application;
        const qint64 age = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
        if (!candidate->getLockInfo(&pid, &host, &application) && std::abs(age) > 2000
            && candidate->removeStaleLockFile())
            locked = candidate->tryLock(0);
    }
    if (locked) {
        lock = std::move(candidate);
        return true;
    }
    return candidate->error() != QLockFile::LockFailedError;
}

void SetUpApplication()
{
    QApplication::setOrganizationName(u"Orvanta"_s);
    QApplication::setApplicationName(u"Orvanta"_s);
    QApplication::setApplicationVersion(u"1.0"_s);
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
