// The keys every desktop program has, beside the access keys of the menus and buttons:
// Ctrl+Q leaves as File > Exit does, Escape on the result page goes back as "&Back" does,
// Ctrl+Tab and Ctrl+Page Down (with Shift, or Page Up, backwards) switch the result tabs.

#include "common/clickablelabel.h"
#include "common/windows.h"
#include "exit/frmexit.h"
#include "main/frmmain.h"
#include "main/program.h"
#include "main/traitsbox.h"
#include "support/exitscreen.h"
#include "support/fakedesktop.h"
#include "support/widgetnamed.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Where the window stands before and after a key.
enum class Place {
    InputPage,
    SunSignTab,
    DeityTab,
    ExitScreen, // the main window closed, the exit screen in its place
};

} // namespace

Q_DECLARE_METATYPE(Place)

class tst_Keys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyLeadsWhereEveryDesktopProgramGoes_data();
    void keyLeadsWhereEveryDesktopProgramGoes();
    void focusLandsWhereTheEyeDoes_data();
    void focusLandsWhereTheEyeDoes();
    void accessKeysOfEachPageAreAllDifferent_data();
    void accessKeysOfEachPageAreAllDifferent();
    void accessKeysStepThroughTheDeities();
    void escapeOnAnOpenMenuClosesOnlyTheMenu();
    void escapeOnAnOpenListClosesOnlyTheList();
    void tabKeysInATraitsBoxLeaveItsTextAlone();

private:
    void goTo(Place place, bool cusp = false);
    Place place() const;

    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program; // closing the window leads to the exit screen
    QPointer<frmMain> window;
};

void tst_Keys::initTestCase()
{
    // The exit screen, not the last closed window, ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_Keys::init()
{
    desktop = std::make_unique<FakeDesktop>();
    program = std::make_unique<Program>(*desktop);
    window = new frmMain(*desktop);
    program->setMainWindow(window);
    centreOnScreen(window);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_Keys::cleanup()
{
    delete window;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmExit *>(top))
            delete top;
    }
    program.reset();
    desktop.reset();
}

// 1 September 1990, Virgo: three deities, so the deity tab has a cursor to reset. Or, cusp,
// 22 July 1990: the Sun entered Leo that day, and the sun-sign page's note has its links.
void tst_Keys::goTo(Place where, bool cusp)
{
    widgetNamed<QLineEdit>(&*window, u"txtName"_s)->setText(u"Livia"_s);
    widgetNamed<QComboBox>(&*window, u"cboDate"_s)->setCurrentIndex(cusp ? 21 : 0);
    widgetNamed<QComboBox>(&*window, u"cboMonth"_s)->setCurrentIndex(cusp ? 6 : 8);
    widgetNamed<QComboBox>(&*window, u"cboYear"_s)->setCurrentIndex(90);
    if (where == Place::InputPage)
        return;
    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdProceed"_s), Qt::LeftButton);
    if (where == Place::DeityTab) {
        auto *tabs = window->findChild<QTabBar *>(u"TS"_s);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        if (!cusp) // Cancer has one deity
            QTest::mouseClick(window->findChild<QPushButton *>(u"cmdNext"_s), Qt::LeftButton);
    }
}

Place tst_Keys::place() const
{
    if (!window || !window->isVisible())
        return Place::ExitScreen;
    if (liesAbove(window->findChild<QWidget *>(u"Frame1"_s),
                  window->findChild<QWidget *>(u"Frame2"_s)))
        return Place::InputPage;
    const bool sunSign = liesAbove(window->findChild<QWidget *>(u"fraSunSign"_s),
                                   window->findChild<QWidget *>(u"fraRoman"_s));
    const int tab = window->findChild<QTabBar *>(u"TS"_s)->currentIndex();
    // The tab selected and the frame in front always agree.
    if (sunSign != (tab == 0))
        return Place::ExitScreen;
    return sunSign ? Place::SunSignTab : Place::DeityTab;
}

void tst_Keys::keyLeadsWhereEveryDesktopProgramGoes_data()
{
    QTest::addColumn<Place>("from");
    QTest::addColumn<QString>(
        "focus"); // the control holding the keyboard; empty: as the page leaves it
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Place>("to");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const QString asLeft;

    QTest::newRow("input page, Ctrl+Q: exit screen")
        << Place::InputPage << asLeft << int(Qt::Key_Q) << ctrl << Place::ExitScreen;
    QTest::newRow("input page, in a list, Ctrl+Q: exit screen")
        << Place::InputPage << u"cboYear"_s << int(Qt::Key_Q) << ctrl << Place::ExitScreen;
    QTest::newRow("sun-sign tab, Ctrl+Q: exit screen")
        << Place::SunSignTab << asLeft << int(Qt::Key_Q) << ctrl << Place::ExitScreen;
    QTest::newRow("deity tab, on Next, Ctrl+Q: exit screen")
        << Place::DeityTab << u"cmdNext"_s << int(Qt::Key_Q) << ctrl << Place::ExitScreen;
    QTest::newRow("sun-sign tab, in a traits box, Ctrl+Q: exit screen")
        << Place::SunSignTab << u"txtTraits_1"_s << int(Qt::Key_Q) << ctrl << Place::ExitScreen;

    QTest::newRow("input page, in the name, Escape: nothing")
        << Place::InputPage << u"txtName"_s << int(Qt::Key_Escape) << none << Place::InputPage;
    QTest::newRow("input page, on the button, Escape: nothing")
        << Place::InputPage << u"cmdProceed"_s << int(Qt::Key_Escape) << none << Place::InputPage;
    QTest::newRow("sun-sign tab, Escape: input page")
        << Place::SunSignTab << asLeft << int(Qt::Key_Escape) << none << Place::InputPage;
    QTest::newRow("deity tab, on Next, Escape: input page")
        << Place::DeityTab << u"cmdNext"_s << int(Qt::Key_Escape) << none << Place::InputPage;
    QTest::newRow("sun-sign tab, in a traits box, Escape: input page")
        << Place::SunSignTab << u"txtTraits_0"_s << int(Qt::Key_Escape) << none << Place::InputPage;
    QTest::newRow("sun-sign tab, on the tabs, Escape: input page")
        << Place::SunSignTab << u"TS"_s << int(Qt::Key_Escape) << none << Place::InputPage;
    QTest::newRow("deity tab, on the forum link, Escape: input page")
        << Place::DeityTab << u"Label14"_s << int(Qt::Key_Escape) << none << Place::InputPage;

    QTest::newRow("input page, Ctrl+Tab: nothing")
        << Place::InputPage << u"txtName"_s << int(Qt::Key_Tab) << ctrl << Place::InputPage;
    QTest::newRow("input page, Ctrl+Page Down: nothing")
        << Place::InputPage << u"cboDate"_s << int(Qt::Key_PageDown) << ctrl << Place::InputPage;
    QTest::newRow("sun-sign tab, Ctrl+Tab: deity tab")
        << Place::SunSignTab << asLeft << int(Qt::Key_Tab) << ctrl << Place::DeityTab;
    QTest::newRow("deity tab, Ctrl+Tab: round to the sun-sign tab")
        << Place::DeityTab << asLeft << int(Qt::Key_Tab) << ctrl << Place::SunSignTab;
    QTest::newRow("sun-sign tab, in a traits box, Ctrl+Tab: deity tab")
        << Place::SunSignTab << u"txtTraits_0"_s << int(Qt::Key_Tab) << ctrl << Place::DeityTab;
    QTest::newRow("sun-sign tab, on the tabs, Ctrl+Tab: deity tab")
        << Place::SunSignTab << u"TS"_s << int(Qt::Key_Tab) << ctrl << Place::DeityTab;
    QTest::newRow("deity tab, on Back, Ctrl+Tab: sun-sign tab")
        << Place::DeityTab << u"cmdBack"_s << int(Qt::Key_Tab) << ctrl << Place::SunSignTab;
    // X11 reports Shift+Tab as Backtab; other systems keep Tab.
    QTest::newRow("sun-sign tab, Ctrl+Shift+Backtab: round to the deity tab")
        << Place::SunSignTab << asLeft << int(Qt::Key_Backtab) << ctrlShift << Place::DeityTab;
    QTest::newRow("deity tab, Ctrl+Shift+Backtab: sun-sign tab")
        << Place::DeityTab << asLeft << int(Qt::Key_Backtab) << ctrlShift << Place::SunSignTab;
    QTest::newRow("deity tab, Ctrl+Shift+Tab: sun-sign tab")
        << Place::DeityTab << asLeft << int(Qt::Key_Tab) << ctrlShift << Place::SunSignTab;
    QTest::newRow("sun-sign tab, in a traits box, Ctrl+Shift+Backtab: deity tab")
        << Place::SunSignTab << u"txtTraits_1"_s << int(Qt::Key_Backtab) << ctrlShift
        << Place::DeityTab;
    QTest::newRow("sun-sign tab, Ctrl+Page Down: deity tab")
        << Place::SunSignTab << asLeft << int(Qt::Key_PageDown) << ctrl << Place::DeityTab;
    QTest::newRow("deity tab, Ctrl+Page Down: round to the sun-sign tab")
        << Place::DeityTab << asLeft << int(Qt::Key_PageDown) << ctrl << Place::SunSignTab;
    QTest::newRow("sun-sign tab, in a traits box, Ctrl+Page Down: deity tab")
        << Place::SunSignTab << u"txtTraits_0"_s << int(Qt::Key_PageDown) << ctrl
        << Place::DeityTab;
    QTest::newRow("sun-sign tab, Ctrl+Page Up: round to the deity tab")
        << Place::SunSignTab << asLeft << int(Qt::Key_PageUp) << ctrl << Place::DeityTab;
    QTest::newRow("deity tab, Ctrl+Page Up: sun-sign tab")
        << Place::DeityTab << asLeft << int(Qt::Key_PageUp) << ctrl << Place::SunSignTab;
}

void tst_Keys::keyLeadsWhereEveryDesktopProgramGoes()
{
    QFETCH(Place, from);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Place, to);

    goTo(from);
    QCOMPARE(place(), from);
    if (!focus.isEmpty()) {
        auto *holder = window->findChild<QWidget *>(focus);
        QVERIFY2(holder, qPrintable(focus));
        holder->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), holder);
    }
    const std::int16_t cursor = window->currentReading().DeityCursor;
    const qsizetype deities = window->currentReading().DeityList.size();
    const QString name = widgetNamed<QLineEdit>(&*window, u"txtName"_s)->text();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);

    QTRY_COMPARE(place(), to);
    QVERIFY2(desktop->messages.isEmpty(), qPrintable(desktop->messageTexts().join(u" | "_s)));
    switch (to) {
    case Place::ExitScreen: QVERIFY(visibleExitScreen()); break;
    case Place::InputPage:
        // As "&Back" leaves it: the deity list emptied, the name kept and in focus.
        QCOMPARE(window->currentReading().DeityList.size(), from == Place::InputPage ? deities : 0);
        QCOMPARE(window->currentReading().DeityCursor, from == Place::InputPage ? cursor : 0);
        QCOMPARE(widgetNamed<QLineEdit>(&*window, u"txtName"_s)->text(), name);
        if (from != Place::InputPage)
            QCOMPARE(QApplication::focusWidget(), widgetNamed<QLineEdit>(&*window, u"txtName"_s));
        QVERIFY(!visibleExitScreen());
        break;
    case Place::SunSignTab:
    case Place::DeityTab: {
        // Switching tabs changes nothing else: the same deity, and the keyboard on a control
        // that is on show.
        QCOMPARE(window->currentReading().DeityCursor, cursor);
        QCOMPARE(window->currentReading().DeityList.size(), deities);
        QWidget *holder = QApplication::focusWidget();
        QVERIFY(holder);
        QVERIFY2(holder->isVisible() && holder->window() == window,
                 qPrintable(holder->objectName()));
        QVERIFY(!visibleExitScreen());
        break;
    }
    }
}

// The keyboard goes where the eye goes: each way of bringing a page forward puts it on the first
// control of that page in reading order (the name box; the tab row of the result page; the first
// control of a frame that comes forward while the keyboard was in the one going behind), and
// a switch that leaves the keyboard's control on show leaves it there.
void tst_Keys::focusLandsWhereTheEyeDoes_data()
{
    QTest::addColumn<Place>("from");
    QTest::addColumn<bool>("cusp");
    QTest::addColumn<QString>("focus"); // where the keyboard is first; empty: where it landed
    QTest::addColumn<QString>("how");   // a key, or a click on the other tab
    QTest::addColumn<Place>("to");
    QTest::addColumn<QString>("landed");

    QTest::newRow("the window opens")
        << Place::InputPage << false << QString() << QString() << Place::InputPage << u"txtName"_s;
    QTest::newRow("Return in the name box")
        << Place::InputPage << false << u"txtName"_s << u"Return"_s << Place::SunSignTab << u"TS"_s;
    QTest::newRow("Space on the reading button") << Place::InputPage << false << u"cmdProceed"_s
                                                 << u"Space"_s << Place::SunSignTab << u"TS"_s;
    QTest::newRow("Escape on the deity page") << Place::DeityTab << false << u"cmdNext"_s
                                              << u"Escape"_s << Place::InputPage << u"txtName"_s;
    QTest::newRow("Alt+B, the access key of Back")
        << Place::SunSignTab << false << u"txtTraits_0"_s << u"Alt+B"_s << Place::InputPage
        << u"txtName"_s;
    QTest::newRow("Ctrl+Tab on the tab row")
        << Place::SunSignTab << false << u"TS"_s << u"Ctrl+Tab"_s << Place::DeityTab << u"TS"_s;
    QTest::newRow("Right on the tab row")
        << Place::SunSignTab << false << u"TS"_s << u"Right"_s << Place::DeityTab << u"TS"_s;
    QTest::newRow("Ctrl+Tab in Positive Traits")
        << Place::SunSignTab << false << u"txtTraits_0"_s << u"Ctrl+Tab"_s << Place::DeityTab
        << u"cmdBack"_s;
    QTest::newRow("Ctrl+Page Down in Negative Traits")
        << Place::SunSignTab << false << u"txtTraits_1"_s << u"Ctrl+PgDown"_s << Place::DeityTab
        << u"cmdBack"_s;
    QTest::newRow("Ctrl+Shift+Tab on Next")
        << Place::DeityTab << false << u"cmdNext"_s << u"Ctrl+Shift+Tab"_s << Place::SunSignTab
        << u"txtTraits_0"_s;
    QTest::newRow("Ctrl+Page Up on Back, the note's links on show")
        << Place::DeityTab << true << u"cmdBack"_s << u"Ctrl+PgUp"_s << Place::SunSignTab
        << u"lblOtherSign"_s;
    QTest::newRow("Ctrl+Tab on the Back below the pages")
        << Place::SunSignTab << false << u"cmdBackToMain"_s << u"Ctrl+Tab"_s << Place::DeityTab
        << u"cmdBackToMain"_s;
    QTest::newRow("Ctrl+Tab on the forum link") << Place::SunSignTab << false << u"Label14"_s
                                                << u"Ctrl+Tab"_s << Place::DeityTab << u"Label14"_s;
    QTest::newRow("a click on the other tab, the keyboard in a traits box")
        << Place::SunSignTab << false << u"txtTraits_1"_s << u"click"_s << Place::DeityTab
        << u"TS"_s;
    QTest::newRow("a click on the other tab, the keyboard on Next")
        << Place::DeityTab << false << u"cmdNext"_s << u"click"_s << Place::SunSignTab << u"TS"_s;
}

void tst_Keys::focusLandsWhereTheEyeDoes()
{
    QFETCH(Place, from);
    QFETCH(bool, cusp);
    QFETCH(QString, focus);
    QFETCH(QString, how);
    QFETCH(Place, to);
    QFETCH(QString, landed);

    goTo(from, cusp);
    QCOMPARE(place(), from);
    if (!focus.isEmpty())
        widgetNamed<QWidget>(&*window, focus)->setFocus(Qt::TabFocusReason);
    QWidget *holder = QApplication::focusWidget();
    QVERIFY(holder);
    const std::pair<QString, std::pair<int, Qt::KeyboardModifiers>> keys[] = {
        {u"Return"_s, {Qt::Key_Return, Qt::NoModifier}},
        {u"Space"_s, {Qt::Key_Space, Qt::NoModifier}},
        {u"Escape"_s, {Qt::Key_Escape, Qt::NoModifier}},
        {u"Alt+B"_s, {Qt::Key_B, Qt::AltModifier}},
        {u"Right"_s, {Qt::Key_Right, Qt::NoModifier}},
        {u"Ctrl+Tab"_s, {Qt::Key_Tab, Qt::ControlModifier}},
        {u"Ctrl+PgDown"_s, {Qt::Key_PageDown, Qt::ControlModifier}},
        {u"Ctrl+PgUp"_s, {Qt::Key_PageUp, Qt::ControlModifier}},
        {u"Ctrl+Shift+Tab"_s, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}}};
    for (const auto &[name, key] : keys) {
        if (name == how)
            QTest::keyClick(holder, Qt::Key(key.first), key.second);
    }
    if (how == u"click") {
        auto *tabs = widgetNamed<QTabBar>(&*window, u"TS"_s);
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(1 - tabs->currentIndex()).center());
    }
    QTRY_COMPARE(place(), to);
    QVERIFY2(desktop->messages.isEmpty(), qPrintable(desktop->messageTexts().join(u" | "_s)));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), landed);
    QVERIFY(QApplication::focusWidget()->isVisible());
}

// Every access key of a page, the menu bar's and the page's buttons', opens or presses one thing.
void tst_Keys::accessKeysOfEachPageAreAllDifferent_data()
{
    QTest::addColumn<Place>("page");
    QTest::newRow("input page") << Place::InputPage;
    QTest::newRow("sun-sign page") << Place::SunSignTab;
    QTest::newRow("deity page") << Place::DeityTab;
}

void tst_Keys::accessKeysOfEachPageAreAllDifferent()
{
    QFETCH(Place, page);
    goTo(page);
    QStringList captions;
    for (const QAction *entry : window->menuBar()->actions()) {
        if (entry->isVisible())
            captions.append(entry->text());
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisible())
            captions.append(button->text());
    }
    QStringList keys;
    for (const QString &caption : std::as_const(captions)) {
        const qsizetype at = caption.indexOf(u'&');
        if (at >= 0 && at + 1 < caption.size())
            keys.append(caption.at(at + 1).toUpper());
    }
    QStringList distinct = keys;
    distinct.removeDuplicates();
    QCOMPARE(keys, distinct);
    if (page == Place::DeityTab) {
        // Back and Next among them: the deity page's buttons each have theirs.
        QCOMPARE(widgetNamed<QPushButton>(&*window, u"cmdBack"_s)->text().remove(u'&'), u"Back"_s);
        QCOMPARE(widgetNamed<QPushButton>(&*window, u"cmdNext"_s)->text().remove(u'&'), u"Next"_s);
        QVERIFY(widgetNamed<QPushButton>(&*window, u"cmdBack"_s)->text().contains(u'&'));
        QVERIFY(widgetNamed<QPushButton>(&*window, u"cmdNext"_s)->text().contains(u'&'));
    }
}

// Alt+N and Alt+A on the deity page press Next and Back, wherever the keyboard is there.
void tst_Keys::accessKeysStepThroughTheDeities()
{
    goTo(Place::DeityTab); // on Virgo's second deity
    QCOMPARE(int(window->currentReading().DeityCursor), 1);
    widgetNamed<QTabBar>(&*window, u"TS"_s)->setFocus(Qt::TabFocusReason);
    // A button pressed by its access key shows itself pressed a moment first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(int(window->currentReading().DeityCursor), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(int(window->currentReading().DeityCursor), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(int(window->currentReading().DeityCursor), 0);
    QVERIFY(desktop->messages.isEmpty());
    QCOMPARE(place(), Place::DeityTab);
    // On the sun-sign page they press nothing that lies behind it.
    widgetNamed<QTabBar>(&*window, u"TS"_s)->setCurrentIndex(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // Not even pressed, as a button pressed by its key would show itself at once.
    QVERIFY(!widgetNamed<QPushButton>(&*window, u"cmdNext"_s)->isDown());
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    QCOMPARE(place(), Place::SunSignTab);
}

// The Help menu dropped down over the result page takes its Escape first.
void tst_Keys::escapeOnAnOpenMenuClosesOnlyTheMenu()
{
    goTo(Place::DeityTab);
    auto *help = window->findChild<QMenu *>(u"mnuHelp"_s);
    window->menuBar()->setActiveAction(help->menuAction());
    QTRY_VERIFY(help->isVisible());
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    QCOMPARE(place(), Place::DeityTab);
    QCOMPARE(window->currentReading().DeityCursor, 1);
}

// An open date list takes its Escape, and the input page stays as it was.
void tst_Keys::escapeOnAnOpenListClosesOnlyTheList()
{
    auto *month = window->findChild<QComboBox *>(u"cboMonth"_s);
    month->setCurrentIndex(4);
    month->setFocus(Qt::TabFocusReason);
    month->showPopup();
    QTRY_VERIFY(month->view()->isVisible());
    QTest::keyClick(month->view(), Qt::Key_Down);
    QTest::keyClick(month->view(), Qt::Key_Escape);
    QTRY_VERIFY(!month->view()->isVisible());
    QCOMPARE(month->currentIndex(), 4);
    QCOMPARE(place(), Place::InputPage);
    QVERIFY(window->isVisible());
}

// Ctrl+Tab in a traits box switches the tab; it types no tab into the text and leaves the
// cursor and selection where they were.
void tst_Keys::tabKeysInATraitsBoxLeaveItsTextAlone()
{
    goTo(Place::SunSignTab);
    auto *box = window->findChild<TraitsBox *>(u"txtTraits_0"_s);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    const QString text = box->toPlainText();
    const QString selected = box->textCursor().selectedText();
    QVERIFY(!selected.isEmpty());

    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(place(), Place::DeityTab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(place(), Place::SunSignTab);
    QCOMPARE(box->toPlainText(), text);
    QCOMPARE(box->textCursor().selectedText(), selected);
}

QTEST_MAIN(tst_Keys)
#include "tst_keys.moc"
