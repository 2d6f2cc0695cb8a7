#include "main/screenfit.h"

#include <QTest>

// The window at its own size where the screen holds it; otherwise a window that fits, with
// room for the scroll bars the client area then needs.
class tst_ScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void windowFitsTheRoomItIsGiven_data();
    void windowFitsTheRoomItIsGiven();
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
    const WindowFit fit = FitWindow(QSize(628, 505), room, 16);
    QCOMPARE(fit.scrolls, scrolls);
    QCOMPARE(fit.size, size);
}

QTEST_GUILESS_MAIN(tst_ScreenFit)
#include "tst_screenfit.moc"
