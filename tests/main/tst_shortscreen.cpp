// The main window on a real X server and window manager (underopenbox.sh starts an Xvfb and
// openbox of the test's own) whose screen is shorter than the window but wide enough for it:
// 1366 x 768 at 150 % and 1280 x 720 at 125 %. The window manager gives the window its real
// frame, and rounds the window's size to the steps Qt asks of it at such scales. The window fits
// the screen with its content scrolling up and down only: no bar along its foot, every text
// within reach, and switching tabs leaves the view where it was unless the keyboard's control
// would be out of sight.

#include "main/frmmain.h"
#include "main/program.h"
#include "support/fakedesktop.h"
#include "support/widgetnamed.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The window's size as the X server has it, in the window's own pixels: what the window manager
// made of the size asked for.
QSize serverSize(const QWidget *window)
{
    QProcess info;
    info.start(u"xwininfo"_s, {u"-id"_s, QString::number(window->winId())});
    if (!info.waitForFinished(5000))
        return {};
    QSize size;
    for (const QString &line : QString::fromLocal8Bit(info.readAllStandardOutput()).split(u'\n')) {
        const QString field = line.trimmed();
        if (field.startsWith(u"Width:"))
            size.setWidth(field.mid(6).trimmed().toInt());
        else if (field.startsWith(u"Height:"))
            size.setHeight(field.mid(7).trimmed().toInt());
    }
    const qreal ratio = window->devicePixelRatioF();
    return QSize(qRound(size.width() / ratio), qRound(size.height() / ratio));
}

bool wholeInView(const QScrollArea *area, const QWidget *widget)
{
    const QRect inViewport(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return area->viewport()->rect().contains(inViewport);
}

} // namespace

class tst_ShortScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onlyTheHeightScrolls();
    void everyTextCanBeScrolledIntoView();
    void switchingTabsKeepsTheView_data();
    void switchingTabsKeepsTheView();

private:
    QScrollArea *area() const { return window->findChild<QScrollArea *>(u"clientScroller"_s); }
    void read();

    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
    frmMain *window = nullptr;
};

void tst_ShortScreen::init()
{
    QVERIFY2(QGuiApplication::platformName() == u"xcb", "run under underopenbox.sh");
    // Started as the program starts: the main window made, placed and shown by the Program.
    desktop = std::make_unique<FakeDesktop>();
    program = std::make_unique<Program>(*desktop, StartUpOptions{false});
    QCOMPARE(program->startUp(), StartUpResult::Running);
    window = program->mainWindow();
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The window manager's own frame round it, the window fitted again by it, and the size the
    // window manager gave it (rounded to the steps Qt asks for at such scales) taken in.
    QTRY_VERIFY(!window->windowHandle()->frameMargins().isNull());
    QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QTRY_COMPARE(window->size(), serverSize(window));
}

void tst_ShortScreen::cleanup()
{
    window = nullptr;
    program.reset();
    desktop.reset();
}

void tst_ShortScreen::read()
{
    widgetNamed<QLineEdit>(window, u"txtName"_s)->setText(u"Livia"_s);
    widgetNamed<QComboBox>(window, u"cboMonth"_s)->setCurrentIndex(8);
    widgetNamed<QPushButton>(window, u"cmdProceed"_s)->click();
    QVERIFY(desktop->messages.isEmpty());
}

void tst_ShortScreen::onlyTheHeightScrolls()
{
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(u"frame %1,%2 %3 x %4"_s.arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())));
    QScrollArea *scroller = area();
    QVERIFY2(scroller, "the screen should be too short for the window");
    QWidget *client = scroller->widget();
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    QVERIFY2(
        scroller->viewport()->width() >= client->width(),
        qPrintable(
            u"viewport %1, client %2"_s.arg(scroller->viewport()->width()).arg(client->width())));
}

// The bottom banner and the name box at the two ends, and every label between: each wholly in
// view at some place of the scroll bar.
void tst_ShortScreen::everyTextCanBeScrolledIntoView()
{
    read();
    QScrollArea *scroller = area();
    QVERIFY(scroller);
    QScrollBar *bar = scroller->verticalScrollBar();
    const QList<QLabel *> labels = scroller->widget()->findChildren<QLabel *>();
    QVERIFY(labels.size() > 20);
    for (QLabel *label : labels) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const int top = label->mapTo(scroller->widget(), QPoint(0, 0)).y();
        bar->setValue(top);
        if (!wholeInView(scroller, label))
            bar->setValue(top + label->height() - scroller->viewport()->height());
        QVERIFY2(wholeInView(scroller, label), qPrintable(label->objectName()));
    }
    bar->setValue(bar->maximum());
    for (const QString &banner : {u"lblFullBrand"_s, u"lblCobrand"_s}) {
        auto *label = widgetNamed<QLabel>(window, banner);
        if (label->isVisibleTo(window))
            QVERIFY2(wholeInView(scroller, label), qPrintable(banner));
    }
}

void tst_ShortScreen::switchingTabsKeepsTheView_data()
{
    QTest::addColumn<QString>("focus"); // the control with the keyboard
    QTest::addColumn<QString>("how");   // a click on the other tab, or Ctrl+Tab

    QTest::newRow("a click, the keyboard on the tab row") << u"TS"_s << u"click"_s;
    QTest::newRow("a click, the keyboard in a traits box") << u"txtTraits_0"_s << u"click"_s;
    QTest::newRow("a click, the keyboard on Back") << u"cmdBackToMain"_s << u"click"_s;
    QTest::newRow("Ctrl+Tab on the tab row") << u"TS"_s << u"key"_s;
    QTest::newRow("Ctrl+Tab on Back") << u"cmdBackToMain"_s << u"key"_s;
}

// Scrolled part of the way down, as far as keeps the tab row in view, and there the other tab.
void tst_ShortScreen::switchingTabsKeepsTheView()
{
    QFETCH(QString, focus);
    QFETCH(QString, how);
    read();
    QScrollArea *scroller = area();
    QVERIFY(scroller);
    QScrollBar *bar = scroller->verticalScrollBar();
    auto *tabs = widgetNamed<QTabBar>(window, u"TS"_s);
    widgetNamed<QWidget>(window, focus)->setFocus(Qt::TabFocusReason);
    const int tabRow = tabs->mapTo(scroller->widget(), QPoint(0, 0)).y();
    bar->setValue(std::min(bar->maximum(), tabRow - 4));
    QVERIFY(bar->value() > 0);
    const int before = bar->value();
    for (int tab : {1, 0}) {
        if (how == u"click")
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), tab);
        QCOMPARE(bar->value(), before);
        QVERIFY(QApplication::focusWidget()->isVisible());
    }
}

QTEST_MAIN(tst_ShortScreen)
#include "tst_shortscreen.moc"
