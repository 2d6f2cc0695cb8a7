/*
 * Tests the exit screen frmExit against a FakeDesktop that records the messages shown, the
 * addresses opened, the random draws and the seeding, so nothing is opened on the real desktop.
 * Each test gets a fresh desktop and window from init, and cleanup destroys them window first,
 * because the window was built from the desktop. The slots cover layout in twips, texts, colours
 * and fonts, focus order and the hints of the form boxes, the refusal of white space in the e-mail
 * boxes however it arrives, length limits, the order of the submit refusals and the exact address
 * opened, the links, and leaving. Tests that type or move focus call showActive first.
 */
#include "common/clickablelabel.h"
#include "common/twips.h"
#include "exit/exittexts.h"
#include "exit/frmexit.h"
#include "links/modhelp.h"
#include "program/version.h"
#include "referral/recommendation.h"
#include "support/fakedesktop.h"
#include "support/textfits.h"
#include "support/widgetnamed.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextCursor>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Remembers how often the generator had been seeded when each draw was taken.
class RecordingDesktop : public FakeDesktop
{
public:
    // Each draw notes how many times the generator had been seeded so far, so the load test can
    // tell that seeding came before the draw and was not repeated.
    double nextRandom() override
    {
        seedsAtDraw.append(seedCount);
        return FakeDesktop::nextRandom();
    }
    QList<int> seedsAtDraw;
};

} // namespace

class tst_ExitScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Layout
    void windowIsFixedSizeAlwaysOnTopWithoutMinimiseOrMaximise();
    void controlsSitAtTheirTwipsRectangles_data();
    void controlsSitAtTheirTwipsRectangles();
    void controlsCarryTheirTexts();
    void noTextClaimsTheProgramsCarryNoAdvertising();
    void framesAreNavyOnAWhiteWindow();
    void textColoursAndFonts();
    void messageBoxIsOutOfSightAndTakesNoFocus_data();
    void messageBoxIsOutOfSightAndTakesNoFocus();
    void escapeLeavesAsExitDoes();
    void tabOrderFollowsTheForm();
    void programIconIsShownWhenBuiltIn();
    void everyAppealFitsItsLabel_data();
    void everyAppealFitsItsLabel();
    void fixedTextsFitTheirBoxes();
    void windowIsCentredWhenShown();

    // Load
    void loadSeedsThenDrawsTheAppeal_data();
    void loadSeedsThenDrawsTheAppeal();

    // Hints of the form boxes
    void focusInEmptiesABoxShowingItsHint_data();
    void focusInEmptiesABoxShowingItsHint();
    void focusOutRestoresTheHintOfAnEmptyBox_data();
    void focusOutRestoresTheHintOfAnEmptyBox();
    void typedTextSurvivesFocus();
    void contextMenuDoesNotRestoreTheHint();

    // No blanks in e-mail addresses
    void typedBlankInAnEmailBoxIsRefused_data();
    void typedBlankInAnEmailBoxIsRefused();
    void blankInTheNameBoxIsKept();
    void blankArrivingOtherwiseInAnEmailBoxIsRefused_data();
    void blankArrivingOtherwiseInAnEmailBoxIsRefused();
    void blankSetWithoutKeyOrPasteIsRefusedOnSend_data();
    void blankSetWithoutKeyOrPasteIsRefusedOnSend();
    void formBoxesStopAtTheirLimits_data();
    void formBoxesStopAtTheirLimits();
    void aFullBoxKeepsWholeCharacters_data();
    void aFullBoxKeepsWholeCharacters();
    void aFullBoxSendsNoHalfCharacter();
    void typedWhiteSpaceOfAnyKindIsRefused_data();
    void typedWhiteSpaceOfAnyKindIsRefused();
    void fullestFormOpensAnAddressUnder8KiB();

    // Refer A Friend Now
    void submitRefusesInOrder_data();
    void submitRefusesInOrder();
    void submitStoresTheTrimmedValuesEvenWhenRefused();
    void untouchedMessageIsSentWithItsLineBreak();
    void validFormOpensTheAddressOnEveryPress();
    void formWithAwkwardCharactersOpensTheExactAddress();
    void withoutABrowserTheUserIsToldAndTheFormStaysFilled();

    // Links
    void forumCheckBoxNeverStaysCheckedAndOpensTheHomePage();
    void collectionLinkOpensTheSoftwareDirectory();
    void withoutABrowserALinkIsAnsweredInItsOwnWindow_data();
    void withoutABrowserALinkIsAnsweredInItsOwnWindow();

    // Leaving
    void leavingSaysSoOnce_data();
    void leavingSaysSoOnce();

private:
    // Every lookup starts at the current window, so it must be called while window is set, and a
    // rebuilt window is searched afresh.
    template<typename T>
    T *child(const QString &name) const
    {
        return widgetNamed<T>(window.get(), name);
    }
    void showActive();
    void fillValidForm();
    void submit();

    // Declared before window, so even without cleanup the members are destroyed in reverse order,
    // the window before the desktop it was built from.
    std::unique_ptr<RecordingDesktop> desktop;
    std::unique_ptr<frmExit> window;
};

void tst_ExitScreen::initTestCase()
{
    // The way out decides when the program ends; the toolkit must not end the
    // test's event loop on its own when the window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void tst_ExitScreen::init()
{
    desktop = std::make_unique<RecordingDesktop>();
    window = std::make_unique<frmExit>(*desktop);
}

void tst_ExitScreen::cleanup()
{
    // The window goes first because it was built from the desktop.
    window.reset();
    desktop.reset();
    // Objects scheduled with deleteLater are deleted now, so a window only waiting to be deleted
    // is not counted as left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No window of the exit screen may outlive its test.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // A window left visible from one test would take focus or messages in the next.
    QVERIFY(std::ranges::none_of(windows, [](const QWidget *w) { return w->isVisible(); }));
}

void tst_ExitScreen::showActive()
{
    // Focus and key events behave as for a user only in the active window, so every test that
    // types or moves focus starts here.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_ExitScreen::fillValidForm()
{
    // The addresses differ, each has an @ and a dot, both names are set and the message keeps its
    // starting text, which the submit tests show is accepted; setText goes round the key filter of
    // the e-mail boxes.
    child<QLineEdit>(u"txtName"_s)->setText(u"Ann"_s);
    child<QLineEdit>(u"txtEmail"_s)->setText(u"ann@example.com"_s);
    child<QLineEdit>(u"txtFriendName"_s)->setText(u"Bob"_s);
    child<QLineEdit>(u"txtFriendEmail"_s)->setText(u"bob@example.org"_s);
}

void tst_ExitScreen::submit()
{
    // A real mouse click, so the button's clicked signal fires as it would for the user.
    QTest::mouseClick(child<QPushButton>(u"cmdSubmit"_s), Qt::LeftButton);
}

// --- Layout ------------------------------------------------------------------

void tst_ExitScreen::windowIsFixedSizeAlwaysOnTopWithoutMinimiseOrMaximise()
{
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowTitle(), QString(ProgramTitle));
    // The minimum and maximum sizes equal the size, which makes the window fixed in size.
    QCOMPARE(window->size(), QSize(741, 315));
    QCOMPARE(window->minimumSize(), QSize(741, 315));
    QCOMPARE(window->maximumSize(), QSize(741, 315));

    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // With CustomizeWindowHint the title and close button can be asked for alone, so the minimise
    // and maximise buttons are left out.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void tst_ExitScreen::controlsSitAtTheirTwipsRectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    // Rectangles are in twips and relative to the container, as geometry() is relative to the
    // parent.
    QTest::addColumn<QRect>("rect");

    const QString form = u"frmExit"_s;
    QTest::newRow("Picture1") << u"Picture1"_s << form << twipsRect(360, 120, 540, 540);
    QTest::newRow("Label1") << u"Label1"_s << form << twipsRect(1080, 240, 4110, 435);
    QTest::newRow("Label2") << u"Label2"_s << form << twipsRect(120, 840, 6975, 1095);
    QTest::newRow("Check1") << u"Check1"_s << form << twipsRect(30, 2040, 7185, 555);
    QTest::newRow("cmdClose") << u"cmdClose"_s << form << twipsRect(6000, 2760, 1245, 375);
    QTest::newRow("Frame2") << u"Frame2"_s << form << twipsRect(120, 3240, 7065, 1455);
    QTest::newRow("txtName") << u"txtName"_s << u"Frame2"_s << twipsRect(85, 360, 3375, 285);
    QTest::newRow("txtEmail") << u"txtEmail"_s << u"Frame2"_s << twipsRect(3600, 360, 3375, 285);
    QTest::newRow("txtFriendName")
        << u"txtFriendName"_s << u"Frame2"_s << twipsRect(85, 720, 3375, 285);
    QTest::newRow("txtFriendEmail")
        << u"txtFriendEmail"_s << u"Frame2"_s << twipsRect(3600, 720, 3375, 285);
    // Its top at 3600 twips is below Frame2's height of 1455, which puts the box outside the
    // frame; messageBoxIsOutOfSightAndTakesNoFocus relies on this.
    QTest::newRow("txtMessage") << u"txtMessage"_s << u"Frame2"_s
                                << twipsRect(4800, 3600, 1815, 495);
    QTest::newRow("cmdSubmit") << u"cmdSubmit"_s << u"Frame2"_s << twipsRect(1920, 1080, 3375, 285);
    QTest::newRow("Frame6") << u"Frame6"_s << form << twipsRect(7320, 120, 3735, 4575);
    QTest::newRow("Label3") << u"Label3"_s << u"Frame6"_s << twipsRect(120, 360, 3495, 3855);
    QTest::newRow("lblGoToHome") << u"lblGoToHome"_s << u"Frame6"_s
                                 << twipsRect(75, 4250, 3585, 210);
}

void tst_ExitScreen::controlsSitAtTheirTwipsRectangles()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, rect);

    // Shown first, so the geometry read is the one the user sees.
    window->show();
    const QWidget *control = child<QWidget>(name);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), rect);
}

// The screen is reached from a window with two banners that advertise, and it advertises the
// collection itself: none of its words may say the programs carry no advertising.
void tst_ExitScreen::noTextClaimsTheProgramsCarryNoAdvertising()
{
    // Every appeal is checked, not only the one this window happened to draw.
    QStringList texts{
        exitTexts::CollectionHeading.toString(), exitTexts::CollectionParagraph.toString(),
        exitTexts::CollectionInvitation.toString(), exitTexts::ForumInvitation.toString()};
    for (const QStringView appeal : exitTexts::SupportAppeals)
        texts.append(appeal.toString());
    for (const QString &text : texts)
        QVERIFY2(!text.contains(u"advertis"_s, Qt::CaseInsensitive), qPrintable(text));
}

void tst_ExitScreen::controlsCarryTheirTexts()
{
    QCOMPARE(child<QLabel>(u"Label1"_s)->text(), QString(ProgramTitle));
    // The & marks the mnemonic letter, so Alt+X presses Exit and Alt+N presses Refer A Friend Now.
    QCOMPARE(child<QPushButton>(u"cmdClose"_s)->text(), u"E&xit"_s);
    QCOMPARE(child<QPushButton>(u"cmdSubmit"_s)->text(), u"Refer A Friend &Now"_s);
    QCOMPARE(child<QGroupBox>(u"Frame2"_s)->title(), u"Refer A Friend"_s);
    QCOMPARE(child<QGroupBox>(u"Frame6"_s)->title(), exitTexts::CollectionHeading.toString());
    QCOMPARE(child<QLabel>(u"Label3"_s)->text(), exitTexts::CollectionParagraph.toString());
    QCOMPARE(child<QCheckBox>(u"Check1"_s)->text(), exitTexts::ForumInvitation.toString());
    QCOMPARE(child<QLabel>(u"lblGoToHome"_s)->text(), exitTexts::CollectionInvitation.toString());

    // The hints are the boxes' real text, not placeholder text, so the submit code has to tell a
    // hint from something typed.
    QCOMPARE(child<QLineEdit>(u"txtName"_s)->text(), u"Your Name"_s);
    QCOMPARE(child<QLineEdit>(u"txtEmail"_s)->text(), u"Your Email Address"_s);
    QCOMPARE(child<QLineEdit>(u"txtFriendName"_s)->text(), u"Friend's Name"_s);
    QCOMPARE(child<QLineEdit>(u"txtFriendEmail"_s)->text(), u"Friend's Email Address"_s);
    const auto *message = child<QPlainTextEdit>(u"txtMessage"_s);
    // The message hint ends with a line break, which is sent with it.
    QCOMPARE(message->toPlainText(), u"Your Message\n"_s);
    QCOMPARE(message->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!message->isReadOnly());
}

void tst_ExitScreen::framesAreNavyOnAWhiteWindow()
{
    window->show();
    // grab renders the window into a picture, so the colours checked are the ones painted.
    const QImage shot = window->grab().toImage();
    const QColor navy(0, 0, 128);

    // Empty spots: right of cmdClose on the window, under the form's buttons
    // in Frame2, between the paragraph and the link in Frame6.
    QCOMPARE(shot.pixelColor(twips(7250), twips(2700)), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(twips(120 + 500), twips(3240 + 1380)), navy);
    QCOMPARE(shot.pixelColor(twips(120 + 6900), twips(3240 + 1300)), navy);
    QCOMPARE(shot.pixelColor(twips(7320 + 3600), twips(120 + 4230)), navy);

    const auto *label2 = child<QLabel>(u"Label2"_s);
    // Label2 paints no background of its own, so the window's white shows round its text.
    QVERIFY(!label2->autoFillBackground());
    QVERIFY(!label2->testAttribute(Qt::WA_OpaquePaintEvent));
}

void tst_ExitScreen::textColoursAndFonts()
{
    const auto *check = child<QCheckBox>(u"Check1"_s);
    // Blue text and a hand cursor make the check box look like a link, which is how it behaves.
    QCOMPARE(check->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);

    const auto *paragraph = child<QLabel>(u"Label3"_s);
    QCOMPARE(paragraph->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(paragraph->font().pointSizeF(), 9.0);
    QVERIFY(paragraph->wordWrap());

    const auto *link = child<ClickableLabel>(u"lblGoToHome"_s);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    QVERIFY(link->font().bold());
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    const auto *appeal = child<QLabel>(u"Label2"_s);
    QVERIFY(appeal->font().bold());
    QCOMPARE(appeal->font().pointSizeF(), 9.75);
    QVERIFY(appeal->wordWrap());

    QCOMPARE(child<QLabel>(u"Label1"_s)->font().pointSizeF(), 18.0);

    for (const QString &frame : {u"Frame2"_s, u"Frame6"_s}) {
        const auto *box = child<QGroupBox>(frame);
        // Each frame fills with navy and writes its title in bold white.
        QCOMPARE(box->palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(box->font().bold());
    }
    // The frame's bold caption must not leak into the boxes inside it.
    QVERIFY(!child<QLineEdit>(u"txtName"_s)->font().bold());
}

void tst_ExitScreen::messageBoxIsOutOfSightAndTakesNoFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Tab goes from the friend's address straight to the button and Shift+Tab straight back,
    // passing the message box both ways.
    QTest::newRow("Tab from the friend's address")
        << u"txtFriendEmail"_s << int(Qt::Key_Tab) << u"cmdSubmit"_s;
    QTest::newRow("Shift+Tab from the button")
        << u"cmdSubmit"_s << int(Qt::Key_Backtab) << u"txtFriendEmail"_s;
}

// The message box lies below its frame's edge: nobody sees it, so nobody may
// type into it blind. The keyboard passes it by, and an untouched form still
// sends its starting text.
void tst_ExitScreen::messageBoxIsOutOfSightAndTakesNoFocus()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    showActive();
    auto *message = child<QPlainTextEdit>(u"txtMessage"_s);
    // Frame2's rect() is in its own coordinates and the box's geometry() is in its parent's, which
    // is Frame2, so both are measured in the same frame.
    QVERIFY(!child<QWidget>(u"Frame2"_s)->rect().intersects(message->geometry()));
    // isVisible does not account for clipping, so this holds only because the box is hidden as
    // well as placed outside the frame.
    QVERIFY(!message->isVisible());
    QCOMPARE(message->focusPolicy(), Qt::NoFocus);

    auto *start = child<QWidget>(from);
    start->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(start->hasFocus());
    // The key goes to whatever really holds focus, as it would for a user.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY(child<QWidget>(to)->hasFocus());
    message->setFocus(Qt::TabFocusReason); // not even when asked
    QVERIFY(!message->hasFocus());
    QCOMPARE(message->toPlainText(), u"Your Message\n"_s);
}

void tst_ExitScreen::escapeLeavesAsExitDoes()
{
    showActive();
    // Escape in any box must press Exit itself, once, and the window must say it left, once.
    QSignalSpy exitPressed(child<QPushButton>(u"cmdClose"_s), &QPushButton::clicked);
    QSignalSpy left(window.get(), &frmExit::left);
    auto *name = child<QLineEdit>(u"txtName"_s);
    name->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(name->hasFocus());
    QTest::keyClick(name, Qt::Key_Escape);
    QCOMPARE(exitPressed.size(), 1);
    QCOMPARE(left.size(), 1);
}

void tst_ExitScreen::tabOrderFollowsTheForm()
{
    // The message box, out of sight, is passed by; the collection link comes last.
    const QStringList expected{u"txtName"_s,        u"txtEmail"_s,    u"txtFriendName"_s,
                               u"txtFriendEmail"_s, u"cmdSubmit"_s,   u"Check1"_s,
                               u"cmdClose"_s,       u"lblGoToHome"_s, u"txtName"_s};
    QStringList chain;
    // The chain is walked with nextInFocusChain, skipping widgets without tab focus as the Tab key
    // does, until nine names are collected.
    QWidget *widget = child<QWidget>(u"txtName"_s);
    chain.append(widget->objectName());
    while (chain.size() < expected.size()) {
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        chain.append(widget->objectName());
    }
    QCOMPARE(chain, expected);
}

void tst_ExitScreen::programIconIsShownWhenBuiltIn()
{
    // Skipped, not failed, when the icon resource is not built into the test.
    if (!QFile::exists(u":/icons/orvanta-32.png"_s))
        QSKIP("the program's pictures are not built into this test");
    const auto *picture = child<QLabel>(u"Picture1"_s);
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(picture->pixmap().size(), QSize(32, 32));
}

void tst_ExitScreen::everyAppealFitsItsLabel_data()
{
    QTest::addColumn<int>("appeal");
    QTest::addColumn<double>("draw");
    // Each draw sits in the middle of a quarter, 0.125, 0.375, 0.625 and 0.875, and picks appeal
    // k, since a draw of d picks appeal floor(4 d).
    for (int k = 0; k < 4; ++k)
        QTest::addRow("appeal %d", k) << k << (k + 0.5) / 4;
}

void tst_ExitScreen::everyAppealFitsItsLabel()
{
    QFETCH(int, appeal);
    QFETCH(double, draw);

    // The appeal is drawn when the window is built, so the window is rebuilt after the draw is
    // set; the old window goes before the new one is made.
    window.reset();
    desktop->setRandomDraws({draw});
    window = std::make_unique<frmExit>(*desktop);
    window->show();

    const auto *label = child<QLabel>(u"Label2"_s);
    QCOMPARE(label->text(), exitTexts::SupportAppeals[std::size_t(appeal)].toString());
    QVERIFY(label->wordWrap());
    QVERIFY2(
        textFits(label),
        qPrintable(u"needs %1 px of %2"_s.arg(textNeeds(label).height()).arg(label->height())));
}

void tst_ExitScreen::fixedTextsFitTheirBoxes()
{
    window->show();
    QVERIFY(child<QLabel>(u"Label3"_s)->wordWrap());
    QVERIFY(textFits(child<QLabel>(u"Label3"_s)));
    for (const QString &name : {u"Label1"_s, u"lblGoToHome"_s}) {
        const auto *label = child<QLabel>(name);
        QVERIFY2(textFits(label), qPrintable(name));
        // Single-line labels must also be tall enough for one line of their font.
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(name));
    }

    // The check box's own text area, after its indicator.
    const auto *check = child<QCheckBox>(u"Check1"_s);
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    // SE_CheckBoxContents is the part of the box to the right of its indicator, so the text is
    // measured against the room it really has.
    const QRect textArea = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option,
                                                          check);
    QVERIFY(check->fontMetrics().horizontalAdvance(check->text()) <= textArea.width());
    QVERIFY(check->fontMetrics().height() <= check->height());

    for (const QString &frame : {u"Frame2"_s, u"Frame6"_s}) {
        const auto *box = child<QGroupBox>(frame);
        // A frame's title plus 16 pixels must fit within the frame's width.
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) + 16 <= box->width(),
                 qPrintable(frame));
    }
    for (const QString &button : {u"cmdClose"_s, u"cmdSubmit"_s}) {
        const auto *push = child<QPushButton>(button);
        // Strictly narrower, so the text does not touch the button's edges.
        QVERIFY2(push->fontMetrics().horizontalAdvance(push->text()) < push->width(),
                 qPrintable(button));
    }
}

void tst_ExitScreen::windowIsCentredWhenShown()
{
    window->show();
    // The frame geometry is read only once the window is exposed and placed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    const QPoint offset = window->frameGeometry().center() - screenCentre;
    // Two pixels allow for halving odd sizes, such as a width of 741 whose centre falls at 370.5.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(u"off centre by %1,%2"_s.arg(offset.x()).arg(offset.y())));
}

// --- Load --------------------------------------------------------------------

void tst_ExitScreen::loadSeedsThenDrawsTheAppeal_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("appeal");
    // The rows lie on the quarter boundaries: 0.24999 times 4 is 3.99996 / 4, i.e. just under 1,
    // picking 0, while 0.25 picks 1 and 0.99999 still picks 3.
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("0.24999") << 0.24999 << 0;
    QTest::newRow("0.25") << 0.25 << 1;
    QTest::newRow("0.5") << 0.5 << 2;
    QTest::newRow("0.75") << 0.75 << 3;
    QTest::newRow("0.99999") << 0.99999 << 3;
}

void tst_ExitScreen::loadSeedsThenDrawsTheAppeal()
{
    QFETCH(double, draw);
    QFETCH(int, appeal);

    // The desktop is rebuilt as well so that its seed count starts at zero and only this window's
    // seeding is counted; the window goes first as it was built from the old desktop.
    window.reset();
    desktop.reset();
    desktop = std::make_unique<RecordingDesktop>();
    desktop->setRandomDraws({draw});
    window = std::make_unique<frmExit>(*desktop);

    QCOMPARE(child<QLabel>(u"Label2"_s)->text(),
             exitTexts::SupportAppeals[std::size_t(appeal)].toString());
    QCOMPARE(desktop->seedCount, 1);
    // One seed, taken before the only draw.
    QCOMPARE(desktop->seedsAtDraw, QList<int>{1});
}

// --- Hints -------------------------------------------------------------------

void tst_ExitScreen::focusInEmptiesABoxShowingItsHint_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::newRow("name") << u"txtName"_s << u"Your Name"_s;
    // A hint with blanks round it is still the hint, so it is emptied on focus too.
    QTest::newRow("name with blanks") << u"txtName"_s << u"  Your Name "_s;
    QTest::newRow("email") << u"txtEmail"_s << u"Your Email Address"_s;
    QTest::newRow("friend's name") << u"txtFriendName"_s << u"Friend's Name"_s;
    QTest::newRow("friend's email") << u"txtFriendEmail"_s << u"Friend's Email Address"_s;
}

void tst_ExitScreen::focusInEmptiesABoxShowingItsHint()
{
    QFETCH(QString, box);
    QFETCH(QString, shown);

    showActive();
    QWidget *target = child<QWidget>(box);
    if (auto *line = qobject_cast<QLineEdit *>(target))
        line->setText(shown);
    else
        qobject_cast<QPlainTextEdit *>(target)->setPlainText(shown);

    // Focus is set with a Tab reason, as when the user tabs into the box.
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    if (auto *line = qobject_cast<QLineEdit *>(target))
        QCOMPARE(line->text(), QString());
    else
        QCOMPARE(qobject_cast<QPlainTextEdit *>(target)->toPlainText(), QString());
}

void tst_ExitScreen::focusOutRestoresTheHintOfAnEmptyBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("hint");
    QTest::newRow("name") << u"txtName"_s << QString() << u"Your Name"_s;
    // A box left with only blanks counts as empty and gets its hint back.
    QTest::newRow("name of blanks") << u"txtName"_s << u"   "_s << u"Your Name"_s;
    QTest::newRow("email") << u"txtEmail"_s << QString() << u"Your Email Address"_s;
    QTest::newRow("friend's name") << u"txtFriendName"_s << QString() << u"Friend's Name"_s;
    QTest::newRow("friend's email")
        << u"txtFriendEmail"_s << QString() << u"Friend's Email Address"_s;
}

void tst_ExitScreen::focusOutRestoresTheHintOfAnEmptyBox()
{
    QFETCH(QString, box);
    QFETCH(QString, left);
    QFETCH(QString, hint);

    showActive();
    QWidget *target = child<QWidget>(box);
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    // The message box keeps its text on focus; the user clears it by hand.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, left);

    // Moving focus to the Exit button is what makes the box lose focus.
    child<QWidget>(u"cmdClose"_s)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!target->hasFocus());
    if (auto *line = qobject_cast<QLineEdit *>(target))
        QCOMPARE(line->text(), hint);
    else
        QCOMPARE(qobject_cast<QPlainTextEdit *>(target)->toPlainText(), hint);
}

void tst_ExitScreen::typedTextSurvivesFocus()
{
    showActive();
    auto *name = child<QLineEdit>(u"txtName"_s);
    // From cmdClose past the collection link, round to the name box.
    QTest::keyClick(window.get(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(name->hasFocus());
    // Tabbing in emptied the hint.
    QCOMPARE(name->text(), QString());
    // Leading and trailing blanks are typed on purpose: focus in and out must keep typed text
    // exactly, trimming nothing, since only a box showing its hint is emptied.
    QTest::keyClicks(name, u" Ann "_s);
    QTest::keyClick(name, Qt::Key_Tab);
    QTRY_VERIFY(!name->hasFocus());
    QCOMPARE(name->text(), u" Ann "_s);

    name->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(name->hasFocus());
    QCOMPARE(name->text(), u" Ann "_s);
}

void tst_ExitScreen::contextMenuDoesNotRestoreTheHint()
{
    showActive();
    auto *name = child<QLineEdit>(u"txtName"_s);
    name->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(name->hasFocus());
    QCOMPARE(name->text(), QString());

    // The user is still in the box while its context menu is open; a paste
    // from that menu must not land after a restored hint.
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(name, &popupOut);
    QCOMPARE(name->text(), QString());

    QFocusEvent tabOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(name, &tabOut);
    // An ordinary loss of focus from an empty box brings the hint back.
    QCOMPARE(name->text(), u"Your Name"_s);
}

// --- No blanks in e-mail addresses --------------------------------------------

void tst_ExitScreen::typedBlankInAnEmailBoxIsRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("txtEmail") << u"txtEmail"_s;
    QTest::newRow("txtFriendEmail") << u"txtFriendEmail"_s;
}

void tst_ExitScreen::typedBlankInAnEmailBoxIsRefused()
{
    QFETCH(QString, box);

    showActive();
    auto *email = child<QLineEdit>(box);
    email->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(email->hasFocus());

    // While the message is up, something else has the keyboard.
    auto *elsewhere = child<QWidget>(u"cmdClose"_s);
    // Run whenever a message is shown, moving focus away as a modal message box would, so the test
    // can prove the box gets the keyboard back afterwards.
    desktop->onMessage = [elsewhere](const FakeDesktop::Message &) { elsewhere->setFocus(); };

    QTest::keyClicks(email, u"ann"_s);
    // The space is dropped, not just reported: the text ends up with no blank and exactly one
    // message.
    QTest::keyClick(email, Qt::Key_Space);
    QTRY_VERIFY(email->hasFocus());
    QTest::keyClicks(email, u"@x.org"_s);

    QCOMPARE(email->text(), u"ann@x.org"_s);
    QCOMPARE(desktop->messageTexts(), QStringList{u"Email Address Cannot Contain Space"_s});
    QCOMPARE(desktop->messages.first().icon, Desktop::Icon::Critical);
    QCOMPARE(desktop->messages.first().buttons, Desktop::Buttons::Ok);
}

void tst_ExitScreen::blankInTheNameBoxIsKept()
{
    showActive();
    auto *name = child<QLineEdit>(u"txtName"_s);
    name->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(name->hasFocus());
    // The name box takes blanks without a message.
    QTest::keyClicks(name, u"Ann Lee"_s);
    QCOMPARE(name->text(), u"Ann Lee"_s);
    QVERIFY(desktop->messages.isEmpty());
}

void tst_ExitScreen::blankArrivingOtherwiseInAnEmailBoxIsRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>(
        "how"); // paste (from the clipboard), insert (as a drop or input method does)
    QTest::addColumn<QString>("text");

    for (const QString &box : {u"txtEmail"_s, u"txtFriendEmail"_s}) {
        const QByteArray name = box.toLatin1();
        QTest::addRow("%s, pasted with a blank inside", name.constData())
            << box << u"paste"_s << u"ann @x.org"_s;
        QTest::addRow("%s, pasted with a trailing blank", name.constData())
            << box << u"paste"_s << u"ann@x.org "_s;
        // Even a paste that is nothing but a blank is refused.
        QTest::addRow("%s, a lone blank pasted", name.constData()) << box << u"paste"_s << u" "_s;
        QTest::addRow("%s, inserted with a blank", name.constData())
            << box << u"insert"_s << u"a b"_s;
        QTest::addRow("%s, pasted with a tab", name.constData())
            << box << u"paste"_s << u"ann\t@x.org"_s;
        QTest::addRow("%s, pasted with a no-break space", name.constData())
            << box << u"paste"_s << u"ann\u00A0@x.org"_s;
        QTest::addRow("%s, pasted with an ideographic space", name.constData())
            << box << u"paste"_s << u"ann\u3000@x.org"_s;
        // Characters that take no width are refused as well as visible blanks.
        QTest::addRow("%s, pasted with a zero-width space", name.constData())
            << box << u"paste"_s << u"ann\u200B@x.org"_s;
        QTest::addRow("%s, inserted with a line break", name.constData())
            << box << u"insert"_s << u"a\r\nb"_s;
    }
}

void tst_ExitScreen::blankArrivingOtherwiseInAnEmailBoxIsRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    QFETCH(QString, text);

    showActive();
    auto *email = child<QLineEdit>(box);
    email->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(email->hasFocus());
    QTest::keyClicks(email, u"bob@"_s);

    // A paste goes through the real clipboard; insert puts text in without the clipboard, as a
    // drop or an input method would.
    if (how == u"paste") {
        QApplication::clipboard()->setText(text);
        email->paste();
    } else {
        email->insert(text);
    }

    // The box keeps what it had, and the user is told as for a typed blank.
    QCOMPARE(email->text(), u"bob@"_s);
    // Waited for, as the message may be shown later from the event loop.
    QTRY_COMPARE(desktop->messageTexts(), QStringList{u"Email Address Cannot Contain Space"_s});
    QCOMPARE(desktop->messages.first().icon, Desktop::Icon::Critical);
    QCOMPARE(desktop->messages.first().buttons, Desktop::Buttons::Ok);
    QTRY_VERIFY(email->hasFocus());
    // A paste without a blank goes in as before.
    QApplication::clipboard()->setText(u"x.org"_s);
    email->paste();
    QCOMPARE(email->text(), u"bob@x.org"_s);
    QCOMPARE(desktop->messages.size(), 1);
}

void tst_ExitScreen::blankSetWithoutKeyOrPasteIsRefusedOnSend_data()
{
    QTest::addColumn<QString>("box");
    // replace: a screen reader's or input method's edit (QAccessibleEditableTextInterface);
    // value: the box's value set as a whole (QAccessible::Value); drop: text dropped with the
    // mouse.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");

    for (const QString &box : {u"txtEmail"_s, u"txtFriendEmail"_s}) {
        for (const QString &how : {u"replace"_s, u"value"_s, u"drop"_s}) {
            const QByteArray row = (box + u", "_s + how).toLatin1();
            QTest::addRow("%s, no-break space", row.constData())
                << box << how << u"ann\u00A0@x.org"_s;
            QTest::addRow("%s, ideographic space", row.constData())
                << box << how << u"ann\u3000@x.org"_s;
            QTest::addRow("%s, tab", row.constData()) << box << how << u"ann@x.org\t"_s;
        }
    }
}

void tst_ExitScreen::blankSetWithoutKeyOrPasteIsRefusedOnSend()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    QFETCH(QString, text);

    fillValidForm();
    showActive();
    auto *email = child<QLineEdit>(box);
    // The box is emptied after the valid fill, so the offending text is all it holds.
    email->clear();
    if (how == u"drop") {
        QMimeData data;
        data.setText(text);
        const QPointF at = email->rect().center();
        // An enter comes before the drop, as in a real drag.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(email, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(email, &drop);
    } else {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(email);
        QVERIFY(accessible);
        if (how == u"replace") {
            QVERIFY(accessible->editableTextInterface());
            // Replacing nothing at the start of the empty box inserts the text.
            accessible->editableTextInterface()->replaceText(0, 0, text);
        } else {
            accessible->setText(QAccessible::Value, text);
        }
    }
    QCoreApplication::processEvents(); // a refusal on arrival is told once the box is back
    // Counted before the send, so the message the send adds can be told apart from one given on
    // arrival.
    const int toldOnArrival = int(desktop->messages.size());
    // Focus goes elsewhere before the send, as a click on the button takes it.
    child<QWidget>(u"cmdSubmit"_s)->setFocus();
    submit();

    // The address never goes out with the blank.
    QVERIFY(desktop->openedUrls.isEmpty());
    // A value set as a whole never reaches the box, so there is nothing left to refuse.
    if (how == u"value") {
        // Qt asks the box's validator before it sets a value: the box never takes it.
        QCOMPARE(email->text(), QString());
        return;
    }
    // The user is told as for a typed blank.
    QVERIFY(!desktop->messages.isEmpty());
    // A drop is reported on arrival, so its message is the first; a replaced text is reported by
    // the send, so its message is the last.
    const FakeDesktop::Message &told = how == u"drop" ? desktop->messages.first()
                                                      : desktop->messages.last();
    QCOMPARE(told.text, u"Email Address Cannot Contain Space"_s);
    QCOMPARE(told.icon, Desktop::Icon::Critical);
    QCOMPARE(told.buttons, Desktop::Buttons::Ok);
    if (how == u"replace") {
        // An accessibility client's edit passes round the box's own check, and stays: the send
        // refuses it, and the keyboard goes to the box.
        QCOMPARE(email->text(), text);
        QCOMPARE(desktop->messages.size(), toldOnArrival + 1);
        QTRY_VERIFY(email->hasFocus());
    } else {
        // A drop is refused as it comes.
        QVERIFY2(!email->text().contains(text), qPrintable(email->text()));
        QCOMPARE(toldOnArrival, 1);
    }
}

void tst_ExitScreen::formBoxesStopAtTheirLimits_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");

    QTest::newRow("txtName") << u"txtName"_s << 100;
    QTest::newRow("txtEmail") << u"txtEmail"_s << 254;
    QTest::newRow("txtFriendName") << u"txtFriendName"_s << 100;
    QTest::newRow("txtFriendEmail") << u"txtFriendEmail"_s << 254;
    QTest::newRow("txtMessage") << u"txtMessage"_s << 160;
}

void tst_ExitScreen::formBoxesStopAtTheirLimits()
{
    QFETCH(QString, box);
    QFETCH(int, limit);

    showActive();
    QWidget *widget = child<QWidget>(box);
    // The message box is out of sight and takes no focus; its limit still holds
    // for whatever reaches it.
    const bool typable = widget->focusPolicy() != Qt::NoFocus;
    if (typable) {
        widget->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(widget->hasFocus());
    }
    // 500 characters beyond the limit, put in with one insert as a paste would be.
    const QString pasted(limit + 500, u'x');
    const auto text = [widget] {
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            return line->text();
        // Every row's box is a line edit or a plain text edit, so after the first cast fails the
        // second type is certain.
        return static_cast<QPlainTextEdit *>(widget)->toPlainText();
    };

    // A paste far beyond the limit is cut at it...
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        line->insert(pasted);
    } else {
        auto *lines = static_cast<QPlainTextEdit *>(widget);
        lines->clear(); // its hint is not emptied by the focus
        lines->insertPlainText(pasted);
    }
    // For the name box 600 x's go in and exactly 100 stay.
    QCOMPARE(text(), QString(limit, u'x'));
    // ...and once full, a typed key goes nowhere.
    if (typable) {
        // The box is full, so neither typed letter goes in.
        QTest::keyClicks(widget, u"yz"_s);
        QCOMPARE(text(), QString(limit, u'x'));
    }
    // Cutting at the limit is silent: no message.
    QVERIFY(desktop->messages.isEmpty());
}

void tst_ExitScreen::aFullBoxKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("character"); // one on screen, two UTF-16 units

    const QList<std::pair<QString, int>> boxes{{u"txtName"_s, 100},
                                               {u"txtEmail"_s, 254},
                                               {u"txtFriendName"_s, 100},
                                               {u"txtFriendEmail"_s, 254},
                                               {u"txtMessage"_s, 160}};
    for (const auto &[box, limit] : boxes) {
        const QByteArray name = box.toLatin1();
        QTest::addRow("%s, a character outside the basic plane", name.constData())
            << box << limit << u"\U0001F600"_s;
        QTest::addRow("%s, a letter and its accent", name.constData())
            << box << limit << u"e\u0301"_s;
    }
}

// One unit short of the limit, a character of two units does not fit: it is
// left out whole, never cut in half.
void tst_ExitScreen::aFullBoxKeepsWholeCharacters()
{
    QFETCH(QString, box);
    QFETCH(int, limit);
    QFETCH(QString, character);

    showActive();
    // One unit of room: for the name box, 99 x's plus two units would make 101, over the limit of
    // 100.
    const QString almostFull(limit - 1, u'x');
    // findChild gives null for the message box, which is a plain text edit, and so chooses the
    // branch.
    if (auto *line = window->findChild<QLineEdit *>(box)) {
        line->setText(almostFull);
        line->insert(character);
        QCOMPARE(line->text(), almostFull);
        // With room, it goes in whole.
        line->backspace();
        line->insert(character);
        QCOMPARE(line->text(), almostFull.chopped(1) + character);
    } else {
        auto *lines = child<QPlainTextEdit>(box);
        lines->setPlainText(almostFull);
        lines->moveCursor(QTextCursor::End);
        lines->insertPlainText(character);
        QCOMPARE(lines->toPlainText(), almostFull);
        // The cursor returned is a copy, but editing through it changes the document.
        lines->textCursor().deletePreviousChar();
        lines->moveCursor(QTextCursor::End);
        lines->insertPlainText(character);
        QCOMPARE(lines->toPlainText(), almostFull.chopped(1) + character);
    }
}

void tst_ExitScreen::aFullBoxSendsNoHalfCharacter()
{
    showActive();
    fillValidForm();
    auto *name = child<QLineEdit>(u"txtName"_s);
    name->setText(QString(99, u'x'));
    name->insert(u"\U0001F600"_s);
    submit();

    QCOMPARE(desktop->openedUrls.size(), 1);
    const QUrlQuery query(desktop->openedUrls.first());
    // taf1 carries the name, which stays the 99 x's because the character was refused whole.
    QCOMPARE(query.queryItemValue(u"taf1"_s, QUrl::FullyDecoded), QString(99, u'x'));
    // The encoded address has no %3F, the percent form of "?".
    QVERIFY(!desktop->openedUrls.first().toEncoded().contains("%3F"));
}

void tst_ExitScreen::typedWhiteSpaceOfAnyKindIsRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    for (const QString &box : {u"txtEmail"_s, u"txtFriendEmail"_s}) {
        const QByteArray name = box.toLatin1();
        QTest::addRow("%s, no-break space", name.constData()) << box << u"\u00A0"_s;
        QTest::addRow("%s, ideographic space", name.constData()) << box << u"\u3000"_s;
        QTest::addRow("%s, em space", name.constData()) << box << u"\u2003"_s;
    }
}

// As the plain blank is: the key is dropped, the message comes, the box keeps the keyboard.
void tst_ExitScreen::typedWhiteSpaceOfAnyKindIsRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);

    showActive();
    auto *email = child<QLineEdit>(box);
    email->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(email->hasFocus());
    QTest::keyClicks(email, u"ann"_s);
    // The character arrives as text with no key code, as from an input method or a keyboard
    // layout.
    QTest::sendKeyEvent(QTest::Click, email, Qt::Key_unknown, typed, Qt::NoModifier);
    QTest::keyClicks(email, u"@x.org"_s);

    QCOMPARE(email->text(), u"ann@x.org"_s);
    QCOMPARE(desktop->messageTexts(), QStringList{u"Email Address Cannot Contain Space"_s});
    QCOMPARE(desktop->messages.first().icon, Desktop::Icon::Critical);
    QTRY_VERIFY(email->hasFocus());
}

void tst_ExitScreen::fullestFormOpensAnAddressUnder8KiB()
{
    // Every box filled to its limit with a character that takes nine bytes
    // once encoded ("あ" is three bytes of UTF-8, each written as %XX).
    showActive();
    const QString wide(1000, u'あ');
    const auto fill = [&](const QString &name, const QString &start) {
        auto *line = child<QLineEdit>(name);
        line->clear();
        line->insert(start + wide);
        // Each of these characters is one UTF-16 unit, so the returned size is also the number of
        // characters kept.
        return line->text().size();
    };
    QCOMPARE(fill(u"txtName"_s, QString()), 100);
    // Four ASCII characters plus 250 wide ones make 254; encoded, that is 4 + 250 times 9 = 2254
    // bytes.
    QCOMPARE(fill(u"txtEmail"_s, u"a@b."_s), 254);
    QCOMPARE(fill(u"txtFriendName"_s, QString()), 100);
    QCOMPARE(fill(u"txtFriendEmail"_s, u"c@d."_s), 254);
    auto *message = child<QPlainTextEdit>(u"txtMessage"_s);
    message->clear();
    message->insertPlainText(wide);
    QCOMPARE(message->toPlainText().size(), 160);

    submit();

    QVERIFY(desktop->messages.isEmpty());
    QCOMPARE(desktop->openedUrls.size(), 1);
    const QByteArray address = desktop->openedUrls.first().toEncoded();
    // The values alone come to 900 + 2254 + 900 + 2254 + 1440 = 7748 bytes, leaving the page, the
    // keys and taf6 under 444 bytes.
    QVERIFY2(address.size() < 8 * 1024, QByteArray::number(address.size()).constData());
    // Every box reached the address whole.
    const QUrlQuery query(desktop->openedUrls.first());
    QCOMPARE(query.queryItemValue(u"taf1"_s, QUrl::FullyDecoded), wide.left(100));
    QCOMPARE(query.queryItemValue(u"taf3"_s, QUrl::FullyDecoded), wide.left(160));
    QCOMPARE(query.queryItemValue(u"taf5"_s, QUrl::FullyDecoded), u"c@d."_s + wide.left(250));
}

// --- Refer A Friend Now -----------------------------------------------------------

void tst_ExitScreen::submitRefusesInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    // An empty but not null string, as u""_s is, sets the box to nothing; a null one leaves it
    // alone.
    QTest::addColumn<QString>("message"); // null: the box as it starts
    QTest::addColumn<QString>("refusal"); // empty: the address is opened

    const QString hintName = u"Your Name"_s;
    const QString hintEmail = u"Your Email Address"_s;
    const QString hintFriend = u"Friend's Name"_s;
    const QString hintFriendEmail = u"Friend's Email Address"_s;
    const QString distinct = u"Please Enter Distinct Email Addresses"_s;
    const QString proper = u"Please Enter Proper Email Address"_s;
    const QString yourName = u"Please Enter Your Name"_s;
    const QString yourMessage = u"Please Enter Your Message"_s;
    const QString friendsName = u"Please Enter Your Friend's Name"_s;
    const QString ann = u"ann@example.com"_s;
    const QString bob = u"bob@example.org"_s;

    // The untouched form's two hints differ, so it passes the distinct check and stops at the
    // proper-address check.
    QTest::newRow("untouched form")
        << hintName << hintEmail << hintFriend << hintFriendEmail << QString() << proper;
    QTest::newRow("same valid address twice")
        << u"Ann"_s << ann << u"Bob"_s << ann << QString() << distinct;
    // The rows show the order of checks: distinct addresses first, then proper addresses, then the
    // name, then the message, then the friend's name.
    QTest::newRow("same address before any name")
        << QString() << ann << QString() << ann << QString() << distinct;
    QTest::newRow("same address in other letter case")
        << u"Ann"_s << ann << u"Bob"_s << u"Ann@Example.COM"_s << QString() << distinct;
    QTest::newRow("same address in capitals")
        << u"Ann"_s << u"ANN@EXAMPLE.COM"_s << u"Bob"_s << ann << QString() << distinct;
    // Addresses are compared trimmed and without regard to case.
    QTest::newRow("same address up to blanks")
        << u"Ann"_s << u"  "_s + ann << u"Bob"_s << ann + u" "_s << QString() << distinct;
    // Two empty addresses count as the same, so they fail the distinct check before the
    // proper-address check.
    QTest::newRow("both empty are the same")
        << u"Ann"_s << QString() << u"Bob"_s << QString() << QString() << distinct;
    QTest::newRow("own address without @")
        << u"Ann"_s << u"ann.example.com"_s << u"Bob"_s << bob << QString() << proper;
    QTest::newRow("friend's address without @")
        << u"Ann"_s << ann << u"Bob"_s << u"bob.example.org"_s << QString() << proper;
    // A proper address needs both an @ and a dot.
    QTest::newRow("own address without dot")
        << u"Ann"_s << u"a@b"_s << u"Bob"_s << bob << QString() << proper;
    QTest::newRow("friend's address without dot")
        << u"Ann"_s << ann << u"Bob"_s << u"a@b"_s << QString() << proper;
    QTest::newRow("addresses before name")
        << QString() << u"a@b"_s << QString() << bob << QString() << proper;
    QTest::newRow("name empty") << QString() << ann << u"Bob"_s << bob << QString() << yourName;
    QTest::newRow("name is the hint")
        << hintName << ann << u"Bob"_s << bob << QString() << yourName;
    // The name is trimmed before it is compared with its hint.
    QTest::newRow("name is the hint in blanks")
        << u"  Your Name "_s << ann << u"Bob"_s << bob << QString() << yourName;
    QTest::newRow("name before message")
        << QString() << ann << QString() << bob << u""_s << yourName;
    QTest::newRow("message empty") << u"Ann"_s << ann << u"Bob"_s << bob << u""_s << yourMessage;
    QTest::newRow("message of blanks")
        << u"Ann"_s << ann << u"Bob"_s << bob << u"   "_s << yourMessage;
    QTest::newRow("message is the hint")
        << u"Ann"_s << ann << u"Bob"_s << bob << u"Your Message"_s << yourMessage;
    QTest::newRow("message before friend's name")
        << u"Ann"_s << ann << QString() << bob << u""_s << yourMessage;
    QTest::newRow("friend's name empty")
        << u"Ann"_s << ann << QString() << bob << QString() << friendsName;
    QTest::newRow("friend's name is the hint")
        << u"Ann"_s << ann << hintFriend << bob << QString() << friendsName;
    QTest::newRow("valid with untouched message")
        << u"Ann"_s << ann << u"Bob"_s << bob << QString() << QString();
    QTest::newRow("valid with own message")
        << u"Ann"_s << ann << u"Bob"_s << bob << u"Try it"_s << QString();
}

void tst_ExitScreen::submitRefusesInOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, message);
    QFETCH(QString, refusal);

    child<QLineEdit>(u"txtName"_s)->setText(name);
    child<QLineEdit>(u"txtEmail"_s)->setText(email);
    child<QLineEdit>(u"txtFriendName"_s)->setText(friendName);
    child<QLineEdit>(u"txtFriendEmail"_s)->setText(friendEmail);
    // isNull tells the untouched case apart from an empty message.
    if (!message.isNull())
        child<QPlainTextEdit>(u"txtMessage"_s)->setPlainText(message);

    submit();

    if (refusal.isEmpty()) {
        QVERIFY(desktop->messages.isEmpty());
        QCOMPARE(desktop->openedUrls.size(), 1);
        return;
    }
    // Only the first failed check is told, as one critical message with an OK button, and nothing
    // is opened.
    QCOMPARE(desktop->messageTexts(), QStringList{refusal});
    QCOMPARE(desktop->messages.first().icon, Desktop::Icon::Critical);
    QCOMPARE(desktop->messages.first().buttons, Desktop::Buttons::Ok);
    QVERIFY(desktop->openedUrls.isEmpty());
}

void tst_ExitScreen::submitStoresTheTrimmedValuesEvenWhenRefused()
{
    child<QLineEdit>(u"txtName"_s)->setText(u"  Ann "_s);
    submit();
    QCOMPARE(desktop->messageTexts(), QStringList{u"Please Enter Proper Email Address"_s});

    const Recommendation &stored = window->recommendationValues();
    // Stored trimmed.
    QCOMPARE(stored.name, u"Ann"_s);
    QCOMPARE(stored.email, u"Your Email Address"_s);
    // Stored with a carriage return and line feed, though the box holds a bare line feed.
    QCOMPARE(stored.message, u"Your Message\r\n"_s);
    QCOMPARE(stored.friendName, u"Friend's Name"_s);
    QCOMPARE(stored.friendEmail, u"Friend's Email Address"_s);
}

void tst_ExitScreen::untouchedMessageIsSentWithItsLineBreak()
{
    fillValidForm();
    submit();
    QCOMPARE(desktop->openedUrls.size(), 1);
    const QUrl opened = desktop->openedUrls.first();

    const QUrlQuery query(opened);
    // The parameters go in this order: taf1 name, taf2 own address, taf3 message, taf4 friend's
    // name, taf5 friend's address, taf6 the product site with a slash.
    QCOMPARE(query.queryItemValue(u"taf3"_s, QUrl::FullyDecoded), u"Your Message\r\n"_s);
    QCOMPARE(query.queryItemValue(u"taf6"_s, QUrl::FullyDecoded),
             QString(modHelp::ProductSite) + u'/');
    // In the encoded address the space shows as %20 and the line ending as %0D%0A.
    QVERIFY(opened.toEncoded().contains("&taf3=Your%20Message%0D%0A&"));
    // taf6 is the last parameter.
    QVERIFY(opened.toEncoded().endsWith(
        "&taf6=" + QUrl::toPercentEncoding(QString(modHelp::ProductSite) + u'/')));
}

void tst_ExitScreen::validFormOpensTheAddressOnEveryPress()
{
    fillValidForm();
    submit();
    submit();
    QCOMPARE(desktop->openedUrls.size(), 2);
    // The same address both times, and the form is not cleared between presses.
    QCOMPARE(desktop->openedUrls.at(0), desktop->openedUrls.at(1));
    QVERIFY(desktop->messages.isEmpty());
    // Nothing is cleared after sending.
    QCOMPARE(child<QLineEdit>(u"txtName"_s)->text(), u"Ann"_s);
    QCOMPARE(child<QLineEdit>(u"txtFriendEmail"_s)->text(), u"bob@example.org"_s);
}

void tst_ExitScreen::withoutABrowserTheUserIsToldAndTheFormStaysFilled()
{
    // The fake desktop then reports that no address could be opened.
    desktop->openUrlSucceeds = false;
    fillValidForm();
    child<QPlainTextEdit>(u"txtMessage"_s)->setPlainText(u"Try it"_s);
    submit();

    QCOMPARE(desktop->openedUrls.size(), 1);
    QCOMPARE(desktop->messages.size(), 1);
    const FakeDesktop::Message &message = desktop->messages.first();
    QVERIFY2(message.text.startsWith(u"No web browser could be started."_s),
             qPrintable(message.text));
    // The referral page to type in by hand, without what the form would have sent.
    QVERIFY2(message.text.split(u'\n').contains(QString(modHelp::ReferralPage)),
             qPrintable(message.text));
    for (const QString &typed : {u"Ann"_s, u"ann@"_s, u"Bob"_s, u"bob@"_s, u"Try it"_s, u"taf"_s})
        QVERIFY2(!message.text.contains(typed), qPrintable(message.text));
    QCOMPARE(message.icon, Desktop::Icon::Information);
    QCOMPARE(message.buttons, Desktop::Buttons::Ok);
    // The message belongs to the exit window.
    QCOMPARE(message.parent, window.get());

    // Nothing typed is lost: the form is as the user left it, ready to send again.
    QCOMPARE(child<QLineEdit>(u"txtName"_s)->text(), u"Ann"_s);
    QCOMPARE(child<QLineEdit>(u"txtEmail"_s)->text(), u"ann@example.com"_s);
    QCOMPARE(child<QLineEdit>(u"txtFriendName"_s)->text(), u"Bob"_s);
    QCOMPARE(child<QLineEdit>(u"txtFriendEmail"_s)->text(), u"bob@example.org"_s);
    QCOMPARE(child<QPlainTextEdit>(u"txtMessage"_s)->toPlainText(), u"Try it"_s);
    // With a browser back, the same form opens the same address and no new message is shown.
    desktop->openUrlSucceeds = true;
    submit();
    QCOMPARE(desktop->openedUrls.size(), 2);
    QCOMPARE(desktop->openedUrls.at(0), desktop->openedUrls.at(1));
    QCOMPARE(desktop->messages.size(), 1);
}

void tst_ExitScreen::formWithAwkwardCharactersOpensTheExactAddress()
{
    child<QLineEdit>(u"txtName"_s)->setText(u" Zoë & Co=1 "_s);
    child<QLineEdit>(u"txtEmail"_s)->setText(u"zoe+news@example.com"_s);
    child<QLineEdit>(u"txtFriendName"_s)->setText(u"日本 #1"_s);
    child<QLineEdit>(u"txtFriendEmail"_s)->setText(u"al%41@example.org"_s);
    child<QPlainTextEdit>(u"txtMessage"_s)->setPlainText(u"Hi=you & me\nsee %41 #top +1"_s);
    submit();

    QCOMPARE(desktop->openedUrls.size(), 1);
    // Each value is trimmed and percent-encoded: the ë becomes its two UTF-8 bytes, & = + # and %
    // are encoded so they cannot end or split a parameter, a typed %41 stays literal as %2541, and
    // the line break is sent as %0D%0A.
    const QByteArray expected = QByteArray(modHelp::ReferralPage.data(),
                                           modHelp::ReferralPage.size())
        + "?taf1=Zo%C3%AB%20%26%20Co%3D1"
          "&taf2=zoe%2Bnews%40example.com"
          "&taf3=Hi%3Dyou%20%26%20me%0D%0Asee%20%2541%20%23top%20%2B1"
          "&taf4=%E6%97%A5%E6%9C%AC%20%231"
          "&taf5=al%2541%40example.org"
          "&taf6="
        + QUrl::toPercentEncoding(QString(modHelp::ProductSite) + u'/');
    QCOMPARE(desktop->openedUrls.first().toEncoded(), expected);
}

// --- Links ---------------------------------------------------------------------

void tst_ExitScreen::forumCheckBoxNeverStaysCheckedAndOpensTheHomePage()
{
    showActive();
    auto *check = child<QCheckBox>(u"Check1"_s);
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    // The click lands on the centre of the indicator, where a click on the box itself goes.
    const QPoint onTheBox
        = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).center();

    QTest::mouseClick(check, Qt::LeftButton, {}, onTheBox);
    // The box springs back unchecked; the click only opens the home page.
    QVERIFY(!check->isChecked());
    QCOMPARE(desktop->openedUrls, QList<QUrl>{QUrl(QString(modHelp::HomePage))});

    QTest::mouseClick(check, Qt::LeftButton, {}, onTheBox);
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(!check->isChecked());
    // Two clicks and a space are three activations, each opening the home page once.
    QCOMPARE(desktop->openedUrls, QList<QUrl>(3, QUrl(QString(modHelp::HomePage))));
}

void tst_ExitScreen::collectionLinkOpensTheSoftwareDirectory()
{
    showActive();
    auto *link = child<ClickableLabel>(u"lblGoToHome"_s);
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    // Each click on the link opens the page again.
    QCOMPARE(desktop->openedUrls, QList<QUrl>(2, QUrl(QString(modHelp::SoftwareDirectoryPage))));
}

void tst_ExitScreen::withoutABrowserALinkIsAnsweredInItsOwnWindow_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("page");

    QTest::newRow("forum check box") << u"Check1"_s << QString(modHelp::HomePage);
    QTest::newRow("collection link") << u"lblGoToHome"_s << QString(modHelp::SoftwareDirectoryPage);
}

// The message that no browser could be started belongs to the exit screen, whose link was
// followed, even while another window is the active one: it must not turn up over (or
// behind, with) whatever window happens to have the focus.
void tst_ExitScreen::withoutABrowserALinkIsAnsweredInItsOwnWindow()
{
    QFETCH(QString, link);
    QFETCH(QString, page);
    desktop->openUrlSucceeds = false;
    showActive();
    // Stays open and active while the link is followed, and is destroyed when the test ends,
    // before cleanup looks for visible windows.
    QWidget elsewhere;
    elsewhere.setWindowTitle(u"Elsewhere"_s);
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QWidget *activeWhenTold = nullptr;
    // Notes which window was active at the moment the message was shown.
    desktop->onMessage = [&](const FakeDesktop::Message &) {
        activeWhenTold = QApplication::activeWindow();
    };

    // Followed as a screen reader or the keyboard would, without making the window active.
    if (auto *check = qobject_cast<QCheckBox *>(child<QWidget>(link)))
        check->click();
    else
        child<ClickableLabel>(link)->activate();

    // The address is still tried first; the message comes only after opening it fails.
    QCOMPARE(desktop->openedUrls, QList<QUrl>{QUrl(page)});
    QCOMPARE(desktop->messages.size(), 1);
    const FakeDesktop::Message &message = desktop->messages.first();
    QVERIFY2(message.text.startsWith(u"No web browser could be started."_s),
             qPrintable(message.text));
    QVERIFY2(message.text.split(u'\n').contains(page), qPrintable(message.text));
    // The case this is about: another window was active when the user was told.
    QCOMPARE(activeWhenTold, &elsewhere);
    // Though another window was active, the message belongs to the exit screen.
    QCOMPARE(message.parent, window.get());
}

// --- Leaving ---------------------------------------------------------------------

void tst_ExitScreen::leavingSaysSoOnce_data()
{
    QTest::addColumn<bool>("byExitButton"); // otherwise by the close box
    QTest::newRow("E&xit") << true;
    QTest::newRow("close box") << false;
}

// Leaving is said once: the way out, which then closes every window, this
// one included, does not make the screen leave a second time.
void tst_ExitScreen::leavingSaysSoOnce()
{
    QFETCH(bool, byExitButton);
    window->show();
    // Spying starts after show, so only the leaving below is counted.
    QSignalSpy left(window.get(), &frmExit::left);
    if (byExitButton)
        QTest::mouseClick(child<QPushButton>(u"cmdClose"_s), Qt::LeftButton);
    else
        window->close();
    QCOMPARE(left.size(), 1);
    // A second close, as the way out closing every window would make, must not say leaving again.
    window->close();
    QCOMPARE(left.size(), 1);
    QVERIFY(!window->isVisible());
}

// Creates a full application object, as these tests need widgets, focus and a clipboard.
QTEST_MAIN(tst_ExitScreen)
#include "tst_exitscreen.moc"
