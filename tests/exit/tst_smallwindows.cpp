// The exit screen and the About box on a screen too small for them: a virtual screen of
// ORVANTA_TEST_SCREEN device pixels at the scale factor of QT_SCALE_FACTOR, 640 x 480 at 3 and
// 800 x 600 at 2 (CMakeLists.txt). Each window with its frame fits the screen; its controls, unchanged, scroll inside; Tab brings each into view.

#include "about/frmabout.h"
#include "common/twips.h"
#include "exit/frmexit.h"
#include "support/fakedesktop.h"
#include "support/virtualscreen.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// True when the widget shows inside the scroll area's viewport: the whole of it, or where it is
// wider or taller than the viewport, as much of it as the viewport holds.
bool inView(const QScrollArea *area, const QWidget *widget)
{
    const QRect rect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    const QRect viewport = area->viewport()->rect();
    const QRect shown = viewport.intersected(rect);
    return shown.width() == std::min(rect.width(), viewport.width())
        && shown.height() == std::min(rect.height(), viewport.height());
}

std::unique_ptr<QWidget> makeWindow(Desktop &desktop, const QString &which)
{
    if (which == u"frmExit")
        return std::make_unique<frmExit>(desktop);
    return std::make_unique<frmAbout>(desktop);
}

QString describe(const QRect &r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class tst_SmallWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFitsTheScreenAndKeepsItsLayout_data();
    void windowFitsTheScreenAndKeepsItsLayout();
    void tabBringsEachControlIntoView_data();
    void tabBringsEachControlIntoView();

private:
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<QWidget> window;
};

void tst_SmallWindows::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void tst_SmallWindows::init()
{
    desktop = std::make_unique<FakeDesktop>();
}

void tst_SmallWindows::cleanup()
{
    window.reset();
    desktop.reset();
}

void tst_SmallWindows::windowFitsTheScreenAndKeepsItsLayout_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QString>("control"); // one control, with its container and its place there
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");

    QTest::newRow("exit screen, the send button")
        << u"frmExit"_s << twipsSize(11115, 4725) << u"cmdSubmit"_s << u"Frame2"_s
        << twipsRect(1920, 1080, 3375, 285);
    QTest::newRow("exit screen, the form") << u"frmExit"_s << twipsSize(11115, 4725) << u"Frame2"_s
                                           << u"client"_s << twipsRect(120, 3240, 7065, 1455);
    QTest::newRow("About box, OK") << u"frmAbout"_s << twipsSize(6195, 3720) << u"cmdOK"_s
                                   << u"client"_s << twipsRect(5070, 3000, 1065, 362);
}

void tst_SmallWindows::windowFitsTheScreenAndKeepsItsLayout()
{
    QFETCH(QString, which);
    QFETCH(QSize, natural);
    QFETCH(QString, control);
    QFETCH(QString, container);
    QFETCH(QRect, place);

    window = makeWindow(*desktop, which);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const QRect available = window->screen()->availableGeometry();
    // At its own size the window would not fit here: that is what this test is about.
    QVERIFY2(natural.height() > available.height() || natural.width() > available.width(),
             qPrintable(describe(available)));
    // The window with its frame is on the screen.
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(describe(window->frameGeometry()) + u" on "_s + describe(available)));
    QCOMPARE(window->minimumSize(), window->maximumSize());

    auto *area = window->findChild<QScrollArea *>(u"clientScroller"_s);
    QVERIFY(area);
    QCOMPARE(area->geometry(), window->rect());
    QWidget *client = area->widget();
    QVERIFY(client);
    QCOMPARE(client->objectName(), u"client"_s);
    QCOMPARE(client->size(), natural);
    auto *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), place);
    QVERIFY(widget->isVisibleTo(window.get()));
    // It scrolls the way it is too large.
    const QSize view = area->viewport()->size();
    QCOMPARE(area->verticalScrollBar()->isVisible(), natural.height() > view.height());
    QCOMPARE(area->horizontalScrollBar()->isVisible(), natural.width() > view.width());
    QVERIFY(area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0);

    // A look by eye, under the name of the window and the screen.
    if (const QByteArray folder = qgetenv("ORVANTA_RENDER_DIR"); !folder.isEmpty()) {
        const QString name = u"%1/%2-%3-x%4.png"_s.arg(QString::fromLocal8Bit(folder), which,
                                                       qEnvironmentVariable("ORVANTA_TEST_SCREEN"),
                                                       qEnvironmentVariable("QT_SCALE_FACTOR"));
        QVERIFY(window->grab().save(name));
    }
}

void tst_SmallWindows::tabBringsEachControlIntoView_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QStringList>("stops"); // the Tab ring from its first stop

    QTest::newRow("exit screen") << u"frmExit"_s
                                 << QStringList{
                                        u"txtName"_s,        u"txtEmail"_s,    u"txtFriendName"_s,
                                        u"txtFriendEmail"_s, u"cmdSubmit"_s,   u"Check1"_s,
                                        u"cmdClose"_s,       u"lblGoToHome"_s, u"txtName"_s};
    QTest::newRow("About box") << u"frmAbout"_s
                               << QStringList{u"cmdOK"_s,           u"lblHomePage"_s,
                                              u"lblCoBrand"_s,      u"lblProgramLicence"_s,
                                              u"lblWorksLicence"_s, u"cmdOK"_s};
}

void tst_SmallWindows::tabBringsEachControlIntoView()
{
    QFETCH(QString, which);
    QFETCH(QStringList, stops);

    window = makeWindow(*desktop, which);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *area = window->findChild<QScrollArea *>(u"clientScroller"_s);
    QVERIFY(area);

    auto *first = window->findChild<QWidget *>(stops.first());
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QVERIFY2(inView(area, first), qPrintable(stops.first()));
    for (qsizetype i = 1; i < stops.size(); ++i) {
        // Scrolled away first, so that the Tab has to bring it back.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum()
                                            - i % 2 * area->verticalScrollBar()->maximum());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), stops.at(i));
        QVERIFY2(inView(area, focus), qPrintable(stops.at(i)));
    }
}

int main(int argc, char *argv[])
{
    useVirtualScreen(testScreenSize(QSize(640, 480)));
    QApplication app(argc, argv);
    tst_SmallWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallwindows.moc"
