#include "common/clickablelabel.h"
#include "common/windows.h"
#include "exit/frmexit.h"
#include "links/modhelp.h"
#include "lock/instancelock.h"
#include "main/frmmain.h"
#include "main/modromanastrology.h"
#include "main/program.h"
#include "support/exitscreen.h"
#include "support/fakedesktop.h"
#include "support/widgetnamed.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// The way in (the start-up sequence) and the way out (closing the main
// window, the exit screen, quitAll), in process.
class tst_StartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpRunsItsStepsInOrder();
    void dueQuestionComesBeforeTheMainWindow();
    void withoutTheReminderNothingIsAskedOrStored_data();
    void withoutTheReminderNothingIsAskedOrStored();
    void aSecondCopyIsToldAndEnds();
    void theLockIsHeldForTheProgramsLife();
    void bannerDrawMapsEvenToFullBrandAndOddToCobrand_data();
    void bannerDrawMapsEvenToFullBrandAndOddToCobrand();
    void bothBannersWinAboutHalfOfTheRealDraws();
    // Runs before the closing tests: the way out leaves nothing behind.
    void quitAllClosesEveryWindowAndEndsTheLoop();
    void closingLeadsToTheExitScreenWithoutAPrompt_data();
    void closingLeadsToTheExitScreenWithoutAPrompt();
    void closeDuringARequestWaitsForTheRequestToEnd();
    void exitScreenIsMadeOnceWithoutAnOwner();
    void leavingTheExitScreenEndsTheProgram_data();
    void leavingTheExitScreenEndsTheProgram();

private:
    frmMain *start();
    void runUntilQuit(const std::function<void()> &leave);

    std::unique_ptr<QTemporaryDir> runtime;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
};

void tst_StartUp::initTestCase()
{
    // The exit screen, not the last closed window, ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
}

void tst_StartUp::init()
{
    desktop = std::make_unique<FakeDesktop>();
    desktop->settings.insert(u"Settings/Duration"_s, u"2026-12-13"_s);
    program = std::make_unique<Program>(*desktop);
}

void tst_StartUp::cleanup()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmMain *>(window) || qobject_cast<frmExit *>(window))
            windows.append(window);
    }
    qDeleteAll(windows); // QPointer: a window may take another down with it
    program.reset();
    desktop.reset();
}

frmMain *tst_StartUp::start()
{
    const StartUpResult result = program->startUp();
    if (result != StartUpResult::Running)
        return nullptr;
    frmMain *window = program->mainWindow();
    if (window)
        window->activateWindow();
    return window;
}

void tst_StartUp::runUntilQuit(const std::function<void()> &leave)
{
    QTimer::singleShot(0, leave);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

void tst_StartUp::startUpRunsItsStepsInOrder()
{
    desktop->setRandomDraws({0.0});
    frmMain *window = start();
    QVERIFY(window);
    QCOMPARE(desktop->seedCount, 1);
    QVERIFY(desktop->messages.isEmpty()); // nothing due: the date is today
    QVERIFY(window->isVisible());
    QVERIFY(liesAbove(widgetNamed<QGroupBox>(&*window, u"Frame1"_s),
                      widgetNamed<QFrame>(&*window, u"Frame2"_s)));
    QCOMPARE(program->intCoBrandRandomNumber(), 1);
    QVERIFY(liesAbove(widgetNamed<ClickableLabel>(&*window, u"lblCobrand"_s),
                      widgetNamed<ClickableLabel>(&*window, u"lblFullBrand"_s)));
    QCOMPARE(widgetNamed<QComboBox>(&*window, u"cboYear"_s)->currentText(), u"1900"_s);
    // The window opens centred on its screen.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 2);
}

void tst_StartUp::dueQuestionComesBeforeTheMainWindow()
{
    desktop->settings.insert(u"Settings/Duration"_s, u"2026-11-01"_s);
    desktop->setNextAnswer(Desktop::Answer::No);
    int seedsWhenAsked = -1;
    bool windowWhenAsked = true;
    desktop->onMessage = [&](const FakeDesktop::Message &) {
        seedsWhenAsked = desktop->seedCount;
        windowWhenAsked = program->mainWindow() != nullptr;
    };
    desktop->setRandomDraws({0.9});
    frmMain *window = start();
    QVERIFY(window);
    QCOMPARE(desktop->messages.size(), 1);
    QVERIFY(desktop->messages.constFirst().text.startsWith(u"There maybe an update"_s));
    QCOMPARE(seedsWhenAsked, 1);
    QVERIFY(!windowWhenAsked);
    QCOMPARE(desktop->settings.value(u"Settings/Duration"_s), u"2026-12-13"_s);
    QVERIFY(liesAbove(widgetNamed<ClickableLabel>(&*window, u"lblFullBrand"_s),
                      widgetNamed<ClickableLabel>(&*window, u"lblCobrand"_s))); // 0.9 draws 6
}

// A build whose updates come from a distribution leaves the question out, and with it the
// reminder's date; everything else of a start stays as it is.
void tst_StartUp::withoutTheReminderNothingIsAskedOrStored_data()
{
    QTest::addColumn<QString>("stored"); // the reminder's date before the start; empty: none
    QTest::newRow("first start") << QString();
    QTest::newRow("question due") << u"2026-11-01"_s;
    QTest::newRow("date asked today") << u"2026-12-13"_s;
    QTest::newRow("a date it cannot read") << u"13.11.2026"_s;
}

void tst_StartUp::withoutTheReminderNothingIsAskedOrStored()
{
    QFETCH(QString, stored);
    desktop->settings.clear();
    if (!stored.isEmpty())
        desktop->settings.insert(u"Settings/Duration"_s, stored);
    const QMap<QString, QString> before = desktop->settings;
    desktop->setRandomDraws({0.9});

    StartUpOptions options;
    options.askAboutUpdates = false;
    program = std::make_unique<Program>(*desktop, options);
    QCOMPARE(program->startUp(), StartUpResult::Running);
    frmMain *window = program->mainWindow();
    QVERIFY(window);
    QVERIFY(desktop->messages.isEmpty());
    QCOMPARE(desktop->settings, before);
    QVERIFY(desktop->openedUrls.isEmpty());

    // The rest of the start as ever: seeded, shown on the input page, the banner drawn.
    QCOMPARE(desktop->seedCount, 1);
    QVERIFY(window->isVisible());
    QVERIFY(liesAbove(widgetNamed<QGroupBox>(&*window, u"Frame1"_s),
                      widgetNamed<QFrame>(&*window, u"Frame2"_s)));
    QCOMPARE(program->intCoBrandRandomNumber(), 6);
    // The Help menu still leads to the download page.
    QVERIFY(widgetNamed<QAction>(&*window, u"mnuUpdate"_s)->isVisible());
    widgetNamed<QAction>(&*window, u"mnuUpdate"_s)->trigger();
    QCOMPARE(desktop->openedUrls, QList<QUrl>{QUrl(QString(modHelp::DownloadPage))});
}

void tst_StartUp::aSecondCopyIsToldAndEnds()
{
    // Another copy, same user, holds the lock in this desktop's folder.
    InstanceLock running(desktop->lockFolder(nullptr));
    QCOMPARE(running.claim(), InstanceLock::Claim::Held);
    desktop->settings.insert(u"Settings/Duration"_s, u"2026-11-01"_s); // a reminder would be due

    QCOMPARE(program->startUp(), StartUpResult::Refused);
    QCOMPARE(desktop->messageTexts(), QStringList{u"Application is already running"_s});
    const FakeDesktop::Message &said = desktop->messages.constFirst();
    QCOMPARE(said.icon, Desktop::Icon::Information);
    QCOMPARE(said.buttons, Desktop::Buttons::Ok);
    QVERIFY(!said.parent);
    // Nothing else of a start: no seeding, no window.
    QCOMPARE(desktop->seedCount, 0);
    QVERIFY(!program->mainWindow());
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
    QVERIFY(running.isHeld());
}

void tst_StartUp::theLockIsHeldForTheProgramsLife()
{
    QVERIFY(start());
    // While this program runs, another copy is kept out, its window closed or not.
    InstanceLock second(desktop->lockFolder(nullptr));
    QCOMPARE(second.claim(), InstanceLock::Claim::Refused);
    program->mainWindow()->close();
    QCOMPARE(second.claim(), InstanceLock::Claim::Refused);
    // Once it has ended, the next start gets in.
    program.reset();
    QCOMPARE(second.claim(), InstanceLock::Claim::Held);
}

void tst_StartUp::bannerDrawMapsEvenToFullBrandAndOddToCobrand_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("draw");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just under 1/6") << 0.1666 << 1;
    QTest::newRow("1/6") << 1.0 / 6.0 + 1e-9 << 2;
    QTest::newRow("0.34") << 0.34 << 3;
    QTest::newRow("0.5") << 0.5 << 4;
    QTest::newRow("0.7") << 0.7 << 5;
    QTest::newRow("just under 1") << 0.99999 << 6;
}

void tst_StartUp::bannerDrawMapsEvenToFullBrandAndOddToCobrand()
{
    QFETCH(double, r);
    QFETCH(int, draw);
    frmMain window(*desktop);
    // Put the other banner in front first, so the draw has to move it.
    if (draw % 2 == 0)
        widgetNamed<ClickableLabel>(&window, u"lblCobrand"_s)->raise();
    else
        widgetNamed<ClickableLabel>(&window, u"lblFullBrand"_s)->raise();
    desktop->setRandomDraws({r});
    program->setMainWindow(&window);
    program->drawBanner();
    QCOMPARE(int(program->intCoBrandRandomNumber()), draw);
    if (draw % 2 == 0)
        QVERIFY(liesAbove(widgetNamed<ClickableLabel>(&window, u"lblFullBrand"_s),
                          widgetNamed<ClickableLabel>(&window, u"lblCobrand"_s)));
    else
        QVERIFY(liesAbove(widgetNamed<ClickableLabel>(&window, u"lblCobrand"_s),
                          widgetNamed<ClickableLabel>(&window, u"lblFullBrand"_s)));
}

void tst_StartUp::bothBannersWinAboutHalfOfTheRealDraws()
{
    SystemDesktop real; // the real generator
    real.seedRandom();
    Program drawing(real);
    frmMain window(real);
    drawing.setMainWindow(&window);
    int fullBrand = 0;
    int seen[7] = {};
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        drawing.drawBanner();
        const int number = drawing.intCoBrandRandomNumber();
        QVERIFY(number >= 1 && number <= 6);
        ++seen[number];
        if (liesAbove(widgetNamed<ClickableLabel>(&window, u"lblFullBrand"_s),
                      widgetNamed<ClickableLabel>(&window, u"lblCobrand"_s)))
            ++fullBrand;
    }
    for (int n = 1; n <= 6; ++n)
        QVERIFY2(seen[n] > 0, qPrintable(QString::number(n)));
    // Binomial(2000, 1/2): 800..1200 is more than eight standard deviations wide.
    QVERIFY2(fullBrand > 800 && fullBrand < 1200, qPrintable(QString::number(fullBrand)));
}

void tst_StartUp::closingLeadsToTheExitScreenWithoutAPrompt_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("state");
    for (const QString &how : {u"E&xit"_s, u"close box"_s}) {
        for (const QString &state : {u"fresh"_s, u"reading"_s, u"deity browsed"_s})
            QTest::addRow("%s, %s", qPrintable(how), qPrintable(state)) << how << state;
    }
}

void tst_StartUp::closingLeadsToTheExitScreenWithoutAPrompt()
{
    QFETCH(QString, how);
    QFETCH(QString, state);
    QPointer<frmMain> window = start();
    QVERIFY(window);
    if (state != u"fresh"_s) {
        QTest::keyClicks(widgetNamed<QLineEdit>(&*window, u"txtName"_s), u"Aulus"_s);
        widgetNamed<QComboBox>(&*window, u"cboMonth"_s)->setCurrentIndex(8); // 1 September: Virgo
        QTest::mouseClick(widgetNamed<QPushButton>(&*window, u"cmdProceed"_s), Qt::LeftButton);
        if (state == u"deity browsed"_s)
            QTest::mouseClick(widgetNamed<QPushButton>(&*window, u"cmdNext"_s), Qt::LeftButton);
    }
    if (how == u"E&xit"_s)
        widgetNamed<QAction>(&*window, u"mnuExit"_s)->trigger();
    else
        window->close();

    QVERIFY(desktop->messages.isEmpty());
    QTRY_VERIFY(window.isNull()); // gone for good, not merely hidden
    frmExit *exitScreen = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<frmExit *>(top))
            exitScreen = candidate;
    }
    QVERIFY(exitScreen);
    QVERIFY(exitScreen->isVisible());
    QVERIFY(!exitScreen->parentWidget());
    QVERIFY(exitScreen->windowFlags() & Qt::WindowStaysOnTopHint);
}

void tst_StartUp::closeDuringARequestWaitsForTheRequestToEnd()
{
    QPointer<frmMain> window = start();
    QVERIFY(window);
    bool closedWhileAsking = false;
    desktop->onMessage = [&](const FakeDesktop::Message &) {
        // The session ends while "Please Enter Your Name" is on screen.
        window->close();
        closedWhileAsking = !window->isVisible();
    };
    QTest::mouseClick(widgetNamed<QPushButton>(&*window, u"cmdProceed"_s), Qt::LeftButton);
    QCOMPARE(desktop->messageTexts(), QStringList{u"Please Enter Your Name"_s});
    QVERIFY(!closedWhileAsking);
    // Once the request is over, the close goes ahead as usual.
    QTRY_VERIFY(window.isNull());
    QVERIFY(visibleExitScreen());
}

void tst_StartUp::quitAllClosesEveryWindowAndEndsTheLoop()
{
    QPointer<frmMain> window = start();
    QVERIFY(window);
    QPointer<QWidget> extra = new QWidget;
    extra->setAttribute(Qt::WA_DeleteOnClose);
    extra->show();
    runUntilQuit([this] { program->quitAll(); });
    QTRY_VERIFY(window.isNull());
    QTRY_VERIFY(extra.isNull());
    // Closing the main window on the way out does not bring up the exit screen.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        QVERIFY(!qobject_cast<frmExit *>(top));
    }
    // Once quitAll is done, a main window closed afterwards leads to the exit
    // screen as usual.
    QPointer<frmMain> next = start();
    QVERIFY(next);
    next->close();
    QTRY_VERIFY(next.isNull());
    QVERIFY(visibleExitScreen());
}

void tst_StartUp::exitScreenIsMadeOnceWithoutAnOwner()
{
    QPointer<frmExit> screen = program->showExitScreen();
    QVERIFY(screen);
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->parentWidget(), nullptr);
    QVERIFY(!screen->isModal());
    QVERIFY(screen->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(program->showExitScreen(), screen.data());
}

void tst_StartUp::leavingTheExitScreenEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("E&xit") << u"E&xit"_s;
    QTest::newRow("close box") << u"close box"_s;
    QTest::newRow("Escape") << u"Escape"_s;
}

// The whole way out: the main window closes, the exit screen takes its place,
// and leaving that closes every window and ends the event loop with 0.
void tst_StartUp::leavingTheExitScreenEndsTheProgram()
{
    QFETCH(QString, how);
    QPointer<frmMain> window = start();
    QVERIFY(window);
    widgetNamed<QAction>(window.data(), u"mnuExit"_s)->trigger();
    QTRY_VERIFY(window.isNull());
    QPointer<frmExit> screen = visibleExitScreen();
    QVERIFY(screen);
    QPointer<QWidget> extra = new QWidget;
    extra->setAttribute(Qt::WA_DeleteOnClose);
    extra->show();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));

    runUntilQuit([screen, how] {
        if (how == u"E&xit"_s)
            QTest::mouseClick(widgetNamed<QPushButton>(screen, u"cmdClose"_s), Qt::LeftButton);
        else if (how == u"close box"_s)
            screen->close();
        else
            QTest::keyClick(screen, Qt::Key_Escape);
    });
    QTRY_VERIFY(screen.isNull());
    QTRY_VERIFY(extra.isNull());
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
}

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
