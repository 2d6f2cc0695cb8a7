/*
 * Drives the reading program's main window through a FakeDesktop and checks it end to end: layout,
 * colours and fonts, menus, the Tab ring, date validation, both result pages for every sign and
 * deity, the Roman date, the sky's note on days the Sun changed sign, and the hour-of-birth
 * dialog. Each test gets a fresh window and desktop from init(), and cleanup() destroys the window
 * before the desktop it was built on. Most tests go through request() or readSign(), which type a
 * name, pick the three date lists by index and press cmdProceed, then read back labels, frames and
 * the desktop's recorded messages, opened URLs and settings.
 */
#include "catalogue/catalogue.h"
#include "catalogue/deitylist.h"
#include "catalogue/deityreason.h"
#include "catalogue/skynote.h"
#include "catalogue/skyondate.h"
#include "catalogue/sunsign.h"
#include "common/clickablelabel.h"
#include "common/twips.h"
#include "common/windows.h"
#include "links/modhelp.h"
#include "main/birthhourdialog.h"
#include "main/frmmain.h"
#include "main/modromanastrology.h"
#include "main/picturebox.h"
#include "main/traitsbox.h"
#include "program/version.h"
#include "reading/datevalidation.h"
#include "support/fakedesktop.h"
#include "support/stringview.h"
#include "support/textfits.h"
#include "support/valuerows.h"
#include "support/widgetnamed.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

namespace {

// Month names in list order, so index i of cboMonth can be checked against the table's entry i.
const QStringList months = toQStringList(MonthName);

// The words of a rich-text tooltip, without its markup.
QString plainText(const QString &html)
{
    // Parses the HTML and drops its tags, so a tooltip built with markup can be compared by its
    // words alone: "Born <i>Roman</i>" comes back as "Born Roman".
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

// A date inside each sign, by SignIndex: the 1st of the month after its start.
struct SignDate
{
    // Day of the month, 1 to 31, as request() takes it.
    int day;
    // Month, 1 to 12; request() subtracts one to get the cboMonth index.
    int month;
};
// Indexed by SignIndex, so entry 0 gives 1 April and entry 9 gives 1 January; readSign(5)
// therefore asks for 1 September 1990. Each date falls well inside its sign, away from the days
// the Sun changes sign, so no sky note appears.
const SignDate signDates[12] = {{1, 4},  {1, 5},  {1, 6},  {1, 7}, {1, 8}, {1, 9},
                                {1, 10}, {1, 11}, {1, 12}, {1, 1}, {1, 2}, {1, 3}};

// Flattens a menu or bar into the texts a user can see: hidden actions are skipped and each
// separator becomes "-", so the expected lists spell out where separators fall.
QStringList visibleTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (action->isVisible())
            texts.append(action->isSeparator() ? u"-"_s : action->text());
    }
    return texts;
}

} // namespace

// Each private slot is one Qt Test function and each _data slot fills its table; the `window`
// pointer and the named<T>() lookup by object name come from the private WindowUnderTest<frmMain>
// base. Helpers below put the window into a known state before each check.
class tst_MainWindow : public QObject, private WindowUnderTest<frmMain>
{
    Q_OBJECT

private slots:
    // Runs before every test function: a new desktop and window, so no reading, focus or dialog
    // carries over from the test before.
    void init();
    // Runs after every test function, even a failed one, and tears down in the reverse order of
    // init().
    void cleanup();

    // Fixed size, caption, frame colours and icon of the window as it opens.
    void windowHasItsFixedClientAreaAndCaption();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    // Object names of the form lblCaption_N and lblResult_N stand in for control arrays; this
    // checks which indices exist.
    void controlArraysAreAddressedByTheirIndices();
    void labelsHaveTheirKindsColoursAndFonts();
    void menuBarShowsFileHelpAndDonateOnly();
    void windowOpensOnTheInputPageWithFocusInTheName();
    void dateListsAreFilledInOrderWithTheFirstEntrySelected();
    // The Tab and Shift+Tab order of each page, driven row by row from its data table.
    void tabRingRunsInReadingOrder_data();
    void tabRingRunsInReadingOrder();
    void returnAsksForTheReading_data();
    void returnAsksForTheReading();
    void returnOnAnOpenListOnlyPicks();

    // The name and date checks that run before any reading is made.
    void requestValidatesBeforeReading_data();
    void requestValidatesBeforeReading();
    void nameMessageGivesTheNameBoxTheFocus();
    void hiddenCalculateItemRunsTheSameRequest();

    // Every sign's reading, field by field, against the catalogue tables.
    void readingFillsBothPagesForEverySign_data();
    void readingFillsBothPagesForEverySign();
    void windowShowsEveryFieldOfAPageInItsPlace();
    void oneLineValuesAreNeitherClippedNorOverlapping_data();
    void oneLineValuesAreNeitherClippedNorOverlapping();
    void readingOpensOnTheSunSignTabEvenAfterTheDeityTab();
    void romanDateAndFestivalFollowTheBirthDate_data();
    void romanDateAndFestivalFollowTheBirthDate();
    void romanDateFitsItsStripOnEveryDayOfTheYear();
    void romanDateBelongsToTheSunSignTab();

    // Stepping a sign's deity list with Next and Back, its ends, and a cursor outside the list.
    void nextAndBackStepThroughTheDeities_data();
    void nextAndBackStepThroughTheDeities();
    void deityPageDependsOnlyOnSignAndDeity_data();
    void deityPageDependsOnlyOnSignAndDeity();
    void deityPageIgnoresACursorOutsideTheList();
    void backToMainResetsTheDeityListAndCursor();
    void requestWhileResultsShowKeepsTheDeityOnShow();
    void tabsSwitchFramesAndKeepBothPages();
    void sameDeityShowsTheSameFieldsWhicheverSignListsIt();
    void deityPageSaysWhyItsDeityWatchesOverTheSign_data();
    void deityPageSaysWhyItsDeityWatchesOverTheSign();
    void reasonIsOnScreenWithTheDeityFrameOnly();
    void everyReasonFitsTwoLinesBesideBack_data();
    void everyReasonFitsTwoLinesBesideBack();

    // Menu entries and clickable labels that open web pages through the desktop.
    void linksOpenExactlyTheirPages_data();
    void linksOpenExactlyTheirPages();
    void donateBarEntryIsACommandWithoutAMenu();

    // Days on which the Sun changed sign, the note that says so, its links, and the hour-of-birth
    // dialog.
    void cuspDateShowsWhatTheSkyDid_data();
    void cuspDateShowsWhatTheSkyDid();
    void otherDatesShowNoNote_data();
    void otherDatesShowNoNote();
    void skyLinkGivesTheOtherSignsWholeReading_data();
    void skyLinkGivesTheOtherSignsWholeReading();
    void skyLinkStartsTheOtherSignAtItsFirstDeity();
    void skyLinkJoinsTheTabRingOnlyWhileShown();
    void skyNoteFitsBesideTheSign_data();
    void skyNoteFitsBesideTheSign();
    void hourOfBirthByKeyboardShowsTheSignOfThatMoment_data();
    void hourOfBirthByKeyboardShowsTheSignOfThatMoment();
    void tooCloseToCallKeepsBothReadingsOneLinkAway();
    void cancelledHourOfBirthChangesNothing();
    void theHourDialogOffersTheLastAnswerWithinAReading();
    void newReadingForgetsTheHourOfBirth_data();
    void newReadingForgetsTheHourOfBirth();

    // When the window decodes its pictures, and how the input page's picture is drawn.
    void firstReadingDecodesOnlyThePicturesItShows();
    void inputPictureIsShownPixelForPixel();

private:
    // Enters a request the way a user would and presses the reading button; day, month and year
    // are calendar numbers, not list indices.
    void request(const QString &name, int day, int month, int year);
    // Reads sign number `sign` on its entry in signDates in 1990 and verifies the window shows
    // that sign with no message box.
    void readSign(int sign);
    // Activates lblOtherSign by "click", "Return", "Space" or, for any other text, keypad Enter.
    void followSkyLink(const QString &how);
    // Opens the hour of birth's dialog from its link by Tab and Return, and answers it by
    // keyboard alone: the time typed over the time box, Tab, the place typed over the place
    // box, Return; Escape when time is empty. False when the dialog did not come up.
    bool answerBirthHour(const QString &time, const QString &place);

    // Created in init() and handed to the window by reference; it records message boxes, opened
    // URLs and settings for the tests to read back.
    std::unique_ptr<FakeDesktop> desktop;
    // The name of the sign the window reads; empty before a reading.
    QString shownSign() const
    {
        // CurrentSign stays empty until a reading succeeds, so a failed request reads as an empty
        // name here.
        const std::optional<SignIndex> sign = window->currentReading().CurrentSign;
        // Maps the sign index through SignName, e.g. index 4 gives "Leo", in the catalogue's own
        // capitalisation rather than the label's upper case.
        return sign ? toQString(SignName[*sign]) : QString();
    }
};

// A new FakeDesktop each time, so messages and opened URLs start empty and counts such as
// openedUrls.size() begin at zero.
void tst_MainWindow::init()
{
    desktop = std::make_unique<FakeDesktop>();
    // The window keeps a reference to *desktop, which is why cleanup() resets the window first.
    window = std::make_unique<frmMain>(*desktop);
    // Centred so the whole window and its popups lie on screen, where mouse clicks at widget
    // coordinates land.
    centreOnScreen(window.get());
    window->show();
    // Key clicks and focus only reach an active window; without this wait, focus checks such as
    // QApplication::focusWidget() could still return null.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Fails the test if it left a visible BirthHourDialog, because a modal dialog left open would
// swallow the next test's input.
void tst_MainWindow::cleanup()
{
    // No dialog of a failed test is left open.
    const QWidgetList left = QApplication::topLevelWidgets();
    // Looks only at visible dialogs: a hidden one left as a top-level widget does not block the
    // next test.
    QVERIFY(std::none_of(left.cbegin(), left.cend(), [](const QWidget *w) {
        return qobject_cast<const BirthHourDialog *>(w) && w->isVisible();
    }));
    // Window first: it holds a reference to the desktop, which must outlive it.
    window.reset();
    desktop.reset();
}

void tst_MainWindow::request(const QString &name, int day, int month, int year)
{
    // Cleared first, so a name from an earlier request cannot stay and turn an empty-name case
    // into a reading.
    named<QLineEdit>(u"txtName"_s)->clear();
    // An empty name types nothing, leaving the box empty for the "Please Enter Your Name" path.
    if (!name.isEmpty())
        QTest::keyClicks(named<QLineEdit>(u"txtName"_s), name);
    // The lists hold 1 to 31, January to December and 1900 to 2050 in order, so the index is the
    // value minus its first entry: 22 July 1990 becomes indices 21, 6 and 90.
    named<QComboBox>(u"cboDate"_s)->setCurrentIndex(day - 1);
    named<QComboBox>(u"cboMonth"_s)->setCurrentIndex(month - 1);
    named<QComboBox>(u"cboYear"_s)->setCurrentIndex(year - 1900);
    // A real mouse click on the button, going through the same signal as a user's press.
    QTest::mouseClick(named<QPushButton>(u"cmdProceed"_s), Qt::LeftButton);
}

void tst_MainWindow::readSign(int sign)
{
    // Always 1990 and the name "Livia"; only the day and month change with the sign.
    request(u"Livia"_s, signDates[sign].day, signDates[sign].month, 1990);
    // A message here would mean the signDates entry no longer gives a valid date.
    QVERIFY(desktop->messages.isEmpty());
    // The window's own record of the sign, checked before any label, so a failure points at the
    // reading rather than the display.
    QCOMPARE(window->currentReading().CurrentSign, SignIndex{sign});
}

void tst_MainWindow::windowHasItsFixedClientAreaAndCaption()
{
    // The caption is the program title constant, not a per-reading text.
    QCOMPARE(window->windowTitle(), QString(ProgramTitle));
    // The client area below the menu bar has a fixed pixel size the layout rectangles are measured
    // in.
    QCOMPARE(window->centralWidget()->size(), QSize(628, 483));
    // The central widget starts exactly at the bottom of the menu bar, with no gap or overlap.
    QCOMPARE(window->centralWidget()->y(), window->menuBar()->height());
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // With a fixed size the maximise button is dropped while minimise stays.
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The central area and both page frames carry fixed background colours; the two frames share
    // one colour so swapping them does not change the backdrop.
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(159, 94, 21));
    QCOMPARE(named<QGroupBox>(u"Frame1"_s)->palette().color(QPalette::Window), QColor(105, 70, 22));
    QCOMPARE(named<QFrame>(u"Frame2"_s)->palette().color(QPalette::Window), QColor(105, 70, 22));
    QVERIFY(!window->windowIcon().isNull());
}

// Each rectangle is x, y, width and height in twips, relative to the control's parent as
// QWidget::geometry() is; Frame1 and Frame2 share one rectangle because the two pages are stacked,
// and so do lblFullBrand and lblCobrand.
void tst_MainWindow::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Parent coordinates: the forum link sits at the top of the central area, beside the frames
    // that start 400 twips down.
    QTest::newRow("Label14") << u"Label14"_s << twipsRect(2175, 0, 5070, 405);
    QTest::newRow("Frame1") << u"Frame1"_s << twipsRect(0, 400, 9400, 6195);
    QTest::newRow("Frame2") << u"Frame2"_s << twipsRect(0, 400, 9400, 6195);
    QTest::newRow("Image1") << u"Image1"_s << twipsRect(480, 240, 4215, 5655);
    QTest::newRow("lblLabel(4)") << u"lblLabel_4"_s << twipsRect(5400, 1560, 3480, 1095);
    QTest::newRow("txtName") << u"txtName"_s << twipsRect(5400, 3600, 3480, 300);
    QTest::newRow("cboDate") << u"cboDate"_s << twipsRect(5400, 4200, 700, 315);
    QTest::newRow("cboMonth") << u"cboMonth"_s << twipsRect(6360, 4200, 1350, 315);
    QTest::newRow("cboYear") << u"cboYear"_s << twipsRect(7980, 4200, 900, 315);
    QTest::newRow("cmdProceed") << u"cmdProceed"_s << twipsRect(5400, 4680, 3480, 400);
    // The tab row starts at the top of Frame2, and the frames under it start 315 twips down, so
    // the tabs overlap the frames' top edge.
    QTest::newRow("TS") << u"TS"_s << twipsRect(25, 0, 9350, 765);
    QTest::newRow("fraSunSign") << u"fraSunSign"_s << twipsRect(25, 315, 9350, 5400);
    // The deity frame sits 5 twips to the right of the sun-sign frame; the two are otherwise the
    // same rectangle.
    QTest::newRow("fraRoman") << u"fraRoman"_s << twipsRect(30, 315, 9350, 5400);
    QTest::newRow("cmdBackToMain") << u"cmdBackToMain"_s << twipsRect(8340, 5750, 1000, 400);
    // The Roman date and the deity reason share the strip under the frames, each shown with its
    // own page.
    QTest::newRow("lblRomanDate") << u"lblRomanDate"_s << twipsRect(145, 5730, 8100, 450);
    QTest::newRow("lblDeityReason") << u"lblDeityReason"_s << twipsRect(120, 5730, 8100, 450);
    QTest::newRow("lblResult(9)") << u"lblResult_9"_s << twipsRect(2040, 3360, 7215, 405);
    QTest::newRow("txtTraits(0)") << u"txtTraits_0"_s << twipsRect(120, 4150, 4400, 855);
    QTest::newRow("txtTraits(1)") << u"txtTraits_1"_s << twipsRect(4860, 4150, 4400, 855);
    QTest::newRow("picSunSign") << u"picSunSign"_s << twipsRect(6255, 150, 3000, 3000);
    QTest::newRow("lblResult(22)") << u"lblResult_22"_s << twipsRect(2280, 2985, 4545, 405);
    QTest::newRow("lblResult(23)") << u"lblResult_23"_s << twipsRect(60, 3540, 9300, 1800);
    QTest::newRow("imgRoman") << u"imgRoman"_s << twipsRect(7245, 60, 1995, 2805);
    QTest::newRow("cmdBack") << u"cmdBack"_s << twipsRect(7245, 3000, 900, 400);
    QTest::newRow("cmdNext") << u"cmdNext"_s << twipsRect(8340, 3000, 900, 400);
    // The banner frame sits below the pages, at y 6600; its two banners share one rectangle inside
    // it.
    QTest::newRow("fraFullBrand") << u"fraFullBrand"_s << twipsRect(0, 6600, 9400, 650);
    QTest::newRow("lblFullBrand") << u"lblFullBrand"_s << twipsRect(120, 165, 9105, 400);
    QTest::newRow("lblCobrand") << u"lblCobrand"_s << twipsRect(120, 165, 9105, 400);
}

void tst_MainWindow::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // Looked up by object name; QVERIFY2 prints the name if a row's control is absent.
    auto *widget = window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // Exact geometry in pixels, so any change to the twips-to-pixels rounding shows here.
    QCOMPARE(widget->geometry(), rect);
    // At start the input page covers the result page, and lblCobrand lies
    // over lblFullBrand: what lies behind is hidden, everything else shown.
    const bool covered = widget == named<QFrame>(u"Frame2"_s)
        || named<QFrame>(u"Frame2"_s)->isAncestorOf(widget)
        || widget == named<ClickableLabel>(u"lblFullBrand"_s);
    // isVisible() is false for any child of a hidden parent, so everything inside the covered
    // Frame2 counts as not visible even if it was never hidden itself.
    QCOMPARE(widget->isVisible(), !covered);
    // Covered controls stay enabled; only their visibility marks them as behind.
    QVERIFY(widget->isEnabled());
}

void tst_MainWindow::controlArraysAreAddressedByTheirIndices()
{
    // Each name is given once; lblCaption(14) to lblCaption(17) do not exist.
    for (int i = 0; i < 30; ++i) {
        // Index i from 0 to 29, e.g. "lblCaption_13".
        const QString name = u"lblCaption_"_s + QString::number(i);
        // findChildren, not findChild, so a duplicated object name is caught as a count of 2.
        QCOMPARE(window->findChildren<QLabel *>(name).size(), i >= 14 && i <= 17 ? 0 : 1);
    }
    // All 24 value labels, lblResult_0 to lblResult_23, exist once each.
    for (int i = 0; i < 24; ++i)
        QCOMPARE(window->findChildren<QLabel *>(u"lblResult_"_s + QString::number(i)).size(), 1);
    // Captions and values share their rows on the sun-sign page, the Ruling Planet's value
    // a little lower than its caption.
    for (std::size_t i = 0; i < 9; ++i) {
        // The first nine value rows of the sun-sign page pair a caption label with its value
        // label.
        const ValueRow &row = valueRows()[i];
        // For row 2 the caption's y is the value's y minus twips(862) - twips(855), the pixel
        // difference of the two twips positions; every other row has caption and value at the same
        // y.
        QCOMPARE(named<QLabel>(row.caption)->y(),
                 named<QLabel>(row.value)->y() - (i == 2 ? twips(862) - twips(855) : 0));
    }
    // Spot checks across the whole index range, including lblCaption_29, the last one.
    QCOMPARE(named<QLabel>(u"lblCaption_0"_s)->text(), u"Roman Sign"_s);
    QCOMPARE(named<QLabel>(u"lblCaption_13"_s)->text(), u"Interpretation"_s);
    QCOMPARE(named<QLabel>(u"lblCaption_29"_s)->text(), u"Sign"_s);
    QCOMPARE(named<QLabel>(u"lblCaption_20"_s)->text(), u"Famous Person"_s);
    QCOMPARE(named<QLabel>(u"lblCaption_19"_s)->text(), u"Positive Traits"_s);
    QCOMPARE(named<QLabel>(u"lblCaption_18"_s)->text(), u"Negative Traits"_s);
    QCOMPARE(named<QLabel>(u"lblLabel_3"_s)->text(), u"Name"_s);
    QCOMPARE(named<QLabel>(u"lblLabel_0"_s)->text(), u"Date"_s);
    QCOMPARE(named<QLabel>(u"lblLabel_1"_s)->text(), u"Month"_s);
    QCOMPARE(named<QLabel>(u"lblLabel_2"_s)->text(), u"Year"_s);
}

void tst_MainWindow::labelsHaveTheirKindsColoursAndFonts()
{
    // Anchored at both ends so only names made of the prefix and digits match.
    const QList<QLabel *> captions = window->findChildren<QLabel *>(
        QRegularExpression(u"^lblCaption_\\d+$"_s));
    // 30 possible indices less the four absent ones, 14 to 17, gives 26.
    QCOMPARE(captions.size(), 26); // lblCaption(14) to lblCaption(17) do not exist
    for (QLabel *caption : captions) {
        // Every caption is bold white text on its parent's background, not on one of its own.
        QVERIFY(caption->font().bold());
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!caption->autoFillBackground());
        // Sized to its one line of text.
        QVERIFY(!caption->wordWrap());
        // Without word wrap the caption must show its whole text on one line; QVERIFY2 prints the
        // text that does not fit.
        QVERIFY2(textFits(caption), qPrintable(caption->text()));
    }
    for (int i = 0; i < 24; ++i) {
        QLabel *value = named<QLabel>(u"lblResult_"_s + QString::number(i));
        // lblResult_10, the deity's name, is the single bold yellow value; every other value is
        // regular white.
        if (i == 10) {
            QVERIFY(value->font().bold());
            QCOMPARE(value->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        } else {
            QVERIFY(!value->font().bold());
            QCOMPARE(value->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        // Only famous persons (9), appearance (22) and interpretation (23) wrap; every other value
        // is a single line.
        QCOMPARE(value->wordWrap(), i == 9 || i == 22 || i == 23);
    }
    // Cast to QLabel so the three links fit in one initializer list of a single pointer type.
    for (QLabel *link : {static_cast<QLabel *>(named<ClickableLabel>(u"Label14"_s)),
                         static_cast<QLabel *>(named<ClickableLabel>(u"lblFullBrand"_s)),
                         static_cast<QLabel *>(named<ClickableLabel>(u"lblCobrand"_s))}) {
        QVERIFY(link->font().bold());
        QVERIFY(link->font().underline());
        QVERIFY(link->wordWrap());
        // A pointing-hand cursor marks each of the three as clickable.
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    // The Roman date: white and regular on the page, wrapped in its box, its Latin in italics.
    QCOMPARE(named<QLabel>(u"lblRomanDate"_s)->palette().color(QPalette::WindowText),
             QColor(Qt::white));
    // No background of its own: the strip shows the page's colour behind the date.
    QVERIFY(!named<QLabel>(u"lblRomanDate"_s)->autoFillBackground());
    QVERIFY(!named<QLabel>(u"lblRomanDate"_s)->font().bold());
    // 8.25 points, the window's own size checked at 824.
    QCOMPARE(named<QLabel>(u"lblRomanDate"_s)->font().pointSizeF(), 8.25);
    QVERIFY(named<QLabel>(u"lblRomanDate"_s)->wordWrap());
    // Both banners fill their own background, so the one in front hides the one behind.
    QVERIFY(named<ClickableLabel>(u"lblFullBrand"_s)->autoFillBackground());
    QVERIFY(named<ClickableLabel>(u"lblCobrand"_s)->autoFillBackground());
    // The reading button and the tab row are bold, unlike the window's regular font.
    QVERIFY(named<QPushButton>(u"cmdProceed"_s)->font().bold());
    QVERIFY(named<QTabBar>(u"TS"_s)->font().bold());
    QCOMPARE(window->font().pointSizeF(), 8.25);
    QVERIFY(window->font().families().contains(u"Verdana"_s));
    // The deity buttons carry tooltips naming them.
    QCOMPARE(named<QPushButton>(u"cmdBack"_s)->toolTip(), u"Back"_s);
    QCOMPARE(named<QPushButton>(u"cmdNext"_s)->toolTip(), u"Next"_s);
    // Exactly two tabs: index 0 is the sun-sign page and index 1 the deity page, as every tab
    // click in this file assumes.
    QCOMPARE(named<QTabBar>(u"TS"_s)->count(), 2);
    QCOMPARE(named<QTabBar>(u"TS"_s)->tabText(0), u"Sun Sign Details"_s);
    QCOMPARE(named<QTabBar>(u"TS"_s)->tabText(1), u"Roman Astrology Details"_s);
    // The row of tabs stays above the frames' top edge.
    QVERIFY(named<QTabBar>(u"TS"_s)->tabRect(0).bottom() < named<QFrame>(u"fraSunSign"_s)->y());
    // The traits boxes are read-only with a vertical scroll bar always shown, whatever the length
    // of the text.
    QVERIFY(named<TraitsBox>(u"txtTraits_0"_s)->isReadOnly());
    QCOMPARE(named<TraitsBox>(u"txtTraits_0"_s)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void tst_MainWindow::menuBarShowsFileHelpAndDonateOnly()
{
    // Top-level entries only; hidden entries such as the calculate item do not appear in the list.
    QCOMPARE(visibleTexts(window->menuBar()->actions()),
             QStringList({u"&File"_s, u"&Help"_s, u"&Donate"_s}));
    // The ampersand marks each access key, so "E&xit" gives Alt+X.
    QCOMPARE(visibleTexts(named<QMenu>(u"mnuFile"_s)->actions()), QStringList({u"E&xit"_s}));
    // Separators stand as "-" in the list, so their number and places are checked too.
    QCOMPARE(visibleTexts(named<QMenu>(u"mnuHelp"_s)->actions()),
             QStringList({u"&Online Help"_s, u"&Visit Us Online"_s, u"-"_s,
                          u"Check for Software &Update"_s, u"-"_s, u"&About Software"_s}));
    // Present but hidden and disabled, so neither a click nor an access key reaches it.
    QVERIFY(!named<QAction>(u"mnuMakeMoney"_s)->isVisible());
    QVERIFY(!named<QAction>(u"mnuMakeMoney"_s)->isEnabled());
    QCOMPARE(named<QAction>(u"mnuMakeMoney"_s)->text(), u"Make Money &Online"_s);
    // Hidden but still enabled: the tests trigger it directly to run a request.
    QVERIFY(!named<QAction>(u"mnuCalculate"_s)->isVisible());
    // No action has a keyboard shortcut or a check mark; the keyboard reaches the menus only
    // through their access keys.
    for (QAction *action : window->findChildren<QAction *>()) {
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
    }
}

void tst_MainWindow::windowOpensOnTheInputPageWithFocusInTheName()
{
    // At start the input page is in front of the result page, and the keyboard is in the empty
    // name box.
    QVERIFY(liesAbove(named<QGroupBox>(u"Frame1"_s), named<QFrame>(u"Frame2"_s)));
    QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(u"txtName"_s));
    QVERIFY(named<QLineEdit>(u"txtName"_s)->text().isEmpty());
    QCOMPARE(named<QGroupBox>(u"Frame1"_s)->title(), u"Personal Details"_s);
    // The co-brand banner starts in front; showBanner() can bring the other forward, as the links
    // test does.
    QVERIFY(liesAbove(named<ClickableLabel>(u"lblCobrand"_s),
                      named<ClickableLabel>(u"lblFullBrand"_s)));
    // The tab row lies above the frame it labels, so its tabs stay clickable over the frame.
    QVERIFY(liesAbove(named<QTabBar>(u"TS"_s), named<QFrame>(u"fraSunSign"_s)));
    QVERIFY(liesAbove(named<QFrame>(u"fraSunSign"_s), named<QFrame>(u"fraRoman"_s)));
}

void tst_MainWindow::dateListsAreFilledInOrderWithTheFirstEntrySelected()
{
    // 31 days, 12 months and 151 years, 1900 to 2050 inclusive.
    QCOMPARE(named<QComboBox>(u"cboDate"_s)->count(), 31);
    QCOMPARE(named<QComboBox>(u"cboMonth"_s)->count(), 12);
    QCOMPARE(named<QComboBox>(u"cboYear"_s)->count(), 151);
    // Each list opens on its first entry: 1 January 1900.
    QCOMPARE(named<QComboBox>(u"cboDate"_s)->currentText(), u"1"_s);
    QCOMPARE(named<QComboBox>(u"cboMonth"_s)->currentText(), u"January"_s);
    QCOMPARE(named<QComboBox>(u"cboYear"_s)->currentText(), u"1900"_s);
    // The day list is 1 to 31 in order, so index i holds i + 1 whatever the month.
    for (int i = 0; i < 31; ++i)
        QCOMPARE(named<QComboBox>(u"cboDate"_s)->itemText(i), QString::number(i + 1));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(named<QComboBox>(u"cboMonth"_s)->itemText(i), months.at(i));
    // Index i holds 1900 + i, the mapping request() relies on.
    for (int i = 0; i < 151; ++i)
        QCOMPARE(named<QComboBox>(u"cboYear"_s)->itemText(i), QString::number(1900 + i));
    // Not editable, so only listed values can be chosen and no typed text needs checking.
    for (QComboBox *list : {named<QComboBox>(u"cboDate"_s), named<QComboBox>(u"cboMonth"_s),
                            named<QComboBox>(u"cboYear"_s)})
        QVERIFY(!list->isEditable());
}

// The Tab ring of each page, from its first stop round to it again: the page in front in
// reading order (on the result page the tab row first, then the frame in front top to bottom
// and left to right, then "&Back" below it), then the links round the pages, the forum link
// and the banner in front, last. Shift+Tab runs it backwards.
void tst_MainWindow::tabRingRunsInReadingOrder_data()
{
    // A page key read by the test: "input", "input, full brand", "sun sign", "sun sign, cusp",
    // "deity" or "deity, cusp".
    QTest::addColumn<QString>("page");
    // Object names in Tab order, starting from the first stop; the test closes the ring itself.
    QTest::addColumn<QStringList>("ring");

    // The input page's order: name, the three date lists, the button, then the forum link and the
    // banner in front.
    const QStringList input{u"txtName"_s,    u"cboDate"_s, u"cboMonth"_s,  u"cboYear"_s,
                            u"cmdProceed"_s, u"Label14"_s, u"lblCobrand"_s};
    // On the result page the tab row comes first, then the page in front; the Back below the pages
    // and the links round them come last.
    const QStringList sunSign{u"TS"_s,      u"txtTraits_0"_s, u"txtTraits_1"_s, u"cmdBackToMain"_s,
                              u"Label14"_s, u"lblCobrand"_s};
    const QStringList deity{u"TS"_s,      u"cmdBack"_s,   u"cmdNext"_s, u"cmdBackToMain"_s,
                            u"Label14"_s, u"lblCobrand"_s};
    // A cusp reading puts the note's two links between the tab row and the traits, e.g. TS,
    // lblOtherSign, lblBirthHour, txtTraits_0 and so on.
    QStringList cusp = sunSign;
    cusp.insert(1, u"lblOtherSign"_s);
    cusp.insert(2, u"lblBirthHour"_s);
    // The same input ring with the full-brand banner in place of the co-brand one, as the banner
    // in front changes.
    QStringList otherBanner = input;
    otherBanner.last() = u"lblFullBrand"_s;

    // The page key is parsed by its start and end in the test.
    QTest::newRow("input page") << u"input"_s << input;
    QTest::newRow("input page, the other banner drawn") << u"input, full brand"_s << otherBanner;
    QTest::newRow("sun-sign page") << u"sun sign"_s << sunSign;
    // The links of the sky's note come after the tab row: they stand level with the sign.
    QTest::newRow("sun-sign page of a day the Sun changed sign") << u"sun sign, cusp"_s << cusp;
    // A plain reading on the deity tab: no note links in front.
    QTest::newRow("deity page") << u"deity"_s << deity;
    // The note's links lie covered, out of the ring.
    QTest::newRow("deity page of a day the Sun changed sign") << u"deity, cusp"_s << deity;
}

// Brings the window to the page the row names, walks the ring forward with Tab and then backward
// with Shift+Tab, and compares both walks with the expected order.
void tst_MainWindow::tabRingRunsInReadingOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, ring);

    // Only the "input, full brand" row brings the other banner forward.
    if (page.endsWith(u"full brand"))
        window->showBanner(Banner::FullBrand);
    // 22 July 1990 is a day the Sun changed sign, so the sun-sign page shows the note and its
    // links.
    if (page.endsWith(u"cusp"))
        request(u"Livia"_s, 22, 7, 1990);
    else if (!page.startsWith(u"input"))
        readSign(0);
    // Set directly on the tab bar rather than clicked, so the starting focus is not moved by a
    // mouse press.
    if (page.startsWith(u"deity"))
        named<QTabBar>(u"TS"_s)->setCurrentIndex(1);

    // The first stop is appended so a full round must come back to it: a ring of 7 names becomes
    // 8, walked with 7 Tab presses.
    ring.append(ring.first());
    // TabFocusReason, as from the keyboard, so the widget takes focus as it would on Tab.
    window->findChild<QWidget *>(ring.first())->setFocus(Qt::TabFocusReason);
    // Starts from the widget that actually holds focus, so a refused setFocus shows up in the
    // comparison.
    QStringList forwards{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < ring.size(); ++i) {
        // Each press goes to whatever holds focus now, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forwards.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(forwards, ring);
    // After the forward walk focus is back on the first stop, where the backward walk starts.
    QStringList backwards{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < ring.size(); ++i) {
        // Sent as Backtab with Shift held, the form in which Shift+Tab arrives on X11.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Prepended, so after the full backward round the list reads in forward order and can be
        // compared with the same ring.
        backwards.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backwards, ring);
}

void tst_MainWindow::returnAsksForTheReading_data()
{
    // The control that holds focus when the key is pressed.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // Stored as int and turned back into Qt::KeyboardModifiers in the test.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("name");
    // The upper-case sign label expected after the key, e.g. "LEO".
    QTest::addColumn<QString>("sign");    // empty: no reading
    QTest::addColumn<QString>("message"); // empty: none
    // The date is 5 August 1900, set in the test, so each successful row gives Leo.
    QTest::newRow("Return in the name box")
        << u"txtName"_s << int(Qt::Key_Return) << 0 << u"Livia"_s << u"LEO"_s << QString();
    // Keypad Enter arrives as Key_Enter with KeypadModifier and must act as Return.
    QTest::newRow("keypad Enter in the name box")
        << u"txtName"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << u"Livia"_s << u"LEO"_s
        << QString();
    QTest::newRow("Return on the day list")
        << u"cboDate"_s << int(Qt::Key_Return) << 0 << u"Livia"_s << u"LEO"_s << QString();
    QTest::newRow("Return on the month list")
        << u"cboMonth"_s << int(Qt::Key_Return) << 0 << u"Livia"_s << u"LEO"_s << QString();
    QTest::newRow("Return on the year list")
        << u"cboYear"_s << int(Qt::Key_Return) << 0 << u"Livia"_s << u"LEO"_s << QString();
    // With no name the request still runs and stops at the name message.
    QTest::newRow("Return without a name") << u"txtName"_s << int(Qt::Key_Return) << 0 << QString()
                                           << QString() << u"Please Enter Your Name"_s;
    QTest::newRow("Return on a list without a name")
        << u"cboYear"_s << int(Qt::Key_Return) << 0 << QString() << QString()
        << u"Please Enter Your Name"_s;
    // Shift+Return on the name box asks for nothing and shows nothing.
    QTest::newRow("Shift+Return asks nothing")
        << u"txtName"_s << int(Qt::Key_Return) << int(Qt::ShiftModifier) << u"Livia"_s << QString()
        << QString();
    // Return on the focused button presses it as a click would.
    QTest::newRow("Return on the button presses it")
        << u"cmdProceed"_s << int(Qt::Key_Return) << 0 << u"Livia"_s << u"LEO"_s << QString();
}

// Return does what the reading button does, as a dialog's default button
// would; nowhere else on the page does it ask.
void tst_MainWindow::returnAsksForTheReading()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, name);
    QFETCH(QString, sign);
    QFETCH(QString, message);
    // Set directly, without typing: only the key under test reaches the controls.
    named<QLineEdit>(u"txtName"_s)->setText(name);
    // Indices 4 and 7 are 5 August; the year stays at its first entry, 1900.
    named<QComboBox>(u"cboDate"_s)->setCurrentIndex(4);
    named<QComboBox>(u"cboMonth"_s)->setCurrentIndex(7); // 5 August: Leo
    QWidget *target = window->findChild<QWidget *>(control);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    // Focus may arrive through the event loop, so the check retries before the key is sent.
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The exact list of messages: none, or exactly the one expected.
    QCOMPARE(desktop->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Frame2 in front of Frame1 means a reading was made; the row's sign column says whether one
    // should be.
    QCOMPARE(liesAbove(named<QFrame>(u"Frame2"_s), named<QGroupBox>(u"Frame1"_s)), !sign.isEmpty());
    if (!sign.isEmpty())
        QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), sign);
}

void tst_MainWindow::returnOnAnOpenListOnlyPicks()
{
    // A valid name, so the only thing that can stop a reading is whether Return reached the
    // request.
    named<QLineEdit>(u"txtName"_s)->setText(u"Livia"_s);
    named<QComboBox>(u"cboMonth"_s)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(named<QComboBox>(u"cboMonth"_s)->hasFocus());
    // Opens the list's popup; while it shows, Return belongs to it.
    named<QComboBox>(u"cboMonth"_s)->showPopup();
    QTRY_VERIFY(named<QComboBox>(u"cboMonth"_s)->view()->isVisible());
    // From January, index 0, Down moves the highlight to February, index 1.
    QTest::keyClick(named<QComboBox>(u"cboMonth"_s)->view(), Qt::Key_Down);
    // Return in the open popup picks February and closes it.
    QTest::keyClick(named<QComboBox>(u"cboMonth"_s)->view(), Qt::Key_Return);
    QTRY_VERIFY(!named<QComboBox>(u"cboMonth"_s)->view()->isVisible());
    // The pick took effect: index 1, February.
    QCOMPARE(named<QComboBox>(u"cboMonth"_s)->currentIndex(), 1);
    // The Return that picked did not also ask for a reading.
    QVERIFY(liesAbove(named<QGroupBox>(u"Frame1"_s),
                      named<QFrame>(u"Frame2"_s))); // no reading yet
    // The same key on the closed list now asks; 1 February 1900 is valid, so a reading follows.
    QTest::keyClick(named<QComboBox>(u"cboMonth"_s),
                    Qt::Key_Return); // closed now: asks
    QVERIFY(liesAbove(named<QFrame>(u"Frame2"_s), named<QGroupBox>(u"Frame1"_s)));
    QVERIFY(desktop->messages.isEmpty());
}

void tst_MainWindow::requestValidatesBeforeReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    // The expected message text; empty means the request succeeds.
    QTest::addColumn<QString>("message");
    // The expected Desktop::Icon as int, 0 where no message is expected.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("sign");

    // The two date messages differ only by a blank before "!", so each case must give its own
    // text.
    const QString name = u"Please Enter Your Name"_s;
    const QString february = u"Please Enter Correct Date Or Month!"_s;
    const QString thirty = u"Please Enter Correct Date Or Month !"_s;
    // Critical for the missing name, Information for a bad date.
    const int critical = int(Desktop::Icon::Critical);
    const int information = int(Desktop::Icon::Information);

    // A missing name is reported before the date is looked at, even for 31 April.
    QTest::newRow("empty name comes before a bad date")
        << QString() << 31 << 4 << 2001 << name << critical << QString();
    QTest::newRow("empty name on a good date")
        << QString() << 1 << 1 << 1900 << name << critical << QString();
    // A single blank is accepted as a name; only an empty box is refused.
    QTest::newRow("a blank is a name")
        << u" "_s << 1 << 1 << 1900 << QString() << 0 << u"Capricorn"_s;
    // 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000 is divisible by 400
    // and has one.
    QTest::newRow("29 Feb 1900 does not exist")
        << u"Ann"_s << 29 << 2 << 1900 << february << information << QString();
    QTest::newRow("29 Feb 1904") << u"Ann"_s << 29 << 2 << 1904 << QString() << 0 << u"Pisces"_s;
    QTest::newRow("29 Feb 1996") << u"Ann"_s << 29 << 2 << 1996 << QString() << 0 << u"Pisces"_s;
    QTest::newRow("29 Feb 2000") << u"Ann"_s << 29 << 2 << 2000 << QString() << 0 << u"Pisces"_s;
    QTest::newRow("29 Feb 2048") << u"Ann"_s << 29 << 2 << 2048 << QString() << 0 << u"Pisces"_s;
    // 1901, 1999 and 2050 are not divisible by 4: no 29 February.
    QTest::newRow("29 Feb 1901") << u"Ann"_s << 29 << 2 << 1901 << february << information
                                 << QString();
    QTest::newRow("29 Feb 1999") << u"Ann"_s << 29 << 2 << 1999 << february << information
                                 << QString();
    QTest::newRow("29 Feb 2050") << u"Ann"_s << 29 << 2 << 2050 << february << information
                                 << QString();
    // 30 and 31 February fail even in the leap year 2000.
    QTest::newRow("30 Feb 2000") << u"Ann"_s << 30 << 2 << 2000 << february << information
                                 << QString();
    QTest::newRow("31 Feb 2000") << u"Ann"_s << 31 << 2 << 2000 << february << information
                                 << QString();
    QTest::newRow("30 Feb 2001") << u"Ann"_s << 30 << 2 << 2001 << february << information
                                 << QString();
    QTest::newRow("28 Feb 2001") << u"Ann"_s << 28 << 2 << 2001 << QString() << 0 << u"Pisces"_s;
    // April, June, September and November have 30 days, so the 31st gives the other date message.
    QTest::newRow("31 April") << u"Ann"_s << 31 << 4 << 1980 << thirty << information << QString();
    QTest::newRow("31 June") << u"Ann"_s << 31 << 6 << 1980 << thirty << information << QString();
    QTest::newRow("31 September") << u"Ann"_s << 31 << 9 << 1980 << thirty << information
                                  << QString();
    QTest::newRow("31 November") << u"Ann"_s << 31 << 11 << 1980 << thirty << information
                                 << QString();
    QTest::newRow("30 April") << u"Ann"_s << 30 << 4 << 1980 << QString() << 0 << u"Taurus"_s;
    // Months with 31 days accept the 31st.
    QTest::newRow("31 January") << u"Ann"_s << 31 << 1 << 1980 << QString() << 0 << u"Aquarius"_s;
    QTest::newRow("31 March") << u"Ann"_s << 31 << 3 << 1980 << QString() << 0 << u"Aries"_s;
    QTest::newRow("31 May") << u"Ann"_s << 31 << 5 << 1980 << QString() << 0 << u"Gemini"_s;
    QTest::newRow("31 July") << u"Ann"_s << 31 << 7 << 1980 << QString() << 0 << u"Leo"_s;
    QTest::newRow("31 August") << u"Ann"_s << 31 << 8 << 1980 << QString() << 0 << u"Virgo"_s;
    QTest::newRow("31 October") << u"Ann"_s << 31 << 10 << 1980 << QString() << 0 << u"Scorpio"_s;
    QTest::newRow("31 December") << u"Ann"_s << 31 << 12 << 1980 << QString() << 0
                                 << u"Capricorn"_s;
    // 20 January is Aquarius and 19 January is still Capricorn: the boundary between the two
    // signs.
    QTest::newRow("20 January") << u"Ann"_s << 20 << 1 << 2023 << QString() << 0 << u"Aquarius"_s;
    QTest::newRow("19 January") << u"Ann"_s << 19 << 1 << 1957 << QString() << 0 << u"Capricorn"_s;
}

void tst_MainWindow::requestValidatesBeforeReading()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, sign);

    // Goes through the same typing and clicking as a user's request.
    request(name, day, month, year);
    if (message.isEmpty()) {
        // No message and a reading of the expected sign.
        QVERIFY(desktop->messages.isEmpty());
        QCOMPARE(shownSign(), sign);
        // BirthDate takes year, month, day, the reverse of the data columns.
        QVERIFY(window->currentReading().Born == (BirthDate{year, month, day}));
        QVERIFY(liesAbove(named<QFrame>(u"Frame2"_s), named<QGroupBox>(u"Frame1"_s)));
        // The label shows the sign in upper case, e.g. "Capricorn" as "CAPRICORN".
        QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), sign.toUpper());
    } else {
        // Exactly one message of the row's text.
        QCOMPARE(desktop->messageTexts(), QStringList{message});
        const FakeDesktop::Message &shown = desktop->messages.constFirst();
        // Compared as int because the data column holds it that way.
        QCOMPARE(int(shown.icon), icon);
        // An OK button alone, owned by the main window.
        QCOMPARE(shown.buttons, Desktop::Buttons::Ok);
        QCOMPARE(shown.parent, window.get());
        // A refused request records neither a sign nor a birth date.
        QVERIFY(!window->currentReading().CurrentSign);
        QVERIFY(!window->currentReading().Born);
        QVERIFY(liesAbove(named<QGroupBox>(u"Frame1"_s), named<QFrame>(u"Frame2"_s)));
        // The label still holds the text it had before any reading.
        QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(),
                 u"Sagittarius"_s); // untouched placeholder
        // No deity list is built, so Next and Back have nothing to step through.
        QVERIFY(window->currentReading().DeityList.empty());
    }
    // The inputs keep what the user picked.
    QCOMPARE(named<QLineEdit>(u"txtName"_s)->text(), name);
    // The lists stay at the indices the user chose, day - 1, month - 1 and year - 1900.
    QCOMPARE(named<QComboBox>(u"cboDate"_s)->currentIndex(), day - 1);
    QCOMPARE(named<QComboBox>(u"cboMonth"_s)->currentIndex(), month - 1);
    QCOMPARE(named<QComboBox>(u"cboYear"_s)->currentIndex(), year - 1900);
}

void tst_MainWindow::nameMessageGivesTheNameBoxTheFocus()
{
    // Focus starts on the year list, away from the name box.
    named<QComboBox>(u"cboYear"_s)->setFocus();
    QCOMPARE(QApplication::focusWidget(), named<QComboBox>(u"cboYear"_s));
    // Pressed with an empty name.
    QTest::mouseClick(named<QPushButton>(u"cmdProceed"_s), Qt::LeftButton);
    QCOMPARE(desktop->messageTexts(), QStringList{u"Please Enter Your Name"_s});
    // After the name message the keyboard goes to the name box, ready for typing.
    QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(u"txtName"_s));
}

void tst_MainWindow::hiddenCalculateItemRunsTheSameRequest()
{
    // The hidden menu item runs the same request as the button, including the empty-name check.
    named<QAction>(u"mnuCalculate"_s)->trigger();
    QCOMPARE(desktop->messageTexts(), QStringList{u"Please Enter Your Name"_s});
    // With a name on the default date, 1 January 1900, the next trigger reads Capricorn.
    QTest::keyClicks(named<QLineEdit>(u"txtName"_s), u"Quintus"_s);
    named<QAction>(u"mnuCalculate"_s)->trigger();
    // Still only the first message: the second trigger passed the check.
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"CAPRICORN"_s);
    // Pan is Capricorn's first deity, so the deity page filled in the same run.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"PAN"_s);
}

void tst_MainWindow::readingFillsBothPagesForEverySign_data()
{
    QTest::addColumn<int>("sign");
    // One row per sign, named by the catalogue's sign name.
    for (int sign = 0; sign < SignCount; ++sign)
        QTest::newRow(SignName.cells[std::size_t(sign)].data()) << sign;
}

void tst_MainWindow::readingFillsBothPagesForEverySign()
{
    QFETCH(int, sign);
    readSign(sign);
    // The tables are indexed through .cells with size_t.
    const auto i = std::size_t(sign);

    // The label shows the catalogue's name in upper case.
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), toQString(SignName.cells[i]).toUpper());
    QCOMPARE(named<QLabel>(u"lblResult_1"_s)->text(), toQString(SignElement.cells[i]));
    QCOMPARE(named<QLabel>(u"lblResult_2"_s)->text(), toQString(SignRulingPlanet.cells[i]));
    QCOMPARE(named<QLabel>(u"lblResult_3"_s)->text(), toQString(SignLuckyNumber.cells[i]));
    QCOMPARE(named<QLabel>(u"lblResult_4"_s)->text(), toQString(SignLuckyColor.cells[i]));
    QCOMPARE(named<QLabel>(u"lblResult_5"_s)->text(), toQString(SignLuckyDay.cells[i]));
    QCOMPARE(named<QLabel>(u"lblResult_6"_s)->text(), toQString(SignBirthStone.cells[i]));
    QCOMPARE(named<QLabel>(u"lblResult_7"_s)->text(), toQString(SignQuality.cells[i]));
    QCOMPARE(named<QLabel>(u"lblResult_8"_s)->text(), toQString(SignCompatibility.cells[i]));
    QCOMPARE(named<QLabel>(u"lblResult_9"_s)->text(), toQString(SignFamousPersons.cells[i]));
    // The traits boxes compare as plain text, so any formatting in them is ignored.
    QCOMPARE(named<TraitsBox>(u"txtTraits_0"_s)->toPlainText(),
             toQString(SignPositiveTraits.cells[i]));
    QCOMPARE(named<TraitsBox>(u"txtTraits_1"_s)->toPlainText(),
             toQString(SignNegativeTraits.cells[i]));
    // The picture store counts from 1, so sign index 0 is picture 1.
    QCOMPARE(named<PictureBox>(u"picSunSign"_s)->source(), window->IMG1.source(sign + 1));
    // The store's key for that picture matches the catalogue's key for the sign.
    QCOMPARE(window->IMG1.key(sign + 1), toQString(SignPictureKey[i]));

    // The reading's list must be exactly the catalogue's deities for the sign, in order.
    const DeityIndexList &expectedList = deitiesOfSign(SignIndex{sign});
    QVERIFY(window->currentReading().DeityList == expectedList);
    // A new reading always starts at the first deity.
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    // The first deity's catalogue index, not its position in the list, selects every deity field
    // below.
    const auto d = std::size_t(expectedList[0]);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), toQString(DeityName.cells[d]).toUpper());
    QCOMPARE(named<QLabel>(u"lblResult_13"_s)->text(), toQString(DeityColors.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_14"_s)->text(), toQString(DeitySymbols.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_15"_s)->text(), toQString(DeityGemsAndMetals.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_16"_s)->text(), toQString(DeityParents.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_17"_s)->text(), toQString(DeitySpouse.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_18"_s)->text(), toQString(DeityChildren.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_19"_s)->text(), toQString(DeityPlants.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_20"_s)->text(), toQString(DeityAnimals.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_21"_s)->text(), toQString(DeityPerfumes.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_22"_s)->text(), toQString(DeityAppearance.cells[d]));
    QCOMPARE(named<QLabel>(u"lblResult_23"_s)->text(), toQString(DeityInterpretation.cells[d]));
    // The deity picture is numbered by deity index + 1, e.g. deity 0 is picture 1.
    QCOMPARE(named<PictureBox>(u"imgRoman"_s)->source(), window->IMG2.source(int(d) + 1));
    QCOMPARE(window->IMG2.key(int(d) + 1), toQString(DeityPictureKey[d]));

    // After a reading the result page is in front and opens on the sun-sign tab.
    QVERIFY(liesAbove(named<QFrame>(u"Frame2"_s), named<QGroupBox>(u"Frame1"_s)));
    QCOMPARE(named<QTabBar>(u"TS"_s)->currentIndex(), 0);
    QVERIFY(liesAbove(named<QFrame>(u"fraSunSign"_s), named<QFrame>(u"fraRoman"_s)));
}

// Each field of a page value, made different from every other, lands in its own control.
void tst_MainWindow::windowShowsEveryFieldOfAPageInItsPlace()
{
    // Each field gets a distinct text, so a value sent to the wrong control fails its own
    // comparison.
    SignPage sign;
    sign.name = u"NAME"_s;
    sign.element = u"element"_s;
    sign.rulingPlanet = u"ruling planet"_s;
    sign.luckyNumber = u"lucky number"_s;
    sign.luckyColor = u"lucky colour"_s;
    sign.luckyDay = u"lucky day"_s;
    sign.birthStone = u"birth stone"_s;
    sign.quality = u"quality"_s;
    sign.compatibility = u"compatibility"_s;
    sign.famousPersons = u"famous persons"_s;
    sign.positiveTraits = u"positive traits"_s;
    sign.negativeTraits = u"negative traits"_s;
    // Given as a picture number; unlike the readings, no +1 is added, so IMG1.source(7) is
    // expected.
    sign.picture = 7;
    sign.pictureName = u"picture of the sign"_s;
    // Shown text with markup first, then the words a screen reader gets.
    sign.romanDate = {u"Born <i>Roman</i>"_s, u"Born Roman"_s};
    // Note text, link text and whether the hour-of-birth link shows.
    sign.skyNote = SkyNoteLines{u"sky note"_s, u"Read other"_s, true};
    // Filled straight from the page value, with no reading behind it.
    window->showSignPage(sign);

    DeityPage deity;
    deity.name = u"DEITY"_s;
    // The planet's name, its Roman name and what ties it to the deity.
    deity.planet = PlanetLines{u"planet"_s, u"Roman planet"_s, u"the planet's tie"_s};
    deity.colors = u"colours"_s;
    deity.symbols = u"symbols"_s;
    deity.gemsAndMetals = u"gems and metals"_s;
    deity.parents = u"parents"_s;
    deity.spouse = u"spouse"_s;
    deity.children = u"children"_s;
    deity.plants = u"plants"_s;
    deity.animals = u"animals"_s;
    deity.perfumes = u"perfumes"_s;
    deity.appearance = u"appearance"_s;
    deity.interpretation = u"interpretation"_s;
    deity.picture = 3;
    deity.pictureName = u"picture of the deity"_s;
    deity.reason = u"reason"_s;
    deity.spokenReason = u"Why: reason"_s;
    window->showDeityPage(deity);

    // Object name and expected text for each label; char16_t literals are turned into QString in
    // the loop.
    const std::pair<const char16_t *, QString> values[] = {
        {u"lblResult_0", sign.name},
        {u"lblResult_1", sign.element},
        {u"lblResult_2", sign.rulingPlanet},
        {u"lblResult_3", sign.luckyNumber},
        {u"lblResult_4", sign.luckyColor},
        {u"lblResult_5", sign.luckyDay},
        {u"lblResult_6", sign.birthStone},
        {u"lblResult_7", sign.quality},
        {u"lblResult_8", sign.compatibility},
        {u"lblResult_9", sign.famousPersons},
        {u"lblResult_10", deity.name},
        {u"lblResult_11", deity.planet->name},
        {u"lblResult_12", deity.planet->romanName},
        {u"lblResult_13", deity.colors},
        {u"lblResult_14", deity.symbols},
        {u"lblResult_15", deity.gemsAndMetals},
        {u"lblResult_16", deity.parents},
        {u"lblResult_17", deity.spouse},
        {u"lblResult_18", deity.children},
        {u"lblResult_19", deity.plants},
        {u"lblResult_20", deity.animals},
        {u"lblResult_21", deity.perfumes},
        {u"lblResult_22", deity.appearance},
        {u"lblResult_23", deity.interpretation},
        {u"lblSkyNote", sign.skyNote->text},
        {u"lblOtherSign", sign.skyNote->link},
        {u"lblBirthHour", u"Hour of birth..."_s},
        {u"lblRomanDate", sign.romanDate.shown},
        {u"lblDeityReason", deity.reason}};
    // QCOMPARE stops at the first label whose text differs.
    for (const auto &[name, value] : values)
        QCOMPARE(named<QLabel>(QString::fromUtf16(name))->text(), value);
    QCOMPARE(named<TraitsBox>(u"txtTraits_0"_s)->toPlainText(), sign.positiveTraits);
    QCOMPARE(named<TraitsBox>(u"txtTraits_1"_s)->toPlainText(), sign.negativeTraits);
    const auto *signPicture = named<PictureBox>(u"picSunSign"_s);
    // The picture number goes to the store as given: source 7 for the sign, 3 for the deity.
    QCOMPARE(signPicture->source(), window->IMG1.source(7));
    // The picture's name is its accessible name, so a screen reader can say what is shown.
    QCOMPARE(signPicture->accessibleName(), sign.pictureName);
    const auto *deityPicture = named<PictureBox>(u"imgRoman"_s);
    QCOMPARE(deityPicture->source(), window->IMG2.source(3));
    QCOMPARE(deityPicture->accessibleName(), deity.pictureName);
    // The Roman date and the reason each have a spoken form apart from their shown text.
    QCOMPARE(named<QLabel>(u"lblRomanDate"_s)->accessibleName(), sign.romanDate.spoken);
    QCOMPARE(named<QLabel>(u"lblDeityReason"_s)->accessibleName(), deity.spokenReason);
    // The two planet fields say what ties the planet to the deity, to the eye and the ear.
    for (const QString &field : {u"lblResult_11"_s, u"lblResult_12"_s}) {
        // The tooltip is rich text, so its words are compared after stripping markup.
        QCOMPARE(plainText(named<QLabel>(field)->toolTip()), deity.planet->tie);
        QCOMPARE(named<QLabel>(field)->accessibleDescription(), deity.planet->tie);
    }
    // Fields other than the two planet fields get no tooltip.
    QVERIFY(named<QLabel>(u"lblResult_13"_s)->toolTip().isEmpty());
    // isHidden() rather than isVisible(): the input page still covers the result page here, so
    // every result control is not visible.
    QVERIFY(!named<QLabel>(u"lblSkyNote"_s)->isHidden());
    QVERIFY(!named<ClickableLabel>(u"lblOtherSign"_s)->isHidden());
    QVERIFY(!named<ClickableLabel>(u"lblBirthHour"_s)->isHidden());
    // A note without a link to another sign, with the hour of birth: that link alone, just
    // under the note.
    sign.skyNote = SkyNoteLines{u"sky note"_s, QString(), true};
    // The note stays, its other-sign link goes, and the hour link remains.
    window->showSignPage(sign);
    // An empty link text hides the link instead of showing an empty one.
    QVERIFY(named<ClickableLabel>(u"lblOtherSign"_s)->isHidden());
    QVERIFY(!named<ClickableLabel>(u"lblBirthHour"_s)->isHidden());
    // The hour link moves up to the note: QRect::bottom() is the last row inside, so + 1 is the
    // first row below it, then a gap of twips(60).
    QCOMPARE(named<ClickableLabel>(u"lblBirthHour"_s)->y(),
             named<QLabel>(u"lblSkyNote"_s)->geometry().bottom() + 1 + twips(60));
    // A note with the other sign alone.
    sign.skyNote = SkyNoteLines{u"sky note"_s, u"Read other"_s, false};
    // Link text given and hour flag false: only the other-sign link is left.
    window->showSignPage(sign);
    QVERIFY(!named<ClickableLabel>(u"lblOtherSign"_s)->isHidden());
    QVERIFY(named<ClickableLabel>(u"lblBirthHour"_s)->isHidden());

    // A deity without a planet of the pair leaves the planet fields as they were.
    deity.planet.reset();
    // Only the name changes, so the planet fields' texts show whether they were written.
    deity.name = u"ANOTHER"_s;
    window->showDeityPage(deity);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"ANOTHER"_s);
    // Without a planet the three planet texts, tooltip included, keep the previous deity's values.
    QCOMPARE(named<QLabel>(u"lblResult_11"_s)->text(), u"planet"_s);
    QCOMPARE(named<QLabel>(u"lblResult_12"_s)->text(), u"Roman planet"_s);
    QCOMPARE(plainText(named<QLabel>(u"lblResult_12"_s)->toolTip()), u"the planet's tie"_s);
    // No note: both the note and its link go.
    sign.skyNote.reset();
    // With no note at all, none of the three is shown.
    window->showSignPage(sign);
    QVERIFY(named<QLabel>(u"lblSkyNote"_s)->isHidden());
    QVERIFY(named<ClickableLabel>(u"lblOtherSign"_s)->isHidden());
    QVERIFY(named<ClickableLabel>(u"lblBirthHour"_s)->isHidden());
}

void tst_MainWindow::oneLineValuesAreNeitherClippedNorOverlapping_data()
{
    QTest::addColumn<int>("deity");
    // One row per deity, named by its catalogue name, so each deity's longest values are tried.
    for (int deity = 0; deity < DeityCount; ++deity)
        QTest::newRow(DeityName.cells[std::size_t(deity)].data()) << deity;
}

void tst_MainWindow::oneLineValuesAreNeitherClippedNorOverlapping()
{
    QFETCH(int, deity);
    // Deities beyond the number of signs are checked on Aries's reading; the sun-sign checks then
    // repeat Aries.
    readSign(deity < SignCount ? deity : 0);
    // Every one-line value of the sun-sign page fits and keeps clear of the picture.
    for (int i = 0; i <= 8; ++i) {
        // Values 0 to 8 are the one-line fields of the sun-sign page.
        QLabel *value = named<QLabel>(u"lblResult_"_s + QString::number(i));
        QVERIFY2(textFits(value), qPrintable(value->text()));
        // Each ends left of the sign's picture, so no value runs under it.
        QVERIFY(value->geometry().right() < named<PictureBox>(u"picSunSign"_s)->x());
    }
    // lblResult_9 wraps, so only its fit is checked, not its right edge.
    QVERIFY2(textFits(named<QLabel>(u"lblResult_9"_s)),
             qPrintable(named<QLabel>(u"lblResult_9"_s)->text()));

    // Shows any deity on the current sign's page, even one the sign does not list.
    window->showDeityPage(deityPageOf(window->currentReading().CurrentSign, DeityIndex{deity}));
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(),
             toQString(DeityName.cells[std::size_t(deity)]).toUpper());
    // Values 10 to 21 are the deity page's one-line fields, each ending left of the deity picture.
    for (int i = 10; i <= 21; ++i) {
        QLabel *value = named<QLabel>(u"lblResult_"_s + QString::number(i));
        QVERIFY2(textFits(value), qPrintable(value->text()));
        QVERIFY2(value->geometry().right() < named<PictureBox>(u"imgRoman"_s)->x(),
                 qPrintable(value->text()));
    }
    // Appearance and interpretation wrap; they must still fit in their boxes.
    QVERIFY2(textFits(named<QLabel>(u"lblResult_22"_s)),
             qPrintable(named<QLabel>(u"lblResult_22"_s)->text()));
    QVERIFY2(textFits(named<QLabel>(u"lblResult_23"_s)),
             qPrintable(named<QLabel>(u"lblResult_23"_s)->text()));
}

void tst_MainWindow::readingOpensOnTheSunSignTabEvenAfterTheDeityTab()
{
    // Leo, then the deity tab is clicked, leaving the window on tab 1.
    readSign(4);
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    QCOMPARE(named<QTabBar>(u"TS"_s)->currentIndex(), 1);
    QVERIFY(liesAbove(named<QFrame>(u"fraRoman"_s), named<QFrame>(u"fraSunSign"_s)));
    // Back to the input page with the deity tab still selected.
    QTest::mouseClick(named<QPushButton>(u"cmdBackToMain"_s), Qt::LeftButton);
    // Scorpio: the new reading must not keep tab 1 from before.
    readSign(7);
    QCOMPARE(named<QTabBar>(u"TS"_s)->currentIndex(), 0);
    QVERIFY(liesAbove(named<QFrame>(u"fraSunSign"_s), named<QFrame>(u"fraRoman"_s)));
}

void tst_MainWindow::romanDateAndFestivalFollowTheBirthDate_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("latin");
    // Several lines as shown, which joined by one blank are also the spoken text.
    QTest::addColumn<QStringList>("lines"); // as shown and, joined by a blank, as spoken
    // From 21 April the Kalends of May are 11 days on counting both ends: 21 to 30 April is 10
    // days, plus 1 May.
    QTest::newRow("21 April: the Parilia")
        << 21 << 4 << 1990 << u"a.d. XI Kal. Mai."_s
        << QStringList{
               u"Born a.d. XI Kal. Mai., the 11th day before the Kalends of May, counting both ends."_s,
               u"Parilia: the shepherds' feast of Pales, kept as Rome's birthday."_s};
    // The Nones of January fall on the 5th: 2, 3, 4 and 5 January give IV, and no festival line
    // follows.
    QTest::newRow("2 January: no festival")
        << 2 << 1 << 1990 << u"a.d. IV Non. Ian."_s
        << QStringList{
               u"Born a.d. IV Non. Ian., the 4th day before the Nones of January, counting both ends."_s};
    QTest::newRow("15 April: a feast within games")
        << 15 << 4 << 1971 << u"a.d. XVII Kal. Mai."_s
        << QStringList{
               u"Born a.d. XVII Kal. Mai., the 17th day before the Kalends of May, counting both ends."_s,
               u"Fordicidia: a cow in calf was offered to Tellus, the Earth; during the Ludi Ceriales."_s};
    // In 2000 the day after the 24th is counted twice: 25, 26, 27, 28, 29 February and 1 March
    // make VI again, marked bis.
    QTest::newRow("25 February 2000: the added day")
        << 25 << 2 << 2000 << u"a.d. bis VI Kal. Mart."_s
        << QStringList{u"Born a.d. bis VI Kal. Mart., the 6th day before the Kalends of March, "
                       u"counting both ends, "
                       u"held twice in a leap year."_s};
    // With 29 February in 2000, 28 February is 3 days from 1 March counting both ends.
    QTest::newRow("28 February 2000: the Equirria a day late")
        << 28 << 2 << 2000 << u"a.d. III Kal. Mart."_s
        << QStringList{
               u"Born a.d. III Kal. Mart., the 3rd day before the Kalends of March, counting both ends."_s,
               u"Equirria: horse races for Mars on the Campus Martius."_s};
    // 1900 has no 29 February, so the 28th is the last day before the Kalends, pridie.
    QTest::newRow("28 February 1900: no leap year")
        << 28 << 2 << 1900 << u"pridie Kal. Mart."_s
        << QStringList{u"Born pridie Kal. Mart., the day before the Kalends of March."_s};
}

// The line below the sun-sign page gives the date of the reading as the Romans wrote it, its
// Latin in italics, and the festival of that day on a line of its own; a screen reader hears
// the same words.
void tst_MainWindow::romanDateAndFestivalFollowTheBirthDate()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, latin);
    QFETCH(QStringList, lines);

    // Another date first, so that nothing passes by staying as it was.
    request(u"Livia"_s, 13, 12, 1950); // the Ides of December, with the Ludi Plebeii long over
    // The date under test, after another date has filled the page.
    request(u"Livia"_s, day, month, year);
    // Each row's date is valid, so no message is expected.
    QVERIFY(desktop->messages.isEmpty());
    QLabel *label = named<QLabel>(u"lblRomanDate"_s);
    // The label's words, markup stripped, split at line breaks, must be exactly the row's lines.
    QCOMPARE(QTextDocumentFragment::fromHtml(label->text()).toPlainText().split(u'\n'), lines);
    // The Latin of the date, and only that, sits in italics.
    QVERIFY2(label->text().contains(u"<i>"_s + latin + u"</i>"_s), qPrintable(label->text()));
    // Lines joined with one blank: what a screen reader says.
    QCOMPARE(label->accessibleName(), lines.join(u' '));
    QVERIFY(label->isVisible());
}

// The longest texts the table can give keep to two lines inside the strip, on every day of a
// common and of a leap year.
void tst_MainWindow::romanDateFitsItsStripOnEveryDayOfTheYear()
{
    QLabel *label = named<QLabel>(u"lblRomanDate"_s);
    // The label's own rectangle in its parent's coordinates; the checks keep it clear of the Back
    // button and of both frames.
    const QRect strip = label->geometry();
    QVERIFY(!strip.intersects(named<QPushButton>(u"cmdBackToMain"_s)->geometry()));
    QVERIFY(!strip.intersects(named<QFrame>(u"fraSunSign"_s)->geometry()));
    QVERIFY(!strip.intersects(named<QFrame>(u"fraRoman"_s)->geometry()));
    // The strip stays inside the result page's area.
    QVERIFY(named<QFrame>(u"Frame2"_s)->rect().contains(strip));
    QVERIFY(strip.right() < named<QPushButton>(u"cmdBackToMain"_s)->x());

    // Counts the valid dates tried, to prove the skip below only dropped dates that do not exist.
    int filled = 0;
    // 1999 is a common year and 2000 a leap year, so the added day and 29 February are both
    // covered.
    for (const int year : {1999, 2000}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                // checkBirthDate takes the day and month as list indices, one less than the date;
                // invalid dates such as 31 April are skipped.
                if (checkBirthDate(day - 1, month - 1, year) != DateProblem::None)
                    continue;
                // A copy of the window's reading with only the birth date changed.
                Reading reading = window->currentReading();
                reading.Born = BirthDate{year, month, day};
                // The sign does not change the date text, so Aries, index 0, serves for every day.
                fillSignPage(*window, reading, SignIndex{0});
                // Every text starts with the Latin in italics; QVERIFY2 prints the failing date as
                // day.month.year.
                QVERIFY2(label->text().startsWith(u"Born <i>"_s),
                         qPrintable(u"%1.%2.%3"_s.arg(day).arg(month).arg(year)));
                // Wraps to fit in the strip for the longest texts of the year.
                QVERIFY2(textFits(label), qPrintable(label->text()));
                ++filled;
            }
        }
    }
    // 365 + 366 = 731: every real date of both years was filled and checked.
    QCOMPARE(filled, 365 + 366);
}

// The Roman date is part of the sun-sign page: on show with its tab, gone with the deity tab
// and with the input page, back with the next reading.
void tst_MainWindow::romanDateBelongsToTheSunSignTab()
{
    QLabel *label = named<QLabel>(u"lblRomanDate"_s);
    // Before any reading the result page is behind, so the date is not visible.
    QVERIFY(!label->isVisible());
    // 21 April 1990, the Parilia.
    request(u"Livia"_s, 21, 4, 1990);
    QVERIFY(label->isVisible());
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    // The deity tab hides it: the reason takes that strip.
    QVERIFY(!label->isVisible());
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(0).center());
    QVERIFY(label->isVisible());
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    // Back to the input page from the deity tab.
    QTest::mouseClick(named<QPushButton>(u"cmdBackToMain"_s), Qt::LeftButton);
    // Covered with the whole result page.
    QVERIFY(!label->isVisible());
    // The covered page keeps what it showed.
    QVERIFY(label->text().contains(u"Parilia"_s));

    // A new reading from the input page, and one asked for from the deity tab.
    request(u"Livia"_s, 2, 1, 1990);
    // A new reading on 2 January shows the sun-sign tab and its date again.
    QVERIFY(label->isVisible());
    // The new text replaced the old one: no Parilia on 2 January.
    QVERIFY(!label->text().contains(u"Parilia"_s));
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    // Index 20 is the 21st and index 3 is April, so the next reading is 21 April 1990 again.
    named<QComboBox>(u"cboDate"_s)->setCurrentIndex(20);
    named<QComboBox>(u"cboMonth"_s)->setCurrentIndex(3);
    // A request while the deity tab is in front.
    named<QAction>(u"mnuCalculate"_s)->trigger();
    // A new reading brings the sun-sign tab forward even when asked from the deity tab.
    QCOMPARE(named<QTabBar>(u"TS"_s)->currentIndex(), 0);
    QVERIFY(label->isVisible());
    // The date line shows the new reading's festival.
    QVERIFY(label->text().contains(u"Parilia"_s));
}

void tst_MainWindow::nextAndBackStepThroughTheDeities_data()
{
    QTest::addColumn<int>("sign");
    // The deity names as the label shows them, in list order.
    QTest::addColumn<QStringList>("deities");
    QTest::newRow("Aries") << 0 << QStringList{u"MARS"_s, u"MINERVA"_s};
    // A single deity: Next and Back are at both ends at once.
    QTest::newRow("Taurus") << 1 << QStringList{u"VENUS"_s};
    QTest::newRow("Virgo") << 5 << QStringList{u"ATTIS"_s, u"CERES"_s, u"ADONIS"_s};
    QTest::newRow("Capricorn") << 9 << QStringList{u"PAN"_s, u"VESTA"_s};
    // Sagittarius has one deity whose name holds a comma.
    QTest::newRow("Sagittarius") << 8 << QStringList{u"DIANA, AS ARCHER"_s};
}

void tst_MainWindow::nextAndBackStepThroughTheDeities()
{
    QFETCH(int, sign);
    QFETCH(QStringList, deities);
    // Each sign on the 1st of the month after its start, 1990.
    readSign(sign);
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());

    // The first deity shows straight away.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), deities.first());
    // Each Next moves one step; the cursor equals the position of the deity on show.
    for (qsizetype i = 1; i < deities.size(); ++i) {
        QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
        QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), deities.at(i));
        QCOMPARE(qsizetype(window->currentReading().DeityCursor), i);
    }
    QVERIFY(desktop->messages.isEmpty());
    // One more Next past the end.
    QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    // The end is reported by a message, and nothing moves.
    QCOMPARE(desktop->messageTexts(), QStringList{u"You are at the last record"_s});
    QCOMPARE(desktop->messages.constLast().icon, Desktop::Icon::Critical);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), deities.last());
    // The cursor stays on the last position, size - 1.
    QCOMPARE(qsizetype(window->currentReading().DeityCursor), deities.size() - 1);

    // Back down to position 0 with no messages.
    for (qsizetype i = deities.size() - 2; i >= 0; --i) {
        QTest::mouseClick(named<QPushButton>(u"cmdBack"_s), Qt::LeftButton);
        QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), deities.at(i));
    }
    // Still only the one message from the end.
    QCOMPARE(desktop->messages.size(), 1);
    // One more Back before the start.
    QTest::mouseClick(named<QPushButton>(u"cmdBack"_s), Qt::LeftButton);
    QCOMPARE(desktop->messages.constLast().text, u"You are at the first record"_s);
    QCOMPARE(desktop->messages.constLast().icon, Desktop::Icon::Critical);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), deities.first());
    // The cursor stays at 0, not below it.
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    // The deity picture shows the first deity's picture, numbered by its index + 1.
    QCOMPARE(named<PictureBox>(u"imgRoman"_s)->source(),
             window->IMG2.source(rowOf(window->currentReading().DeityList[0]) + 1));
}

void tst_MainWindow::deityPageDependsOnlyOnSignAndDeity_data()
{
    // A sign read before, browsed to its last deity, then left by Back; -1 for none.
    QTest::addColumn<int>("earlier"); // a sign read (and browsed) before, or -1
    QTest::addColumn<int>("sign");
    // E.g. "NNBB" steps twice forward and twice back.
    QTest::addColumn<QString>("steps"); // N for Next, B for Back on the deity page
    QTest::addColumn<QString>("deity");
    // Expected lblResult_11, the planet's name.
    QTest::addColumn<QString>("planet");
    // Expected lblResult_12, the planet's Roman name.
    QTest::addColumn<QString>("roman");

    // The same deity must give the same planet texts whatever was read before, e.g. Mars after
    // Cancer or after Pisces.
    QTest::newRow("Mars first") << -1 << 0 << QString() << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Mars after Cancer")
        << 3 << 0 << QString() << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Mars after Pisces")
        << 11 << 0 << QString() << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Mars by Back") << -1 << 0 << u"NB"_s << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Minerva by Next") << -1 << 0 << u"N"_s << u"MINERVA"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Minerva after Virgo")
        << 5 << 0 << u"N"_s << u"MINERVA"_s << u"Mars"_s << u"Mars"_s;
    // Mars listed under another sign gives the same planet fields.
    QTest::newRow("Mars of Scorpio after Aries")
        << 0 << 7 << QString() << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Venus first") << -1 << 1 << QString() << u"VENUS"_s << u"Venus"_s << u"Venus"_s;
    QTest::newRow("Venus of Leo after Libra")
        << 6 << 4 << QString() << u"VENUS"_s << u"Venus"_s << u"Venus"_s;
    QTest::newRow("twins after Leo")
        << 4 << 2 << QString() << u"CASTOR AND PULLUX"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Mercury first")
        << -1 << 3 << QString() << u"MERCURY"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Mercury after Aries")
        << 0 << 3 << QString() << u"MERCURY"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Ceres by Next")
        << -1 << 5 << u"N"_s << u"CERES"_s << u"Mercury"_s << u"Mercury"_s;
    // Capricorn's last deity is left on show, then Virgo's third deity is reached with two Nexts.
    QTest::newRow("Adonis after Capricorn")
        << 9 << 5 << u"NN"_s << u"ADONIS"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Attis by Back")
        << -1 << 5 << u"NNBB"_s << u"ATTIS"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Vulcan after Taurus")
        << 1 << 6 << QString() << u"VULCAN"_s << u"Venus"_s << u"Venus"_s;
    // The Moon's Roman name is not its English one, so both fields are compared separately.
    QTest::newRow("Diana first") << -1 << 8 << QString() << u"DIANA, AS ARCHER"_s << u"Moon"_s
                                 << u"Luna"_s;
    QTest::newRow("Diana after Pisces")
        << 11 << 8 << QString() << u"DIANA, AS ARCHER"_s << u"Moon"_s << u"Luna"_s;
    QTest::newRow("Pan after Aquarius")
        << 10 << 9 << QString() << u"PAN"_s << u"Saturn"_s << u"Saturn"_s;
    QTest::newRow("Vesta by Next after Sagittarius")
        << 8 << 9 << u"N"_s << u"VESTA"_s << u"Saturn"_s << u"Saturn"_s;
    QTest::newRow("Pan by Back") << -1 << 9 << u"NB"_s << u"PAN"_s << u"Saturn"_s << u"Saturn"_s;
    QTest::newRow("Juno first") << -1 << 10 << QString() << u"JUNO"_s << u"Venus"_s << u"Venus"_s;
    QTest::newRow("Juno after Sagittarius")
        << 8 << 10 << QString() << u"JUNO"_s << u"Venus"_s << u"Venus"_s;
    QTest::newRow("Neptune first")
        << -1 << 11 << QString() << u"NEPTUNE"_s << u"Neptune"_s << u"Neptune"_s;
    QTest::newRow("Neptune after Cancer")
        << 3 << 11 << QString() << u"NEPTUNE"_s << u"Neptune"_s << u"Neptune"_s;
}

void tst_MainWindow::deityPageDependsOnlyOnSignAndDeity()
{
    QFETCH(int, earlier);
    QFETCH(int, sign);
    QFETCH(QString, steps);
    QFETCH(QString, deity);
    QFETCH(QString, planet);
    QFETCH(QString, roman);

    // Before any deity wrote them, the fields hold their placeholders.
    QCOMPARE(named<QLabel>(u"lblResult_11"_s)->text(), u"Mercury"_s);
    QCOMPARE(named<QLabel>(u"lblResult_12"_s)->text(), u"Pluto / Orcus"_s);

    // With -1 no earlier reading happens.
    if (earlier >= 0) {
        // Leave the deity page on the earlier sign's last deity, then go back.
        readSign(earlier);
        // Clicks Next until the cursor is on the last deity: for a two-deity sign once, for a
        // one-deity sign not at all.
        while (std::size_t(window->currentReading().DeityCursor) + 1
               < window->currentReading().DeityList.size())
            QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
        // Back to the input page, so the next reading starts from there.
        QTest::mouseClick(named<QPushButton>(u"cmdBackToMain"_s), Qt::LeftButton);
    }
    // The sign under test, starting at its first deity.
    readSign(sign);
    // Each 'N' clicks Next and any other character clicks Back.
    for (const QChar step : steps)
        QTest::mouseClick(step == u'N' ? named<QPushButton>(u"cmdNext"_s)
                                       : named<QPushButton>(u"cmdBack"_s),
                          Qt::LeftButton);
    // The steps never run past either end.
    QVERIFY(desktop->messages.isEmpty());

    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), deity);
    QCOMPARE(named<QLabel>(u"lblResult_11"_s)->text(), planet);
    QCOMPARE(named<QLabel>(u"lblResult_12"_s)->text(), roman);
    // Both planet fields say, on hovering and to a screen reader, what ties the planet to the
    // deity on show: her own star, or the ruling planet of the sign being read.
    const QString tie = plainText(named<QLabel>(u"lblResult_11"_s)->toolTip());
    // The tie must name the deity, taking the name before any comma and ignoring case: "DIANA, AS
    // ARCHER" is looked for as "DIANA"; the twins' row is matched by its own phrase.
    QVERIFY2(tie.contains(deity.section(u',', 0, 0), Qt::CaseInsensitive)
                 || tie.contains(u"Castor and Pollux"_s),
             qPrintable(tie));
    // Both planet fields carry the same tie, as tooltip and as accessible description.
    QCOMPARE(plainText(named<QLabel>(u"lblResult_12"_s)->toolTip()), tie);
    QCOMPARE(named<QLabel>(u"lblResult_11"_s)->accessibleDescription(), tie);
    QCOMPARE(named<QLabel>(u"lblResult_12"_s)->accessibleDescription(), tie);
}

void tst_MainWindow::deityPageIgnoresACursorOutsideTheList()
{
    // Aries lists two deities, so cursor positions 0 and 1 are inside the list.
    readSign(0); // Mars
    // The interpretation as filled for Mars, kept to compare after the out-of-range fills.
    const QString before = named<QLabel>(u"lblResult_23"_s)->text();
    Reading outside = window->currentReading();
    // Cursor 2 is one past the end of the two-item list.
    outside.DeityCursor = 2; // one past the last deity
    // A fill with a cursor outside the list leaves the page as it was.
    fillDeityPage(*window, outside);
    outside.DeityCursor = 5;
    fillDeityPage(*window, outside);
    // A negative cursor is ignored the same way.
    outside.DeityCursor = -1;
    fillDeityPage(*window, outside);
    // The page still shows Mars with its interpretation unchanged.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"MARS"_s);
    QCOMPARE(named<QLabel>(u"lblResult_23"_s)->text(), before);

    // "&Back" empties the list; the buttons of the covered deity frame are pressed all the same.
    named<QPushButton>(u"cmdBackToMain"_s)->click();
    // The list is empty after Back, while the deity frame keeps its texts.
    QVERIFY(window->currentReading().DeityList.empty());
    // click() presses the button without it being visible; an empty list reports the last record.
    named<QPushButton>(u"cmdNext"_s)->click();
    QCOMPARE(desktop->messageTexts(), QStringList{u"You are at the last record"_s});
    // The cursor stays at 0 on an empty list.
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    named<QPushButton>(u"cmdBack"_s)->click();
    // Back on an empty list reports the first record.
    QCOMPARE(desktop->messages.constLast().text, u"You are at the first record"_s);
    // Pressing on an empty list rewrote nothing on the page.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"MARS"_s);
}

void tst_MainWindow::backToMainResetsTheDeityListAndCursor()
{
    readSign(0);
    // Aries, one step to its second deity.
    QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"MINERVA"_s);
    QTest::mouseClick(named<QPushButton>(u"cmdBackToMain"_s), Qt::LeftButton);
    // Back clears the list and resets the cursor to 0.
    QVERIFY(window->currentReading().DeityList.empty());
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    QVERIFY(liesAbove(named<QGroupBox>(u"Frame1"_s), named<QFrame>(u"Frame2"_s)));
    // The covered result page keeps what it showed.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"MINERVA"_s);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"ARIES"_s);
    // The name stays for the next request.
    QCOMPARE(named<QLineEdit>(u"txtName"_s)->text(), u"Livia"_s);
    QTest::mouseClick(named<QPushButton>(u"cmdProceed"_s), Qt::LeftButton);
    // The next reading starts again at the first deity.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"MARS"_s);
}

void tst_MainWindow::requestWhileResultsShowKeepsTheDeityOnShow()
{
    // Virgo's list has three deities.
    readSign(5); // Virgo: Attis, Ceres, Adonis
    QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"ADONIS"_s);
    // A new request while results are in front, for the same date.
    named<QAction>(u"mnuCalculate"_s)->trigger();
    QCOMPARE(shownSign(), u"Virgo"_s);
    // The same sign keeps the cursor on the third deity.
    QCOMPARE(int(window->currentReading().DeityCursor), 2);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"ADONIS"_s);

    // A shorter list leaves the cursor beyond it: the deity page keeps its text.
    named<QComboBox>(u"cboMonth"_s)->setCurrentIndex(4); // 1 May: Taurus, Venus alone
    // The new list has one deity while the cursor is still 2.
    named<QAction>(u"mnuCalculate"_s)->trigger();
    QCOMPARE(shownSign(), u"Taurus"_s);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"TAURUS"_s);
    // The cursor is out of range for the new list, so the deity page keeps the old text.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"ADONIS"_s);
    // Next from a cursor past the end sets it back to 0 and shows the first deity.
    QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"VENUS"_s);
}

void tst_MainWindow::tabsSwitchFramesAndKeepBothPages()
{
    // Capricorn on 1 January 1990: two deities, no sky note.
    readSign(9);
    // The sun-sign texts are kept to compare after the tab round trip.
    const QString sign = named<QLabel>(u"lblResult_0"_s)->text();
    const QString traits = named<TraitsBox>(u"txtTraits_0"_s)->toPlainText();
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    // The clicked tab brings its frame forward.
    QVERIFY(liesAbove(named<QFrame>(u"fraRoman"_s), named<QFrame>(u"fraSunSign"_s)));
    // Next moves the deity to Vesta while the deity frame is in front.
    QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"VESTA"_s);
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(0).center());
    // The sun-sign frame comes back with its texts, and the deity page keeps Vesta.
    QVERIFY(liesAbove(named<QFrame>(u"fraSunSign"_s), named<QFrame>(u"fraRoman"_s)));
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), sign);
    QCOMPARE(named<TraitsBox>(u"txtTraits_0"_s)->toPlainText(), traits);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"VESTA"_s);
    QVERIFY(liesAbove(named<QFrame>(u"Frame2"_s), named<QGroupBox>(u"Frame1"_s)));
    // Every control stays enabled and keeps its contents; what lies behind
    // (the input page, the deity frame, the covered banner) is hidden.
    for (QWidget *widget : window->centralWidget()->findChildren<QWidget *>()) {
        // Skips unnamed widgets, Qt's qt_ internals and the tab bar's children such as its scroll
        // buttons.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s)
            || qobject_cast<QTabBar *>(widget->parentWidget()))
            continue; // the toolkit's own parts, such as scroll buttons
        // Behind: the input page, the deity frame with its reason line, and the covered banner.
        const bool covered = widget == named<QGroupBox>(u"Frame1"_s)
            || named<QGroupBox>(u"Frame1"_s)->isAncestorOf(widget)
            || widget == named<QFrame>(u"fraRoman"_s)
            || named<QFrame>(u"fraRoman"_s)->isAncestorOf(widget)
            || widget == named<QLabel>(u"lblDeityReason"_s)
            || widget == named<ClickableLabel>(u"lblFullBrand"_s);
        // 1 January: nothing for the sky note to say, so it stays hidden.
        const bool noNote = widget == named<QLabel>(u"lblSkyNote"_s)
            || widget == named<ClickableLabel>(u"lblOtherSign"_s)
            || widget == named<ClickableLabel>(u"lblBirthHour"_s);
        // Every named control is visible unless it is behind or is one of the three note controls
        // hidden on 1 January.
        QVERIFY2(widget->isVisible() == (!covered && !noNote), qPrintable(widget->objectName()));
        // Covered controls stay enabled.
        QVERIFY(widget->isEnabled());
    }
}

void tst_MainWindow::sameDeityShowsTheSameFieldsWhicheverSignListsIt()
{
    // Aries's first deity is Mars.
    readSign(0); // Aries: Mars
    QStringList fromAries;
    // Values 10 to 23 are the deity's name, planet and fields.
    for (int i = 10; i <= 23; ++i)
        fromAries.append(named<QLabel>(u"lblResult_"_s + QString::number(i))->text());
    QTest::mouseClick(named<QPushButton>(u"cmdBackToMain"_s), Qt::LeftButton);
    // Scorpio's first deity is also Mars.
    readSign(7); // Scorpio: Mars
    // The same fourteen texts: the sign does not change these fields, while the reason line can
    // differ.
    for (int i = 10; i <= 23; ++i)
        QCOMPARE(named<QLabel>(u"lblResult_"_s + QString::number(i))->text(), fromAries.at(i - 10));
}

void tst_MainWindow::deityPageSaysWhyItsDeityWatchesOverTheSign_data()
{
    QTest::addColumn<int>("sign");
    // Each 'N' clicks Next once.
    QTest::addColumn<QString>("steps"); // N for Next on the deity page
    QTest::addColumn<QString>("deity");
    // Phrases the reason must contain.
    QTest::addColumn<QStringList>("says");
    QTest::newRow("Libra: Vulcan, by Manilius")
        << 6 << QString() << u"VULCAN"_s
        << QStringList{u"Vulcan"_s, u"Manilius"_s, u"Astronomica 2.439-447"_s};
    QTest::newRow("Leo: Venus, a modern pairing")
        << 4 << QString() << u"VENUS"_s
        << QStringList{u"A modern pairing"_s, u"Venus"_s, u"Jupiter"_s};
    QTest::newRow("Aries: Mars, by his planet's house")
        << 0 << QString() << u"MARS"_s << QStringList{u"Ptolemy"_s, u"Tetrabiblos 1.17"_s};
    QTest::newRow("Aries: Minerva after Next, by Manilius")
        << 0 << u"N"_s << u"MINERVA"_s << QStringList{u"Minerva"_s, u"Manilius"_s};
    QTest::newRow("Capricorn: Pan, the Sea-Goat himself")
        << 9 << QString() << u"PAN"_s << QStringList{u"Sea-Goat"_s, u"Hyginus"_s};
}

void tst_MainWindow::deityPageSaysWhyItsDeityWatchesOverTheSign()
{
    QFETCH(int, sign);
    QFETCH(QString, steps);
    QFETCH(QString, deity);
    QFETCH(QStringList, says);
    readSign(sign);
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    // The characters only count the clicks.
    for (const QChar step : steps) {
        Q_UNUSED(step);
        QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    }
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), deity);
    // The deity on show is read from the window's list at its cursor.
    const DeityIndex shown
        = window->currentReading().DeityList[std::size_t(window->currentReading().DeityCursor)];
    // The catalogue's reason for this sign and deity.
    const std::optional<DeityReasonText> reason = deityReason(SignIndex{sign}, shown);
    QVERIFY(reason.has_value());
    // The label shows the catalogue's text unchanged.
    QCOMPARE(named<QLabel>(u"lblDeityReason"_s)->text(), toQString(reason->text));
    for (const QString &phrase : says)
        QVERIFY2(named<QLabel>(u"lblDeityReason"_s)->text().contains(phrase), qPrintable(phrase));
    QVERIFY(named<QLabel>(u"lblDeityReason"_s)->isVisible());
}

// The reason is a line of the deity page: on screen with the deity frame,
// gone with the sun-sign frame and with the input page, and always the
// reason of the deity on show.
void tst_MainWindow::reasonIsOnScreenWithTheDeityFrameOnly()
{
    // The catalogue reason text for a sign and deity.
    const auto why = [](SignIndex sign, DeityIndex deity) {
        return toQString(deityReason(sign, deity)->text);
    };
    QVERIFY(!named<QLabel>(u"lblDeityReason"_s)->isVisible());
    // Aries opens on the sun-sign tab: the reason is filled but not visible.
    readSign(0); // Aries: Mars, Minerva
    QVERIFY(!named<QLabel>(u"lblDeityReason"_s)->isVisible());
    // Already the reason for Mars under Aries while hidden.
    QCOMPARE(named<QLabel>(u"lblDeityReason"_s)->text(), why(SignIndex{0}, DeityIndex{0}));

    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    // The deity tab shows it.
    QVERIFY(named<QLabel>(u"lblDeityReason"_s)->isVisible());
    QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    // Next changes the reason with the deity.
    QCOMPARE(named<QLabel>(u"lblDeityReason"_s)->text(), why(SignIndex{0}, DeityIndex{1}));
    QVERIFY(named<QLabel>(u"lblDeityReason"_s)->isVisible());

    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(0).center());
    // The sun-sign tab hides it again.
    QVERIFY(!named<QLabel>(u"lblDeityReason"_s)->isVisible());
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    QVERIFY(named<QLabel>(u"lblDeityReason"_s)->isVisible());
    // Back on the deity tab the reason is still the second deity's.
    QCOMPARE(named<QLabel>(u"lblDeityReason"_s)->text(), why(SignIndex{0}, DeityIndex{1}));

    QTest::mouseClick(named<QPushButton>(u"cmdBack"_s), Qt::LeftButton);
    // Back returns the reason to the first deity's.
    QCOMPARE(named<QLabel>(u"lblDeityReason"_s)->text(), why(SignIndex{0}, DeityIndex{0}));
    QTest::mouseClick(named<QPushButton>(u"cmdBackToMain"_s), Qt::LeftButton);
    // The input page hides it with the whole result page.
    QVERIFY(!named<QLabel>(u"lblDeityReason"_s)->isVisible());

    // A new reading opens on the sun-sign tab: the reason waits with its page.
    readSign(7); // Scorpio: Mars again, for another reason
    // A new reading opens on the sun-sign tab, so the reason is hidden.
    QVERIFY(!named<QLabel>(u"lblDeityReason"_s)->isVisible());
    // Scorpio's reason for Mars, filled before the tab is clicked.
    QCOMPARE(named<QLabel>(u"lblDeityReason"_s)->text(), why(SignIndex{7}, DeityIndex{0}));
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    QVERIFY(named<QLabel>(u"lblDeityReason"_s)->isVisible());
    // The Scorpio reason differs from Aries's for the same deity.
    QVERIFY(named<QLabel>(u"lblDeityReason"_s)->text() != why(SignIndex{0}, DeityIndex{0}));
}

void tst_MainWindow::everyReasonFitsTwoLinesBesideBack_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("position");
    // One row for each sign and each position in its list, so every reason is tried.
    for (const SignIndex sign : AllSigns) {
        const DeityIndexList &list = deitiesOfSign(sign);
        for (std::size_t position = 0; position < list.size(); ++position) {
            // The deity index at that position, for the row name only.
            const auto deity = std::size_t(list[position]);
            // Rows are named "Sign, Deity"; the sign goes in as its row number.
            QTest::addRow("%s, %s", SignName.cells[std::size_t(sign)].data(),
                          DeityName.cells[deity].data())
                << rowOf(sign) << int(position);
        }
    }
}

void tst_MainWindow::everyReasonFitsTwoLinesBesideBack()
{
    QFETCH(int, sign);
    QFETCH(int, position);
    // The sign's date and the deity tab, then Next to the position.
    readSign(sign);
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    for (int step = 0; step < position; ++step)
        QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    QLabel *why = named<QLabel>(u"lblDeityReason"_s);
    // Every listed deity has a reason.
    QVERIFY(!why->text().isEmpty());
    QVERIFY2(textFits(why), qPrintable(why->text()));
    // The text needs at most two line spacings of height.
    QVERIFY2(textNeeds(why).height() <= 2 * why->fontMetrics().lineSpacing(),
             qPrintable(why->text()));
    // In the strip under the frames, clear of "&Back".
    QVERIFY(why->geometry().top() >= named<QFrame>(u"fraRoman"_s)->geometry().bottom());
    // The right edge stays left of the Back button.
    QVERIFY(why->geometry().right() < named<QPushButton>(u"cmdBackToMain"_s)->geometry().left());
    // The bottom stays inside the result page's height.
    QVERIFY(why->geometry().bottom() < named<QFrame>(u"Frame2"_s)->height());
    // The reason is italic white text.
    QVERIFY(why->font().italic());
    QCOMPARE(why->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void tst_MainWindow::linksOpenExactlyTheirPages_data()
{
    // Either an action's object name or a clickable label's.
    QTest::addColumn<QString>("control");
    // The page URL the control must open, taken from the program's own constants.
    QTest::addColumn<QString>("page");
    QTest::newRow("Online Help") << u"mnuOnline"_s << QString(modHelp::OnlineHelpPage);
    QTest::newRow("Visit Us Online") << u"mnuVisit"_s << QString(modHelp::HomePage);
    QTest::newRow("Check for Software Update") << u"mnuUpdate"_s << QString(modHelp::DownloadPage);
    QTest::newRow("Donate") << u"mnuDonate"_s << QString(modHelp::DonatePage);
    QTest::newRow("forum label") << u"Label14"_s << QString(modHelp::HomePage);
    QTest::newRow("fully branded banner")
        << u"lblFullBrand"_s << QString(modHelp::FullyBrandedPage);
    QTest::newRow("co-brand banner") << u"lblCobrand"_s << QString(modHelp::CoBrandPage);
}

void tst_MainWindow::linksOpenExactlyTheirPages()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    // Cancer, so the result page is in front while links are used.
    readSign(3);
    const QString shown = named<QLabel>(u"lblResult_0"_s)->text();
    // Each of two activations opens the page once: the count grows to 1, then 2.
    for (int click = 1; click <= 2; ++click) {
        // Actions are triggered; any other name must be a clickable label.
        if (auto *action = window->findChild<QAction *>(control)) {
            action->trigger();
        } else {
            auto *label = window->findChild<ClickableLabel *>(control);
            QVERIFY(label);
            // Bring the banner forward, as the draw at start-up may.
            window->showBanner(control == u"lblFullBrand" ? Banner::FullBrand : Banner::CoBrand);
            // A real mouse click on the label.
            QTest::mouseClick(label, Qt::LeftButton);
        }
        QCOMPARE(desktop->openedUrls.size(), click);
        // The last URL opened is the row's page.
        QCOMPARE(desktop->openedUrls.constLast(), QUrl(page));
    }
    // Links open pages without messages.
    QVERIFY(desktop->messages.isEmpty());
    // The reading on show is unchanged.
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), shown);
    // The result page stays in front.
    QVERIFY(liesAbove(named<QFrame>(u"Frame2"_s), named<QGroupBox>(u"Frame1"_s)));
}

void tst_MainWindow::donateBarEntryIsACommandWithoutAMenu()
{
    // Donate has no menu of its own.
    QVERIFY(!named<QAction>(u"mnuDonate"_s)->menu());
    // Where the bar draws the entry; an invalid rectangle would mean it is not on the bar.
    const QRect entry = window->menuBar()->actionGeometry(named<QAction>(u"mnuDonate"_s));
    QVERIFY(entry.isValid());
    // A click on the bar, as a user would make.
    QTest::mouseClick(window->menuBar(), Qt::LeftButton, {}, entry.center());
    // Retried, in case the bar handles the click after the event loop runs.
    QTRY_COMPARE(desktop->openedUrls.size(), 1);
    QCOMPARE(desktop->openedUrls.constFirst(), QUrl(QString(modHelp::DonatePage)));
    // No popup is left open by the click.
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_MainWindow::cuspDateShowsWhatTheSkyDid_data()
{
    // The date of the reading.
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    // The upper-case sign expected on the label.
    QTest::addColumn<QString>("sign");
    // The start of the note, compared as a prefix.
    QTest::addColumn<QString>("noteStart");
    // The other-sign link's text.
    QTest::addColumn<QString>("link");
    // Whether the hour-of-birth link shows.
    QTest::addColumn<bool>("asksBirthHour");
    // 22 July 1990: the Sun entered Leo at 02:22 UT on the 23rd, late on the 22nd in the
    // Americas: the table's Leo stands.
    QTest::newRow("22 July 1990") << 22 << 7 << 1990 << u"LEO"_s
                                  << u"The traditional dates give Leo. The Sun entered Leo at 02:"_s
                                  << u"Read Cancer"_s << true;
    // 20 April 2000: the Sun had entered Taurus on the evening of the 19th at Greenwich; the
    // table's Aries held early on the 20th in the east.
    QTest::newRow("20 April 2000") << 20 << 4 << 2000 << u"ARIES"_s
                                   << u"The traditional dates give Aries. The Sun left Aries at "_s
                                   << u"Read Taurus"_s << true;
    // 21 July 1990: Leo held nowhere on Earth that day. No hour of birth can change that.
    QTest::newRow("21 July 1990")
        << 21 << 7 << 1990 << u"CANCER"_s
        << u"The traditional dates give Leo from 21 July, but on this date the Sun stood in "
           u"Cancer all day everywhere on Earth"_s
        << u"Read Leo"_s << false;
}

// The sign of the reading is the table's where the Sun stood in it on the date, the Sun's
// where it did not; the page says what the sky did at once, beside the sign, with the other
// sign (and where the hour matters, the hour of birth) one link away.
void tst_MainWindow::cuspDateShowsWhatTheSkyDid()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, sign);
    QFETCH(QString, noteStart);
    QFETCH(QString, link);
    QFETCH(bool, asksBirthHour);

    // A request on the cusp date.
    request(u"Livia"_s, day, month, year);
    QVERIFY(desktop->messages.isEmpty());
    // The label shows the sign the reading chose.
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), sign);
    QCOMPARE(shownSign().toUpper(), sign);
    // The reading opens on the sun-sign tab with the note on it.
    QCOMPARE(named<QTabBar>(u"TS"_s)->currentIndex(), 0);
    QVERIFY(liesAbove(named<QFrame>(u"fraSunSign"_s), named<QFrame>(u"fraRoman"_s)));
    // The note and the other-sign link always show on these dates; the hour link only where the
    // row says.
    QVERIFY(named<QLabel>(u"lblSkyNote"_s)->isVisible());
    QVERIFY(named<ClickableLabel>(u"lblOtherSign"_s)->isVisible());
    QCOMPARE(named<ClickableLabel>(u"lblBirthHour"_s)->isVisible(), asksBirthHour);

    // The sky is computed again, independently, to compare with what the reading stored.
    const DateSky sky = skyOnDate(year, month, day);
    QVERIFY(window->currentReading().Sky == sky);
    // The note the catalogue gives for this sky and the shown sign.
    const std::optional<SkyNote> note = skyNoteFor(sky, *window->currentReading().CurrentSign);
    QVERIFY(note);
    const QString text = named<QLabel>(u"lblSkyNote"_s)->text();
    // The label shows the note's text unchanged.
    QCOMPARE(text, QString::fromStdString(note->text));
    QVERIFY2(text.startsWith(noteStart), qPrintable(text));
    // The link names the other sign.
    QCOMPARE(named<ClickableLabel>(u"lblOtherSign"_s)->text(), link);
    if (asksBirthHour)
        QCOMPARE(named<ClickableLabel>(u"lblBirthHour"_s)->text(), u"Hour of birth..."_s);
}

void tst_MainWindow::otherDatesShowNoNote_data()
{
    // 0 for none; otherwise a cusp day read first in the same year.
    QTest::addColumn<int>("earlierDay"); // a reading before, 0 for none
    QTest::addColumn<int>("earlierMonth");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    // A mid-sign day has no note.
    QTest::newRow("5 August 1990, mid-sign") << 0 << 0 << 5 << 8 << 1990;
    QTest::newRow("24 July 1990, Leo all through") << 0 << 0 << 24 << 7 << 1990;
    QTest::newRow("7 July 1990, Cancer all through") << 0 << 0 << 7 << 7 << 1990;
    // The first and last dates of the lists.
    QTest::newRow("1 January 1900") << 0 << 0 << 1 << 1 << 1900;
    QTest::newRow("31 December 2050") << 0 << 0 << 31 << 12 << 2050;
    // A cusp date first, then a mid-sign date: the note of the first must go.
    QTest::newRow("mid-sign after a cusp date") << 22 << 7 << 5 << 8 << 1990;
}

void tst_MainWindow::otherDatesShowNoNote()
{
    QFETCH(int, earlierDay);
    QFETCH(int, earlierMonth);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    if (earlierDay) {
        // The earlier date, read and left.
        request(u"Livia"_s, earlierDay, earlierMonth, year);
        // The note showed for the cusp date.
        QVERIFY(named<QLabel>(u"lblSkyNote"_s)->isVisible());
        QTest::mouseClick(named<QPushButton>(u"cmdBackToMain"_s), Qt::LeftButton);
    }
    // The date under test.
    request(u"Livia"_s, day, month, year);
    QVERIFY(desktop->messages.isEmpty());
    QVERIFY(liesAbove(named<QFrame>(u"Frame2"_s), named<QGroupBox>(u"Frame1"_s)));
    // None of the three note controls shows.
    QVERIFY(!named<QLabel>(u"lblSkyNote"_s)->isVisible());
    QVERIFY(!named<ClickableLabel>(u"lblOtherSign"_s)->isVisible());
    QVERIFY(!named<ClickableLabel>(u"lblBirthHour"_s)->isVisible());
}

void tst_MainWindow::followSkyLink(const QString &how)
{
    // Activated in the way the row names.
    ClickableLabel *link = named<ClickableLabel>(u"lblOtherSign"_s);
    // A mouse click needs no focus.
    if (how == u"click") {
        QTest::mouseClick(link, Qt::LeftButton);
        return;
    }
    // Focus first, as keys only reach the focused label.
    if (!link->hasFocus()) {
        link->setFocus(Qt::TabFocusReason);
        // Retried, since focus may land through the event loop.
        QTRY_VERIFY(link->hasFocus());
    }
    // Return, Space, or by default keypad Enter.
    if (how == u"Return")
        QTest::keyClick(link, Qt::Key_Return);
    else if (how == u"Space")
        QTest::keyClick(link, Qt::Key_Space);
    else
        QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
}

void tst_MainWindow::skyLinkGivesTheOtherSignsWholeReading_data()
{
    // The way the sky link is activated.
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << u"click"_s;
    QTest::newRow("Return") << u"Return"_s;
    QTest::newRow("Space") << u"Space"_s;
    QTest::newRow("keypad Enter") << u"Enter"_s;
}

void tst_MainWindow::skyLinkGivesTheOtherSignsWholeReading()
{
    QFETCH(QString, how);
    // 22 July 1990: Leo by the table, Cancer as the other sign.
    request(u"Livia"_s, 22, 7, 1990);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"LEO"_s);
    // The stored sky, compared after the link to see it was not recomputed.
    const DateSky sky = *window->currentReading().Sky;

    followSkyLink(how);
    // Cancer's whole reading: both pages, Mercury on the deity page, the sun-sign tab in front.
    const SignIndex leo{4};
    const SignIndex cancer{3};
    // Leo is sign 4 and Cancer sign 3; the link reads Cancer in full.
    QCOMPARE(window->currentReading().CurrentSign, cancer);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"CANCER"_s);
    QCOMPARE(named<QLabel>(u"lblResult_1"_s)->text(), toQString(SignElement[cancer]));
    QCOMPARE(named<QLabel>(u"lblResult_9"_s)->text(), toQString(SignFamousPersons[cancer]));
    QCOMPARE(named<TraitsBox>(u"txtTraits_0"_s)->toPlainText(),
             toQString(SignPositiveTraits[cancer]));
    QCOMPARE(named<PictureBox>(u"picSunSign"_s)->source(), window->IMG1.source(rowOf(cancer) + 1));
    // Cancer's whole list, from its first deity.
    QVERIFY(window->currentReading().DeityList == deitiesOfSign(cancer));
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"MERCURY"_s);
    // The planet field matches the page built for Cancer's first deity.
    QCOMPARE(named<QLabel>(u"lblResult_11"_s)->text(),
             deityPageOf(cancer, deitiesOfSign(cancer)[0]).planet->name);
    // The sun-sign tab is in front after the link.
    QCOMPARE(named<QTabBar>(u"TS"_s)->currentIndex(), 0);
    QVERIFY(liesAbove(named<QFrame>(u"fraSunSign"_s), named<QFrame>(u"fraRoman"_s)));
    QVERIFY(liesAbove(named<QFrame>(u"Frame2"_s), named<QGroupBox>(u"Frame1"_s)));
    // The date stays the one asked for, and the way back is offered in the same way.
    QVERIFY(window->currentReading().Born == (BirthDate{1990, 7, 22}));
    QVERIFY(window->currentReading().Sky == sky);
    // The note now is the one for Cancer on that sky.
    QCOMPARE(named<QLabel>(u"lblSkyNote"_s)->text(),
             QString::fromStdString(skyNoteFor(sky, cancer)->text));
    QVERIFY(named<QLabel>(u"lblSkyNote"_s)->text().startsWith(u"This is the reading for Cancer"_s));
    // The link now offers Leo.
    QCOMPARE(named<ClickableLabel>(u"lblOtherSign"_s)->text(), u"Read Leo"_s);
    QVERIFY(named<ClickableLabel>(u"lblOtherSign"_s)->isVisible());
    QVERIFY(named<ClickableLabel>(u"lblBirthHour"_s)->isVisible());
    // After a key the keyboard stays on the link, so the next key works.
    if (how != u"click")
        QCOMPARE(QApplication::focusWidget(), named<ClickableLabel>(u"lblOtherSign"_s));

    // The same way again: back to Leo.
    followSkyLink(how);
    QCOMPARE(window->currentReading().CurrentSign, leo);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"LEO"_s);
    // Leo's first deity.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"VENUS"_s);
    QCOMPARE(named<QLabel>(u"lblSkyNote"_s)->text(),
             QString::fromStdString(skyNoteFor(sky, leo)->text));
    // The link offers Cancer again.
    QCOMPARE(named<ClickableLabel>(u"lblOtherSign"_s)->text(), u"Read Cancer"_s);
    QVERIFY(desktop->messages.isEmpty());
    // No page was opened by the link.
    QVERIFY(desktop->openedUrls.isEmpty());
}

// 22 August 1990: Virgo by the table, the Sun in Leo until 09:21 UT on the 23rd. Whatever
// deity was on show, each sign's reading opens on its first deity.
void tst_MainWindow::skyLinkStartsTheOtherSignAtItsFirstDeity()
{
    // 22 August 1990: Virgo by the table, with Leo offered.
    request(u"Livia"_s, 22, 8, 1990);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"VIRGO"_s);
    // Virgo starts with Attis.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"ATTIS"_s);
    QCOMPARE(named<ClickableLabel>(u"lblOtherSign"_s)->text(), u"Read Leo"_s);
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    // Next to Ceres, the second deity.
    QTest::mouseClick(named<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"CERES"_s);
    // Back to the sun-sign tab, where the link is.
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(0).center());

    // Leo's reading, at its first deity.
    QTest::mouseClick(named<ClickableLabel>(u"lblOtherSign"_s), Qt::LeftButton);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"LEO"_s);
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"VENUS"_s);
    // The link now offers Virgo.
    QCOMPARE(named<ClickableLabel>(u"lblOtherSign"_s)->text(), u"Read Virgo"_s);

    // Back to Virgo: the cursor starts at 0, not on Ceres as before.
    QTest::mouseClick(named<ClickableLabel>(u"lblOtherSign"_s), Qt::LeftButton);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"VIRGO"_s);
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), u"ATTIS"_s);
    // No message on the way.
    QVERIFY(desktop->messages.isEmpty());
}

void tst_MainWindow::skyLinkJoinsTheTabRingOnlyWhileShown()
{
    // A cusp date, so the note's links show.
    request(u"Livia"_s, 22, 7, 1990);
    // The link follows the tab row while the sun-sign page shows it.
    named<QTabBar>(u"TS"_s)->setFocus(Qt::TabFocusReason);
    // From the tab row, Tab goes to the link.
    QTest::keyClick(named<QTabBar>(u"TS"_s), Qt::Key_Tab);
    // The link follows the tab row in the ring.
    QCOMPARE(QApplication::focusWidget(), named<ClickableLabel>(u"lblOtherSign"_s));
    // Covered by the deity page, it is out of the ring.
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    // On the deity tab the link is covered.
    named<QTabBar>(u"TS"_s)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(named<QTabBar>(u"TS"_s), Qt::Key_Tab);
    // From the tab row, Tab goes to the deity page's Back.
    QCOMPARE(QApplication::focusWidget(), named<QPushButton>(u"cmdBack"_s));
    // And a mouse click follows it without taking the keyboard there.
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(0).center());
    // A mouse click on the link.
    QTest::mouseClick(named<ClickableLabel>(u"lblOtherSign"_s), Qt::LeftButton);
    // The link was followed to Cancer.
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"CANCER"_s);
    // The click did not give the link the keyboard.
    QVERIFY(!named<ClickableLabel>(u"lblOtherSign"_s)->hasFocus());
}

void tst_MainWindow::skyNoteFitsBesideTheSign_data()
{
    // The sign the Sun leaves.
    QTest::addColumn<int>("from");
    // The way the note tells the change; "way back" shows the other sign, "overruled" no change
    // that date.
    QTest::addColumn<QString>("kind");
    // Every change of sign, in each of the ways the note can tell it, the way back, and the
    // longest note of an hour of birth.
    for (int from = 0; from < SignCount; ++from) {
        // Nine kinds per sign, 108 rows in all.
        for (const QString &kind : {u"late"_s, u"early"_s, u"morning"_s, u"evening"_s,
                                    u"way back, late"_s, u"way back, morning"_s, u"overruled"_s,
                                    u"way back, overruled"_s, u"repeated hour"_s}) {
            // Rows are named "From into To, kind"; from Pisces, index 11, the next is index 0.
            QTest::addRow("%s into %s, %s", SignName.cells[std::size_t(from)].data(),
                          SignName.cells[std::size_t((from + 1) % 12)].data(), qPrintable(kind))
                << from << kind;
        }
    }
}

// The longest notes and their two links fit the free block between the values and the
// picture, x 3825 to 6150 and y 150 to 3300 twips (above the famous persons), and touch
// nothing else on the page.
void tst_MainWindow::skyNoteFitsBesideTheSign()
{
    // The sign left.
    QFETCH(int, from);
    QFETCH(QString, kind);
    // The next sign, wrapping from 11 back to 0.
    const int to = (from + 1) % 12;
    // A date in the month the later sign begins in: the 22nd of it.
    const int month = (to + 2) % 12 + 1;
    // The reading of the later sign, on its signDates entry, before the page is refilled.
    readSign(to);
    // The change moments are given in days from this midnight.
    const double midnight = julianDateAtMidnight(2000, month, 22);
    // Year, month and day, the table's sign, and a change from `from` to `to` whose moment is set
    // below.
    DateSky sky{2000, month, 22, SignIndex{from}, SignChange{0, SignIndex{from}, SignIndex{to}}};
    // The "overruled" kinds have no change; the others add days to midnight: 1.25 is 30 hours,
    // -0.42 about 10 hours before, 0.3 about 7 hours and 0.8 about 19 hours.
    if (kind.endsWith(u"overruled"_s))
        sky.change.reset(); // the table's later sign held nowhere that date
    else if (kind.endsWith(u"late"_s))
        sky.change->moment = midnight + 1.25; // the longest places: the west of North America
    else if (kind == u"early"_s)
        sky.change->moment = midnight - 0.42; // and in the east, Australia and New Zealand
    else if (kind.endsWith(u"morning"_s))
        sky.change->moment = midnight + 0.3;
    else
        sky.change->moment = midnight + 0.8;
    // A copy of the reading with the invented date and sky.
    Reading reading = window->currentReading();
    reading.Born = BirthDate{2000, month, 22};
    reading.Sky = sky;
    // The sign the sky gives; "way back" rows show the other of the two.
    SignIndex shown = sunSignOfDate(sky);
    if (kind.startsWith(u"way back"_s))
        shown = shown == SignIndex{from} ? SignIndex{to} : SignIndex{from};
    // The longest note: a birth hour seen twice, in two signs.
    if (kind == u"repeated hour"_s) {
        // About the longest words the hour of birth gives: an hour that came twice, in two
        // signs, in a zone of a long name.
        const std::string a = std::string(SignName[SignIndex{from}]);
        // The two sign names, built into the note text.
        const std::string b = std::string(SignName[SignIndex{to}]);
        // The sign at birth, the text, and the other sign offered.
        reading.AtBirth = BirthSky{
            SignIndex{from},
            "Born at 01:30 in America/Argentina/ComodRivadavia on 22 September 2000, an hour "
            "that came twice there, at 04:30 UT on 23 September 2000 and again at 05:30 UT on "
            "23 September 2000: the Sun stood in "
                + a + " at the first and in " + b + " at the second: this is the reading for " + a
                + ", and " + b + "'s is one link away.",
            SignIndex{to}};
        // The first sign, as the note says.
        shown = SignIndex{from};
    }
    // Fills the sun-sign page from the reading.
    fillSignPage(*window, reading, shown);

    QLabel *note = named<QLabel>(u"lblSkyNote"_s);
    QLabel *link = named<ClickableLabel>(u"lblOtherSign"_s);
    QLabel *hour = named<ClickableLabel>(u"lblBirthHour"_s);
    // The note and the other-sign link show on every kind.
    QVERIFY(note->isVisible() && link->isVisible());
    // The hour of birth matters only where the Sun changed sign while the date lasted.
    QCOMPARE(hour->isVisible(), !kind.endsWith(u"overruled"_s));
    // Each text fits its label.
    QVERIFY2(textFits(note), qPrintable(note->text()));
    QVERIFY2(textFits(link), qPrintable(link->text()));
    QVERIFY2(textFits(hour), qPrintable(hour->text()));
    // The links stay on one line.
    QVERIFY(!link->wordWrap() && !hour->wordWrap());
    // Only the longest note is set smaller to fit, and then no smaller than 6.5 points.
    if (kind == u"repeated hour"_s)
        QVERIFY(note->font().pointSizeF() >= 6.5);
    else
        QCOMPARE(note->font().pointSizeF(), note->parentWidget()->font().pointSizeF());
    // The free block is x 3825 and width 2325, ending at 6150; y 150 and height 3150, ending at
    // 3300.
    const QRect block = twipsRect(3825, 150, 2325, 3150);
    // Each label lies within the block.
    for (const QLabel *label : {note, link, hour})
        QVERIFY2(block.contains(label->geometry()), qPrintable(note->text()));
    // The link sits below the note, and the hour below the link where it shows.
    QVERIFY(link->geometry().top() > note->geometry().bottom());
    QVERIFY(!hour->isVisible() || hour->geometry().top() > link->geometry().bottom());
    // The other direct children of the sun-sign frame.
    for (QWidget *other :
         named<QFrame>(u"fraSunSign"_s)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Skips the three labels and anything hidden.
        if (other == note || other == link || other == hour || !other->isVisible())
            continue;
        // No visible control overlaps any of the three.
        for (const QLabel *label : {note, link, hour})
            QVERIFY2(!other->geometry().intersects(label->geometry()),
                     qPrintable(other->objectName()));
    }
}

bool tst_MainWindow::answerBirthHour(const QString &time, const QString &place)
{
    // The link that opens the dialog.
    ClickableLabel *link = named<ClickableLabel>(u"lblBirthHour"_s);
    // The keys only reach an active window.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return false;
    // From the traits box, Tab moves focus round to the link.
    named<TraitsBox>(u"txtTraits_1"_s)->setFocus(Qt::TabFocusReason);
    // At most 20 presses, so a ring without the link cannot loop forever.
    for (int presses = 0; presses < 20 && window->focusWidget() != link; ++presses)
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    // The link was not reached.
    if (window->focusWidget() != link)
        return false;
    // Set by the timer's callback once the dialog is found.
    bool answered = false;
    // The zero timer fires inside the dialog's own event loop, after the Return below has opened
    // it.
    QTimer::singleShot(0, this, [&answered, time, place] {
        // If the dialog is not the modal widget, the callback returns and `answered` stays false.
        QTRY_VERIFY(qobject_cast<BirthHourDialog *>(QApplication::activeModalWidget()));
        QWidget *dialog = QApplication::activeModalWidget();
        QCOMPARE(dialog->windowTitle(), u"Hour and place of birth"_s);
        // The dialog's first control holds the keyboard before typing.
        QTRY_VERIFY(QApplication::focusWidget()
                    && dialog->isAncestorOf(QApplication::focusWidget()));
        // Set before any key, so the test knows the dialog came up.
        answered = true;
        // The keys go where the dialog has its focus.
        const auto focused = [dialog] {
            // The dialog's focus widget, or the dialog itself.
            QWidget *focus = dialog->focusWidget();
            return focus ? focus : dialog;
        };
        // Empty time: Escape cancels the dialog.
        if (time.isEmpty()) {
            QTest::keyClick(focused(), Qt::Key_Escape);
            return;
        }
        // Ctrl+A selects the time, so typing replaces it.
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), time);
        // Tab moves to the place box.
        QTest::keyClick(focused(), Qt::Key_Tab);
        // The place text is replaced the same way.
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), place);
        // The first Return may only close the place list's completions.
        QTest::keyClick(focused(), Qt::Key_Return);
        // A second Return only if the first only closed the completions.
        if (dialog->isVisible())
            QTest::keyClick(focused(), Qt::Key_Return);
    });
    // Whatever went wrong in there, the dialog does not stay open.
    QTimer::singleShot(20000, this, [] {
        // Rejects a dialog still open after 20 seconds.
        if (auto *dialog = qobject_cast<BirthHourDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    // Return on the link opens the dialog; the call returns once it closes.
    QTest::keyClick(link, Qt::Key_Return);
    return answered;
}

void tst_MainWindow::hourOfBirthByKeyboardShowsTheSignOfThatMoment_data()
{
    // Time typed for the birth.
    QTest::addColumn<QString>("time");
    // The upper-case sign expected.
    QTest::addColumn<QString>("sign");
    // The end of the note.
    QTest::addColumn<QString>("sun");
    // The first deity of the expected sign.
    QTest::addColumn<QString>("deity");
    // 22 July 1990 in Los Angeles, seven hours behind UT in summer (the tz database's
    // America/Los_Angeles): the Sun entered Leo at 02:22 UT on the 23rd, 19:22 there.
    QTest::newRow("19:00, before the change")
        << u"19:00"_s << u"CANCER"_s
        << u"the Sun stood in Cancer, and entered Leo 22 minutes later."_s << u"MERCURY"_s;
    // After the change: Leo.
    QTest::newRow("19:30, just after it")
        << u"19:30"_s << u"LEO"_s
        << u"the Sun stood in Leo, which it had entered from Cancer 8 minutes earlier."_s
        << u"VENUS"_s;
    // An hour after the change: still Leo, with the minutes in hours and minutes.
    QTest::newRow("20:30, after it")
        << u"20:30"_s << u"LEO"_s
        << u"the Sun stood in Leo, which it had entered from Cancer 1 hour and 8 minutes "
           u"earlier."_s
        << u"VENUS"_s;
}

// 22 July 1990 shows the table's Leo. The hour and place of birth, given
// by keyboard alone, make it the sign of that moment, with the note saying on what it rests;
// the link stays to correct them.
void tst_MainWindow::hourOfBirthByKeyboardShowsTheSignOfThatMoment()
{
    // The birth time typed into the dialog.
    QFETCH(QString, time);
    QFETCH(QString, sign);
    QFETCH(QString, sun);
    QFETCH(QString, deity);

    // 22 July 1990, Leo by the table.
    request(u"Livia"_s, 22, 7, 1990);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"LEO"_s);
    // Answered by keyboard alone.
    QVERIFY(answerBirthHour(time, u"America/Los_Angeles"_s));
    // The sign of that moment.
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), sign);
    const QString note = named<QLabel>(u"lblSkyNote"_s)->text();
    // The note starts with the time and place given.
    QVERIFY2(note.startsWith(u"Born at "_s + time + u" in America/Los_Angeles on 22 July 1990, "_s),
             qPrintable(note));
    // The note ends with where the Sun stood.
    QVERIFY2(note.endsWith(sun), qPrintable(note));
    // A screen reader hears the same sentence.
    QCOMPARE(QAccessible::queryAccessibleInterface(named<QLabel>(u"lblSkyNote"_s))
                 ->text(QAccessible::Name),
             note);
    // The first deity of the new sign.
    QCOMPARE(named<QLabel>(u"lblResult_10"_s)->text(), deity);
    // The cursor starts at 0.
    QCOMPARE(int(window->currentReading().DeityCursor), 0);
    // The reading records the birth moment.
    QVERIFY(window->currentReading().AtBirth);
    // One moment, clear of the change: no other sign to offer, the hour to correct.
    QVERIFY(!named<ClickableLabel>(u"lblOtherSign"_s)->isVisible());
    // The hour link shows, to correct the answer.
    QVERIFY(named<ClickableLabel>(u"lblBirthHour"_s)->isVisible());
    // The keyboard is back on the hour link after the dialog.
    QTRY_COMPARE(window->focusWidget(), named<ClickableLabel>(u"lblBirthHour"_s));
    // The sun-sign tab is in front.
    QVERIFY(liesAbove(named<QFrame>(u"fraSunSign"_s), named<QFrame>(u"fraRoman"_s)));
    QVERIFY(desktop->messages.isEmpty());

    // Corrected: the other side of the change.
    const bool wasCancer = sign == u"CANCER"_s;
    // The other side of the change: 19:00 gives Cancer and 20:30 Leo.
    QVERIFY(answerBirthHour(wasCancer ? u"20:30"_s : u"19:00"_s, u"America/Los_Angeles"_s));
    // The sign changes with the corrected answer.
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), wasCancer ? u"LEO"_s : u"CANCER"_s);
    QVERIFY(named<QLabel>(u"lblSkyNote"_s)
                ->text()
                .startsWith(wasCancer ? u"Born at 20:30 in America/Los_Angeles"_s
                                      : u"Born at 19:00 in America/Los_Angeles"_s));
}

// 19:21 in Los Angeles is 02:21 UT on the 23rd, half a minute before the Sun entered Leo: too
// close to call. The note says so, and both readings stay one link away, there and back.
void tst_MainWindow::tooCloseToCallKeepsBothReadingsOneLinkAway()
{
    // 22 July 1990.
    request(u"Livia"_s, 22, 7, 1990);
    // 19:21, just before the change.
    QVERIFY(answerBirthHour(u"19:21"_s, u"America/Los_Angeles"_s));
    const QString first = named<QLabel>(u"lblResult_0"_s)->text();
    // Either sign can come first.
    QVERIFY2(first == u"CANCER"_s || first == u"LEO"_s, qPrintable(first));
    // The other sign in the link's capitalisation.
    const QString other = first == u"CANCER"_s ? u"Leo"_s : u"Cancer"_s;
    const QString note = named<QLabel>(u"lblSkyNote"_s)->text();
    QVERIFY2(note.startsWith(u"Born at 19:21 in America/Los_Angeles on 22 July 1990, "_s),
             qPrintable(note));
    // The note says the moment is too close to call.
    QVERIFY2(note.contains(u"too close"_s), qPrintable(note));
    ClickableLabel *link = named<ClickableLabel>(u"lblOtherSign"_s);
    QVERIFY(link->isVisible());
    // The link offers the other sign.
    QCOMPARE(link->text(), u"Read "_s + other);

    // Return on the focused link reads the other sign.
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key_Return);
    // The label shows the other sign in upper case.
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), other.toUpper());
    QVERIFY2(
        named<QLabel>(u"lblSkyNote"_s)->text().startsWith(u"This is the reading for "_s + other),
        qPrintable(named<QLabel>(u"lblSkyNote"_s)->text()));
    // The link now names the first sign in title case: "CANCER" becomes "Cancer".
    QCOMPARE(link->text(), u"Read "_s + first.left(1) + first.mid(1).toLower());
    // The hour link stays.
    QVERIFY(named<ClickableLabel>(u"lblBirthHour"_s)->isVisible());

    // Return again goes back to the first reading.
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), first);
    // The note is the original one.
    QCOMPARE(named<QLabel>(u"lblSkyNote"_s)->text(), note);
}

void tst_MainWindow::cancelledHourOfBirthChangesNothing()
{
    // 22 July 1990.
    request(u"Livia"_s, 22, 7, 1990);
    // The note before the dialog.
    const QString note = named<QLabel>(u"lblSkyNote"_s)->text();
    // Empty time: the dialog is cancelled by Escape.
    QVERIFY(answerBirthHour(QString(), QString()));
    // Still Leo, with the same note.
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"LEO"_s);
    QCOMPARE(named<QLabel>(u"lblSkyNote"_s)->text(), note);
    // No birth moment is recorded.
    QVERIFY(!window->currentReading().AtBirth);
    // The keyboard goes back to the hour link.
    QTRY_COMPARE(window->focusWidget(), named<ClickableLabel>(u"lblBirthHour"_s));
}

// Asked again within the same reading, the dialog offers the hour and place given last; a
// new reading starts afresh, and nothing of them was stored.
void tst_MainWindow::theHourDialogOffersTheLastAnswerWithinAReading()
{
    // Opens the dialog from the link and reads what it offers as "HH:mm place", then cancels it.
    const auto offered = [this] {
        // Filled by the timer's callback inside the dialog's event loop.
        QString seen;
        QTimer::singleShot(0, this, [&seen] {
            QTRY_VERIFY(qobject_cast<BirthHourDialog *>(QApplication::activeModalWidget()));
            QWidget *dialog = QApplication::activeModalWidget();
            // The time as HH:mm and the place list's text, joined by a blank.
            seen = widgetNamed<QTimeEdit>(dialog, u"txtTimeOfBirth"_s)->time().toString(u"HH:mm"_s)
                + u' ' + widgetNamed<QComboBox>(dialog, u"cboPlaceOfBirth"_s)->currentText();
            // Escape closes the dialog without an answer.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        });
        // Activated directly, without the keyboard.
        named<ClickableLabel>(u"lblBirthHour"_s)->activate();
        return seen;
    };
    // 22 July 1990.
    request(u"Livia"_s, 22, 7, 1990);
    // A place typed short; the dialog completes it.
    QVERIFY(answerBirthHour(u"19:00"_s, u"Dallas"_s));
    // The note names the place in full with its time zone.
    QVERIFY2(named<QLabel>(u"lblSkyNote"_s)
                 ->text()
                 .startsWith(u"Born at 19:00 in Dallas, Texas, United States (America/Chicago) on "
                             "22 July 1990"_s),
             qPrintable(named<QLabel>(u"lblSkyNote"_s)->text()));
    // Asked again within the reading, the dialog offers the last answer.
    QCOMPARE(offered(), u"19:00 Dallas, Texas, United States"_s);
    // A new reading of the same date.
    named<QAction>(u"mnuCalculate"_s)->trigger();
    // The dialog no longer offers the old time.
    QVERIFY(!offered().startsWith(u"19:00"_s));
    // Nothing was stored in the desktop's settings.
    QVERIFY(desktop->settings.isEmpty());
}

void tst_MainWindow::newReadingForgetsTheHourOfBirth_data()
{
    // How the new reading is asked for.
    QTest::addColumn<QString>("how");
    QTest::newRow("the reading asked for again") << u"again"_s;
    QTest::newRow("back to the details, then a reading") << u"back"_s;
}

void tst_MainWindow::newReadingForgetsTheHourOfBirth()
{
    QFETCH(QString, how);
    // 22 July 1990.
    request(u"Livia"_s, 22, 7, 1990);
    // The note before the answer.
    const QString note = named<QLabel>(u"lblSkyNote"_s)->text();
    // 19:00 gives Cancer.
    QVERIFY(answerBirthHour(u"19:00"_s, u"America/Los_Angeles"_s));
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"CANCER"_s);
    // Back to the input page, then the reading button.
    if (how == u"back") {
        QTest::mouseClick(named<QPushButton>(u"cmdBackToMain"_s), Qt::LeftButton);
        // Back already forgets the birth moment.
        QVERIFY(!window->currentReading().AtBirth);
        QTest::mouseClick(named<QPushButton>(u"cmdProceed"_s), Qt::LeftButton);
    } else {
        // The hidden calculate item, from the result page.
        named<QAction>(u"mnuCalculate"_s)->trigger();
    }
    // No birth moment after the new reading.
    QVERIFY(!window->currentReading().AtBirth);
    // The table's Leo again, with the original note and Cancer offered.
    QCOMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"LEO"_s);
    QCOMPARE(named<QLabel>(u"lblSkyNote"_s)->text(), note);
    QCOMPARE(named<ClickableLabel>(u"lblOtherSign"_s)->text(), u"Read Cancer"_s);
}

void tst_MainWindow::firstReadingDecodesOnlyThePicturesItShows()
{
    // The count of decodes so far for this window.
    const int before = PictureBox::decodeCount(*window);
    // Aquarius: its sign picture is also the input-time placeholder.
    readSign(10); // Aquarius, whose picture is also the placeholder
    // The deity tab, then the sun-sign tab, so both frames are shown once.
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(1).center());
    QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                      named<QTabBar>(u"TS"_s)->tabRect(0).center());
    // grab() paints each picture box, so each is drawn.
    QVERIFY(named<PictureBox>(u"picSunSign"_s)->grab().width() > 0);
    QVERIFY(named<PictureBox>(u"imgRoman"_s)->grab().width() > 0);
    // Exactly two decodes: one for each picture shown.
    QCOMPARE(PictureBox::decodeCount(*window) - before, 2);
    // Both boxes hold their decoded pictures.
    QVERIFY(named<PictureBox>(u"picSunSign"_s)->isDecoded());
    QVERIFY(named<PictureBox>(u"imgRoman"_s)->isDecoded());
}

// The input picture is rendered at its box's size: the window shows its pixels unchanged,
// with no stretching pass at the first paint.
void tst_MainWindow::inputPictureIsShownPixelForPixel()
{
    // Not scaled, so the picture is drawn at its own size.
    QVERIFY(!named<QLabel>(u"Image1"_s)->hasScaledContents());
    // The picture, converted to RGB32 so that the comparison does not depend on the file's format.
    const QImage picture = QImage(u":/pictures/input.jpg"_s).convertToFormat(QImage::Format_RGB32);
    // The picture is exactly the label's size.
    QCOMPARE(picture.size(), named<QLabel>(u"Image1"_s)->size());
    // What the window draws, in the same format.
    const QImage shown
        = named<QLabel>(u"Image1"_s)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), picture.size());
    // Identical pixels: no scaling pass changed them.
    QVERIFY(shown == picture);
}

// Creates the application and runs every private slot in order, with init() and cleanup() around
// each test function.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
