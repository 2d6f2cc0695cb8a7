#include "windows/screenfit.h"

#include <QTest>

// The window at its own size where the screen holds it; otherwise a window that fits, with
// room for the scroll bars the client area then needs; and its frame, title bar included,
// wholly on the screen's free area.
class tst_ScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void windowFitsTheRoomItIsGiven_data();
    void windowFitsTheRoomItIsGiven();
    void frameIsMovedWhollyOntoTheFreeArea_data();
    void frameIsMovedWhollyOntoTheFreeArea();
    void centredFrameKeepsItsTitleBarOnTheScreen_data();
    void centredFrameKeepsItsTitleBarOnTheScreen();
};

void tst_ScreenFit::windowFitsTheRoomItIsGiven_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<QSize>("size");

    // The window of 628 x 483 under a menu bar of 22; scroll bars of 16.
    QTest::newRow("a 1280 x 1024 screen") << QSize(1272, 988) << false << QSize(628, 505);
    QTest::newRow("exactly its size") << QSize(628, 505) << false << QSize(628, 505);
    QTest::newRow("one row short: scrolls up and down")
        << QSize(900, 504) << true << QSize(644, 504);
    QTest::newRow("1366 x 768 at 150 %, less a panel and the frame")
        << QSize(902, 444) << true << QSize(644, 444);
    QTest::newRow("1920 x 1080 at 200 %, less the frame")
        << QSize(952, 504) << true << QSize(644, 504);
    QTest::newRow("one column short: scrolls sideways")
        << QSize(627, 900) << true << QSize(627, 521);
    QTest::newRow("too short, and the scroll bar makes it too narrow")
        << QSize(640, 500) << true << QSize(640, 500);
    QTest::newRow("too narrow, and the scroll bar makes it too short")
        << QSize(600, 515) << true << QSize(600, 515);
    QTest::newRow("too small both ways") << QSize(400, 300) << true << QSize(400, 300);
    QTest::newRow("a screen that tells no size") << QSize(0, 0) << false << QSize(628, 505);
}

void tst_ScreenFit::windowFitsTheRoomItIsGiven()
{
    QFETCH(QSize, room);
    QFETCH(bool, scrolls);
    QFETCH(QSize, size);
    const WindowFit fit = fitWindow(QSize(628, 505), room, 16);
    QCOMPARE(fit.scrolls, scrolls);
    QCOMPARE(fit.size, size);
}

void tst_ScreenFit::frameIsMovedWhollyOntoTheFreeArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");

    // 1366 x 768 at 150 % is 911 x 512; a panel of 24 at the top leaves 911 x 488 from y = 24.
    const QRect laptop(0, 24, 911, 488);
    QTest::newRow("already on the screen stays")
        << QRect(100, 50, 400, 300) << laptop << QPoint(100, 50);
    QTest::newRow("title bar above the top edge")
        << QRect(100, -20, 400, 300) << laptop << QPoint(100, 24);
    QTest::newRow("title bar under the top panel")
        << QRect(100, 10, 400, 300) << laptop << QPoint(100, 24);
    QTest::newRow("off the right and bottom edges")
        << QRect(800, 400, 400, 300) << laptop << QPoint(511, 212);
    QTest::newRow("off the left edge") << QRect(-50, 100, 400, 300) << laptop << QPoint(0, 100);
    QTest::newRow("exactly the free area") << QRect(0, 24, 911, 488) << laptop << QPoint(0, 24);
    // The exit screen of 2223 x 945 pixels as it came up at (-792, -234) on 640 x 480 at 3x.
    QTest::newRow("larger than the area: top left at the area's")
        << QRect(-264, -78, 749, 351) << QRect(0, 0, 213, 160) << QPoint(0, 0);
    QTest::newRow("taller only: left kept, top at the area's")
        << QRect(10, 300, 100, 600) << laptop << QPoint(10, 24);
    QTest::newRow("a second screen to the right")
        << QRect(1900, -5, 400, 300) << QRect(1920, 0, 1280, 1024) << QPoint(1920, 0);
    QTest::newRow("a screen that tells no size")
        << QRect(-5, -5, 400, 300) << QRect() << QPoint(-5, -5);
}

void tst_ScreenFit::frameIsMovedWhollyOntoTheFreeArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(framePosition(frame, available), position);
}

void tst_ScreenFit::centredFrameKeepsItsTitleBarOnTheScreen_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("fits: in the middle")
        << QSize(401, 301) << QRect(0, 0, 1001, 701) << QPoint(300, 200);
    QTest::newRow("fits: in the middle of an area below a panel")
        << QSize(401, 301) << QRect(0, 30, 1001, 701) << QPoint(300, 230);
    QTest::newRow("exactly the area") << QSize(911, 488) << QRect(0, 24, 911, 488) << QPoint(0, 24);
    // The main window with its frame at 1024 x 600 at 150 %: taller than the area.
    QTest::newRow("too tall: title bar at the area's top")
        << QSize(636, 540) << QRect(0, 0, 683, 400) << QPoint(24, 0);
    QTest::newRow("too large both ways")
        << QSize(749, 351) << QRect(0, 0, 213, 160) << QPoint(0, 0);
}

void tst_ScreenFit::centredFrameKeepsItsTitleBarOnTheScreen()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(centredFramePosition(frame, available), position);
}

QTEST_GUILESS_MAIN(tst_ScreenFit)
#include "tst_screenfit.moc"
