// The main window on a screen too small for it: a virtual screen of ORVANTA_TEST_SCREEN device
// pixels at the scale factor of QT_SCALE_FACTOR: the free area of a 1366 x 768 screen at 150 %,
// of a 1920 x 1080 one at 200 % and of a 1024 x 600 one at 150 %, each less a 48-pixel taskbar
// (CMakeLists.txt). The window fits the screen, and its client area, unchanged, scrolls inside.

#include "common/twips.h"
#include "common/windows.h"
#include "main/frmmain.h"
#include "support/fakedesktop.h"
#include "support/virtualscreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// True when the whole of the widget shows inside the scroll area's viewport.
bool wholeInView(const QScrollArea *area, const QWidget *widget)
{
    const QRect inViewport(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return area->viewport()->rect().contains(inViewport);
}

} // namespace

class tst_SmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFitsTheScreenAndKeepsItsLayout();
    void theKeyboardBringsEveryControlIntoView();

private:
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<frmMain> window;
};

void tst_SmallScreen::init()
{
    desktop = std::make_unique<FakeDesktop>();
    window = std::make_unique<frmMain>(*desktop);
    window->adjustSize();
    centreOnScreen(window.get());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_SmallScreen::cleanup()
{
    window.reset();
    desktop.reset();
}

void tst_SmallScreen::windowFitsTheScreenAndKeepsItsLayout()
{
    const QRect available = window->screen()->availableGeometry();
    // The window at its own size would not fit here: that is what this test is about.
    QVERIFY2(twips(7245) + window->menuBar()->height() > available.height(),
             qPrintable(u"screen of %1 x %2"_s.arg(available.width()).arg(available.height())));

    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(u"window %1,%2 %3x%4"_s.arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->menuBar()->isVisible());
    QCOMPARE(window->menuBar()->y(), 0);

    auto *area = window->findChild<QScrollArea *>(u"clientScroller"_s);
    QVERIFY(area);
    QCOMPARE(window->centralWidget(), area);
    QWidget *client = area->widget();
    QVERIFY(client);
    QCOMPARE(client->objectName(), u"client"_s);
    // The client area keeps its size and its controls their places.
    QCOMPARE(client->size(), twipsSize(9420, 7245));
    QCOMPARE(window->findChild<QWidget *>(u"Frame1"_s)->geometry(), twipsRect(0, 400, 9400, 6195));
    QCOMPARE(window->findChild<QWidget *>(u"cmdProceed"_s)->geometry(),
             twipsRect(5400, 4680, 3480, 400));
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
}

void tst_SmallScreen::theKeyboardBringsEveryControlIntoView()
{
    auto *area = window->findChild<QScrollArea *>(u"clientScroller"_s);
    QVERIFY(area);
    auto *name = window->findChild<QLineEdit *>(u"txtName"_s);
    auto *proceed = window->findChild<QPushButton *>(u"cmdProceed"_s);
    auto *backToMain = window->findChild<QPushButton *>(u"cmdBackToMain"_s);

    // Round the input page with Tab: whatever takes the focus is wholly in view.
    QCOMPARE(QApplication::focusWidget(), name);
    QVERIFY(wholeInView(area, name));
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The scroll area takes no stop of its own in the Tab ring.
        QVERIFY2(window->findChild<QWidget *>(u"client"_s)->isAncestorOf(focus),
                 qPrintable(focus->objectName()));
        QVERIFY2(wholeInView(area, focus), qPrintable(focus->objectName()));
    }

    // A reading asked for from the keyboard, then "&Back" at the foot of the result page.
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, u"Livia"_s);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(desktop->messages.isEmpty());
    QVERIFY(backToMain->isVisible());
    area->verticalScrollBar()->setValue(0);
    area->horizontalScrollBar()->setValue(0);
    backToMain->setFocus(Qt::OtherFocusReason);
    QVERIFY(wholeInView(area, backToMain));

    // Escape goes back, and the name box comes into view again with the focus.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QTest::keyClick(backToMain, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), name);
    QVERIFY(wholeInView(area, name));
    QVERIFY(proceed->isVisible());
}

int main(int argc, char *argv[])
{
    // Qt's offscreen screen has no taskbar: its free area is all of it.
    useVirtualScreen(testScreenSize(QSize(1366, 696)));
    QApplication app(argc, argv);
    tst_SmallScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
