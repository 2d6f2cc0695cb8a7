#pragma once

#include "lock/raisechannel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class Desktop;
class frmExit;
class frmMain;
class InstanceLock;
class RaiseListener;

enum class StartUpResult {
    Running,       // the main window is on screen
    Refused,       // another copy is running; this one has said so and ends
    NotResponding, // another copy holds the lock but does not answer; said so, and ends
    NoWindow,      // the main window could not be shown
};

// Names the application for the desktop and the settings store, and leaves
// the decision to end the program to the exit screen. Call it right after the
// QApplication is made.
void setUpApplication();

// What a start may leave out. A build for a distribution or an app store, which brings the
// updates itself, asks no update question (the ORVANTA_UPDATE_REMINDER build option).
struct StartUpOptions
{
    bool askAboutUpdates = true;
    // The launcher's token for this start, taken before the application was made when a copy
    // was already running (takeLaunchTokenWhenACopyRuns): the running copy comes forward with it.
    LaunchToken launchToken;
};

// Call before the application is made. When a copy of the program already runs for this user,
// this start will only ask it to come forward: the launcher's token is taken out of the
// environment, so that Qt does not spend it on this start's message, and returned for the
// request. Otherwise the environment is left as it is and nothing is returned.
LaunchToken takeLaunchTokenWhenACopyRuns(Desktop &desktop);

// The program's life from the way in to the way out, made once in main(): it
// holds the lock against a second copy, the main window, the exit screen and
// the banner draw, and it is the one way out (quitAll). Everything it and its
// windows do outside the windows goes through the desktop it is handed, which
// must outlive it.
class Program : public QObject
{
    Q_OBJECT

public:
    explicit Program(Desktop &desktop, StartUpOptions options = {});
    ~Program() override;

    // Everything from the start of the process until the main window is on
    // screen: the single-instance guard, seeding, the update reminder, the main
    // window, the banner draw.
    StartUpResult startUp(); // StartUp

    // Draws which of the two banners of the main window lies in front.
    void drawBanner(); // CoBrand_Randomize
    // The last draw, 1 to 6; 0 before the first.
    std::int16_t intCoBrandRandomNumber() const { return coBrandNumber; }

    // Makes this the program's main window: the banner draw shows on it, and
    // closing it leads to the exit screen. startUp does it for the window it
    // makes; tests do it for a window of their own.
    void setMainWindow(frmMain *window);

    // Creates the exit screen on first use and shows it modeless, with no
    // owner window; leaving it ends the program.
    frmExit *showExitScreen();

    // Closes every open window of the program, then ends it.
    void quitAll(); // QuitAll

    // The main window, while it exists.
    frmMain *mainWindow() const;

private:
    void mainWindowUnloaded();
    bool claimSingleInstance();
    StartUpResult refuseSecondStart();
    int answerWaitMs() const;
    void listenForSecondStarts();
    void raiseWindowInUse(const LaunchToken &token);

    Desktop &desktop;
    StartUpOptions options;
    std::unique_ptr<InstanceLock> lock;
    QString lockFolder;
    std::unique_ptr<RaiseListener> listener;
    QPointer<frmMain> window;
    QPointer<frmExit> exitScreen;
    std::int16_t coBrandNumber = 0;
    // Set only while quitAll closes the windows: that is the way out, and a
    // window closed on it must not open another.
    bool quitting = false;
};
