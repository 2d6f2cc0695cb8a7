#include "catalogue/catalogue.h"
#include "common/clickablelabel.h"
#include "catalogue/deitylist.h"
#include "catalogue/deityreason.h"
#include "catalogue/skynote.h"
#include "catalogue/skyondate.h"
#include "support/fakedesktop.h"
#include "main/datevalidation.h"
#include "main/frmmain.h"
#include "links/modhelp.h"
#include "main/modromanastrology.h"
#include "support/stringview.h"
#include "catalogue/sunsign.h"
#include "main/picturebox.h"
#include "support/textfits.h"
#include "main/traitsbox.h"
#include "common/twips.h"
#include "common/windows.h"
#include "common/version.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>

#include <memory>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

namespace {

const QStringList months = toQStringList(MonthName);

// A date inside each sign, by SignIndex: the 1st of the month after its start.
struct SignDate
{
    int day;
    int month;
};
const SignDate signDates[12] = {{1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9},
                                {1, 10}, {1, 11}, {1, 12}, {1, 1}, {1, 2}, {1, 3}};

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

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowHasItsFixedClientAreaAndCaption();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void controlArraysAreAddressedByTheirIndices();
    void labelsHaveTheirKindsColoursAndFonts();
    void menuBarShowsFileHelpAndDonateOnly();
    void windowOpensOnTheInputPageWithFocusInTheName();
    void dateListsAreFilledInOrderWithTheFirstEntrySelected();
    void tabOrderFollowsTheForm();
    void returnAsksForTheReading_data();
    void returnAsksForTheReading();
    void returnOnAnOpenListOnlyPicks();

    void requestValidatesBeforeReading_data();
    void requestValidatesBeforeReading();
    void nameMessageGivesTheNameBoxTheFocus();
    void hiddenCalculateItemRunsTheSameRequest();

    void readingFillsBothPagesForEverySign_data();
    void readingFillsBothPagesForEverySign();
    void oneLineValuesAreNeitherClippedNorOverlapping_data();
    void oneLineValuesAreNeitherClippedNorOverlapping();
    void readingOpensOnTheSunSignTabEvenAfterTheDeityTab();
    void romanDateAndFestivalFollowTheBirthDate_data();
    void romanDateAndFestivalFollowTheBirthDate();
    void romanDateFitsItsStripOnEveryDayOfTheYear();
    void romanDateBelongsToTheSunSignTab();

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

    void linksOpenExactlyTheirPages_data();
    void linksOpenExactlyTheirPages();
    void donateBarEntryIsACommandWithoutAMenu();

    void cuspDateShowsWhatTheSkyDid();
    void otherDatesShowNoNote_data();
    void otherDatesShowNoNote();
    void skyLinkGivesTheOtherSignsWholeReading_data();
    void skyLinkGivesTheOtherSignsWholeReading();
    void skyLinkStartsTheOtherSignAtItsFirstDeity();
    void skyLinkJoinsTheTabRingOnlyWhileShown();
    void skyNoteFitsBesideTheSign_data();
    void skyNoteFitsBesideTheSign();

    void firstReadingDecodesOnlyThePicturesItShows();
    void inputPictureIsShownPixelForPixel();

private:
    void request(const QString &name, int day, int month, int year);
    void readSign(int sign);
    void followSkyLink(const QString &how);

    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<frmMain> window;
};

void tst_MainWindow::init()
{
    desktop = std::make_unique<FakeDesktop>();
    window = std::make_unique<frmMain>();
    centreOnScreen(window.get());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_MainWindow::cleanup()
{
    window.reset();
    desktop.reset();
}

void tst_MainWindow::request(const QString &name, int day, int month, int year)
{
    window->txtName->clear();
    if (!name.isEmpty())
        QTest::keyClicks(window->txtName, name);
    window->cboDate->setCurrentIndex(day - 1);
    window->cboMonth->setCurrentIndex(month - 1);
    window->cboYear->setCurrentIndex(year - 1900);
    QTest::mouseClick(window->cmdProceed, Qt::LeftButton);
}

void tst_MainWindow::readSign(int sign)
{
    request(u"Livia"_s, signDates[sign].day, signDates[sign].month, 1990);
    QVERIFY(desktop->messages.isEmpty());
    QCOMPARE(toQString(window->reading.CurrentSign), toQString(SignName.cells[std::size_t(sign)]));
}

void tst_MainWindow::windowHasItsFixedClientAreaAndCaption()
{
    QCOMPARE(window->windowTitle(), QString(ProgramTitle));
    QCOMPARE(window->centralWidget()->size(), QSize(628, 483));
    QCOMPARE(window->centralWidget()->y(), window->menuBar()->height());
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(159, 94, 21));
    QCOMPARE(window->Frame1->palette().color(QPalette::Window), QColor(105, 70, 22));
    QCOMPARE(window->Frame2->palette().color(QPalette::Window), QColor(105, 70, 22));
    QVERIFY(!window->windowIcon().isNull());
}

void tst_MainWindow::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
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
    QTest::newRow("TS") << u"TS"_s << twipsRect(25, 0, 9350, 765);
    QTest::newRow("fraSunSign") << u"fraSunSign"_s << twipsRect(25, 315, 9350, 5400);
    QTest::newRow("fraRoman") << u"fraRoman"_s << twipsRect(30, 315, 9350, 5400);
    QTest::newRow("cmdBackToMain") << u"cmdBackToMain"_s << twipsRect(8340, 5750, 1000, 400);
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
    QTest::newRow("fraFullBrand") << u"fraFullBrand"_s << twipsRect(0, 6600, 9400, 650);
    QTest::newRow("lblFullBrand") << u"lblFullBrand"_s << twipsRect(120, 165, 9105, 400);
    QTest::newRow("lblCobrand") << u"lblCobrand"_s << twipsRect(120, 165, 9105, 400);
}

void tst_MainWindow::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto *widget = window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->geometry(), rect);
    // At start the input page covers the result page, and lblCobrand lies
    // over lblFullBrand: what lies behind is hidden, everything else shown.
    const bool covered = widget == window->Frame2 || window->Frame2->isAncestorOf(widget)
        || widget == window->lblFullBrand;
    QCOMPARE(widget->isVisible(), !covered);
    QVERIFY(widget->isEnabled());
}

void tst_MainWindow::controlArraysAreAddressedByTheirIndices()
{
    for (int i = 0; i < 30; ++i) {
        auto *caption = window->findChild<QLabel *>(u"lblCaption_"_s + QString::number(i));
        if (i >= 14 && i <= 17) {
            QVERIFY(!caption);
            QVERIFY(!window->lblCaption[std::size_t(i)]);
        } else {
            QVERIFY(caption);
            QCOMPARE(caption, window->lblCaption[std::size_t(i)]);
        }
    }
    for (int i = 0; i < 24; ++i)
        QCOMPARE(window->findChild<QLabel *>(u"lblResult_"_s + QString::number(i)),
                 window->lblResult[std::size_t(i)]);
    // Captions and values share their rows: caption 29 - i stands beside value i.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(window->lblCaption[std::size_t(29 - i)]->y(), window->lblResult[std::size_t(i)]->y()
                 - (i == 2 ? twips(862) - twips(855) : 0));
    QCOMPARE(window->lblCaption[0]->text(), u"Roman Sign"_s);
    QCOMPARE(window->lblCaption[13]->text(), u"Interpretation"_s);
    QCOMPARE(window->lblCaption[29]->text(), u"Sign"_s);
    QCOMPARE(window->lblCaption[20]->text(), u"Famous Person"_s);
    QCOMPARE(window->lblCaption[19]->text(), u"Positive Traits"_s);
    QCOMPARE(window->lblCaption[18]->text(), u"Negative Traits"_s);
    QCOMPARE(window->lblLabel[3]->text(), u"Name"_s);
    QCOMPARE(window->lblLabel[0]->text(), u"Date"_s);
    QCOMPARE(window->lblLabel[1]->text(), u"Month"_s);
    QCOMPARE(window->lblLabel[2]->text(), u"Year"_s);
}

void tst_MainWindow::labelsHaveTheirKindsColoursAndFonts()
{
    for (QLabel *caption : window->lblCaption) {
        if (!caption)
            continue;
        QVERIFY(caption->font().bold());
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!caption->autoFillBackground());
        // Sized to its one line of text.
        QVERIFY(!caption->wordWrap());
        QVERIFY2(textFits(caption), qPrintable(caption->text()));
    }
    for (std::size_t i = 0; i < window->lblResult.size(); ++i) {
        QLabel *value = window->lblResult[i];
        if (i == 10) {
            QVERIFY(value->font().bold());
            QCOMPARE(value->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        } else {
            QVERIFY(!value->font().bold());
            QCOMPARE(value->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        QCOMPARE(value->wordWrap(), i == 9 || i == 22 || i == 23);
    }
    for (QLabel *link : {static_cast<QLabel *>(window->Label14),
                         static_cast<QLabel *>(window->lblFullBrand),
                         static_cast<QLabel *>(window->lblCobrand)}) {
        QVERIFY(link->font().bold());
        QVERIFY(link->font().underline());
        QVERIFY(link->wordWrap());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    // The Roman date: white and regular on the page, wrapped in its box, its Latin in italics.
    QCOMPARE(window->lblRomanDate->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(!window->lblRomanDate->autoFillBackground());
    QVERIFY(!window->lblRomanDate->font().bold());
    QCOMPARE(window->lblRomanDate->font().pointSizeF(), 8.25);
    QVERIFY(window->lblRomanDate->wordWrap());
    QVERIFY(window->lblFullBrand->autoFillBackground());
    QVERIFY(window->lblCobrand->autoFillBackground());
    QVERIFY(window->cmdProceed->font().bold());
    QVERIFY(window->TS->font().bold());
    QCOMPARE(window->font().pointSizeF(), 8.25);
    QVERIFY(window->font().families().contains(u"Verdana"_s));
    QCOMPARE(window->cmdBack->toolTip(), u"Back"_s);
    QCOMPARE(window->cmdNext->toolTip(), u"Next"_s);
    QCOMPARE(window->TS->count(), 2);
    QCOMPARE(window->TS->tabText(0), u"Sun Sign Details"_s);
    QCOMPARE(window->TS->tabText(1), u"Roman Astrology Details"_s);
    // The row of tabs stays above the frames' top edge.
    QVERIFY(window->TS->tabRect(0).bottom() < window->fraSunSign->y());
    QVERIFY(window->txtTraits[0]->isReadOnly());
    QCOMPARE(window->txtTraits[0]->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void tst_MainWindow::menuBarShowsFileHelpAndDonateOnly()
{
    QCOMPARE(visibleTexts(window->menuBar()->actions()),
             QStringList({u"&File"_s, u"&Help"_s, u"&Donate"_s}));
    QCOMPARE(visibleTexts(window->mnuFile->actions()), QStringList({u"E&xit"_s}));
    QCOMPARE(visibleTexts(window->mnuHelp->actions()),
             QStringList({u"&Online Help"_s, u"&Visit Us Online"_s, u"-"_s,
                          u"Check for Software &Update"_s, u"-"_s, u"&About Software"_s}));
    QVERIFY(!window->mnuMakeMoney->isVisible());
    QVERIFY(!window->mnuMakeMoney->isEnabled());
    QCOMPARE(window->mnuMakeMoney->text(), u"Make Money &Online"_s);
    QVERIFY(!window->mnuCalculate->isVisible());
    for (QAction *action : window->findChildren<QAction *>()) {
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
    }
}

void tst_MainWindow::windowOpensOnTheInputPageWithFocusInTheName()
{
    QVERIFY(liesAbove(window->Frame1, window->Frame2));
    QCOMPARE(QApplication::focusWidget(), window->txtName);
    QVERIFY(window->txtName->text().isEmpty());
    QCOMPARE(window->Frame1->title(), u"Personal Details"_s);
    QVERIFY(liesAbove(window->lblCobrand, window->lblFullBrand));
    QVERIFY(liesAbove(window->TS, window->fraSunSign));
    QVERIFY(liesAbove(window->fraSunSign, window->fraRoman));
}

void tst_MainWindow::dateListsAreFilledInOrderWithTheFirstEntrySelected()
{
    QCOMPARE(window->cboDate->count(), 31);
    QCOMPARE(window->cboMonth->count(), 12);
    QCOMPARE(window->cboYear->count(), 151);
    QCOMPARE(window->cboDate->currentText(), u"1"_s);
    QCOMPARE(window->cboMonth->currentText(), u"January"_s);
    QCOMPARE(window->cboYear->currentText(), u"1900"_s);
    for (int i = 0; i < 31; ++i)
        QCOMPARE(window->cboDate->itemText(i), QString::number(i + 1));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(window->cboMonth->itemText(i), months.at(i));
    for (int i = 0; i < 151; ++i)
        QCOMPARE(window->cboYear->itemText(i), QString::number(1900 + i));
    for (QComboBox *list : {window->cboDate, window->cboMonth, window->cboYear})
        QVERIFY(!list->isEditable());
}

void tst_MainWindow::tabOrderFollowsTheForm()
{
    const QList<QWidget *> inputOrder{window->txtName, window->cboDate, window->cboMonth,
                                      window->cboYear, window->cmdProceed};
    window->txtName->setFocus();
    for (qsizetype i = 1; i < inputOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), inputOrder.at(i));
    }
    // Then the links: the forum link and the banner in front; the ring
    // stays on the page in front.
    for (QWidget *next : {static_cast<QWidget *>(window->Label14),
                          static_cast<QWidget *>(window->lblCobrand),
                          static_cast<QWidget *>(window->txtName)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    readSign(0);
    const QList<QWidget *> sunSignOrder{window->txtTraits[1], window->txtTraits[0],
                                        window->cmdBackToMain, window->TS, window->Label14,
                                        window->lblCobrand, window->txtTraits[1]};
    window->txtTraits[1]->setFocus();
    for (qsizetype i = 1; i < sunSignOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sunSignOrder.at(i));
    }
    window->TS->setCurrentIndex(1);
    window->bringToFront(window->lblFullBrand); // the other banner drawn at start-up
    const QList<QWidget *> deityOrder{window->cmdBackToMain, window->TS, window->cmdBack,
                                      window->cmdNext, window->Label14, window->lblFullBrand,
                                      window->cmdBackToMain};
    window->cmdBackToMain->setFocus();
    for (qsizetype i = 1; i < deityOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), deityOrder.at(i));
    }
}

void tst_MainWindow::returnAsksForTheReading_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sign");    // empty: no reading
    QTest::addColumn<QString>("message"); // empty: none
    QTest::newRow("Return in the name box") << u"txtName"_s << int(Qt::Key_Return) << 0 << u"Livia"_s
                                            << u"LEO"_s << QString();
    QTest::newRow("keypad Enter in the name box") << u"txtName"_s << int(Qt::Key_Enter)
                                                  << int(Qt::KeypadModifier) << u"Livia"_s << u"LEO"_s
                                                  << QString();
    QTest::newRow("Return on the day list") << u"cboDate"_s << int(Qt::Key_Return) << 0 << u"Livia"_s
                                            << u"LEO"_s << QString();
    QTest::newRow("Return on the month list") << u"cboMonth"_s << int(Qt::Key_Return) << 0
                                              << u"Livia"_s << u"LEO"_s << QString();
    QTest::newRow("Return on the year list") << u"cboYear"_s << int(Qt::Key_Return) << 0 << u"Livia"_s
                                             << u"LEO"_s << QString();
    QTest::newRow("Return without a name") << u"txtName"_s << int(Qt::Key_Return) << 0 << QString()
                                           << QString() << u"Please Enter Your Name"_s;
    QTest::newRow("Return on a list without a name") << u"cboYear"_s << int(Qt::Key_Return) << 0
                                                     << QString() << QString()
                                                     << u"Please Enter Your Name"_s;
    QTest::newRow("Shift+Return asks nothing") << u"txtName"_s << int(Qt::Key_Return)
                                               << int(Qt::ShiftModifier) << u"Livia"_s << QString()
                                               << QString();
    QTest::newRow("Return on the button presses it") << u"cmdProceed"_s << int(Qt::Key_Return) << 0
                                                     << u"Livia"_s << u"LEO"_s << QString();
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
    window->txtName->setText(name);
    window->cboDate->setCurrentIndex(4);
    window->cboMonth->setCurrentIndex(7); // 5 August: Leo
    QWidget *target = window->findChild<QWidget *>(control);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(desktop->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(liesAbove(window->Frame2, window->Frame1), !sign.isEmpty());
    if (!sign.isEmpty())
        QCOMPARE(window->lblResult[0]->text(), sign);
}

void tst_MainWindow::returnOnAnOpenListOnlyPicks()
{
    window->txtName->setText(u"Livia"_s);
    window->cboMonth->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(window->cboMonth->hasFocus());
    window->cboMonth->showPopup();
    QTRY_VERIFY(window->cboMonth->view()->isVisible());
    QTest::keyClick(window->cboMonth->view(), Qt::Key_Down);
    QTest::keyClick(window->cboMonth->view(), Qt::Key_Return);
    QTRY_VERIFY(!window->cboMonth->view()->isVisible());
    QCOMPARE(window->cboMonth->currentIndex(), 1);
    QVERIFY(liesAbove(window->Frame1, window->Frame2)); // no reading yet
    QTest::keyClick(window->cboMonth, Qt::Key_Return);  // closed now: asks
    QVERIFY(liesAbove(window->Frame2, window->Frame1));
    QVERIFY(desktop->messages.isEmpty());
}

void tst_MainWindow::requestValidatesBeforeReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("sign");

    const QString name = u"Please Enter Your Name"_s;
    const QString february = u"Please Enter Correct Date Or Month!"_s;
    const QString thirty = u"Please Enter Correct Date Or Month !"_s;
    const int critical = int(Desktop::Icon::Critical);
    const int information = int(Desktop::Icon::Information);

    QTest::newRow("empty name comes before a bad date") << QString() << 31 << 4 << 2001 << name << critical << QString();
    QTest::newRow("empty name on a good date") << QString() << 1 << 1 << 1900 << name << critical << QString();
    QTest::newRow("a blank is a name") << u" "_s << 1 << 1 << 1900 << QString() << 0 << u"Capricorn"_s;
    QTest::newRow("29 Feb 1900 does not exist") << u"Ann"_s << 29 << 2 << 1900 << february << information << QString();
    QTest::newRow("29 Feb 1904") << u"Ann"_s << 29 << 2 << 1904 << QString() << 0 << u"Pisces"_s;
    QTest::newRow("29 Feb 1996") << u"Ann"_s << 29 << 2 << 1996 << QString() << 0 << u"Pisces"_s;
    QTest::newRow("29 Feb 2000") << u"Ann"_s << 29 << 2 << 2000 << QString() << 0 << u"Pisces"_s;
    QTest::newRow("29 Feb 2048") << u"Ann"_s << 29 << 2 << 2048 << QString() << 0 << u"Pisces"_s;
    QTest::newRow("29 Feb 1901") << u"Ann"_s << 29 << 2 << 1901 << february << information << QString();
    QTest::newRow("29 Feb 1999") << u"Ann"_s << 29 << 2 << 1999 << february << information << QString();
    QTest::newRow("29 Feb 2050") << u"Ann"_s << 29 << 2 << 2050 << february << information << QString();
    QTest::newRow("30 Feb 2000") << u"Ann"_s << 30 << 2 << 2000 << february << information << QString();
    QTest::newRow("31 Feb 2000") << u"Ann"_s << 31 << 2 << 2000 << february << information << QString();
    QTest::newRow("30 Feb 2001") << u"Ann"_s << 30 << 2 << 2001 << february << information << QString();
    QTest::newRow("28 Feb 2001") << u"Ann"_s << 28 << 2 << 2001 << QString() << 0 << u"Pisces"_s;
    QTest::newRow("31 April") << u"Ann"_s << 31 << 4 << 1980 << thirty << information << QString();
    QTest::newRow("31 June") << u"Ann"_s << 31 << 6 << 1980 << thirty << information << QString();
    QTest::newRow("31 September") << u"Ann"_s << 31 << 9 << 1980 << thirty << information << QString();
    QTest::newRow("31 November") << u"Ann"_s << 31 << 11 << 1980 << thirty << information << QString();
    QTest::newRow("30 April") << u"Ann"_s << 30 << 4 << 1980 << QString() << 0 << u"Taurus"_s;
    QTest::newRow("31 January") << u"Ann"_s << 31 << 1 << 1980 << QString() << 0 << u"Aquarius"_s;
    QTest::newRow("31 March") << u"Ann"_s << 31 << 3 << 1980 << QString() << 0 << u"Aries"_s;
    QTest::newRow("31 May") << u"Ann"_s << 31 << 5 << 1980 << QString() << 0 << u"Gemini"_s;
    QTest::newRow("31 July") << u"Ann"_s << 31 << 7 << 1980 << QString() << 0 << u"Leo"_s;
    QTest::newRow("31 August") << u"Ann"_s << 31 << 8 << 1980 << QString() << 0 << u"Virgo"_s;
    QTest::newRow("31 October") << u"Ann"_s << 31 << 10 << 1980 << QString() << 0 << u"Scorpio"_s;
    QTest::newRow("31 December") << u"Ann"_s << 31 << 12 << 1980 << QString() << 0 << u"Capricorn"_s;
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

    request(name, day, month, year);
    if (message.isEmpty()) {
        QVERIFY(desktop->messages.isEmpty());
        QCOMPARE(toQString(window->reading.CurrentSign), sign);
        QVERIFY(window->reading.Born == (BirthDate{year, month, day}));
        QVERIFY(liesAbove(window->Frame2, window->Frame1));
        QCOMPARE(window->lblResult[0]->text(), sign.toUpper());
    } else {
        QCOMPARE(desktop->messageTexts(), QStringList{message});
        const FakeDesktop::Message &shown = desktop->messages.constFirst();
        QCOMPARE(int(shown.icon), icon);
        QCOMPARE(shown.buttons, Desktop::Buttons::Ok);
        QCOMPARE(shown.parent, window.get());
        QVERIFY(window->reading.CurrentSign.empty());
        QVERIFY(!window->reading.Born);
        QVERIFY(liesAbove(window->Frame1, window->Frame2));
        QCOMPARE(window->lblResult[0]->text(), u"Sagittarius"_s); // untouched placeholder
        QVERIFY(window->reading.DeityList.empty());
    }
    // The inputs keep what the user picked.
    QCOMPARE(window->txtName->text(), name);
    QCOMPARE(window->cboDate->currentIndex(), day - 1);
    QCOMPARE(window->cboMonth->currentIndex(), month - 1);
    QCOMPARE(window->cboYear->currentIndex(), year - 1900);
}

void tst_MainWindow::nameMessageGivesTheNameBoxTheFocus()
{
    window->cboYear->setFocus();
    QCOMPARE(QApplication::focusWidget(), window->cboYear);
    QTest::mouseClick(window->cmdProceed, Qt::LeftButton);
    QCOMPARE(desktop->messageTexts(), QStringList{u"Please Enter Your Name"_s});
    QCOMPARE(QApplication::focusWidget(), window->txtName);
}

void tst_MainWindow::hiddenCalculateItemRunsTheSameRequest()
{
    window->mnuCalculate_Click();
    QCOMPARE(desktop->messageTexts(), QStringList{u"Please Enter Your Name"_s});
    QTest::keyClicks(window->txtName, u"Quintus"_s);
    window->mnuCalculate_Click();
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(window->lblResult[0]->text(), u"CAPRICORN"_s);
    QCOMPARE(window->lblResult[10]->text(), u"PAN"_s);
}

void tst_MainWindow::readingFillsBothPagesForEverySign_data()
{
    QTest::addColumn<int>("sign");
    for (int sign = 0; sign < SignCount; ++sign)
        QTest::newRow(SignName.cells[std::size_t(sign)].data()) << sign;
}

void tst_MainWindow::readingFillsBothPagesForEverySign()
{
    QFETCH(int, sign);
    readSign(sign);
    const auto i = std::size_t(sign);

    QCOMPARE(window->lblResult[0]->text(), toQString(SignName.cells[i]).toUpper());
    QCOMPARE(window->lblResult[1]->text(), toQString(SignElement.cells[i]));
    QCOMPARE(window->lblResult[2]->text(), toQString(SignRulingPlanet.cells[i]));
    QCOMPARE(window->lblResult[3]->text(), toQString(SignLuckyNumber.cells[i]));
    QCOMPARE(window->lblResult[4]->text(), toQString(SignLuckyColor.cells[i]));
    QCOMPARE(window->lblResult[5]->text(), toQString(SignLuckyDay.cells[i]));
    QCOMPARE(window->lblResult[6]->text(), toQString(SignBirthStone.cells[i]));
    QCOMPARE(window->lblResult[7]->text(), toQString(SignQuality.cells[i]));
    QCOMPARE(window->lblResult[8]->text(), toQString(SignCompatibility.cells[i]));
    QCOMPARE(window->lblResult[9]->text(), toQString(SignFamousPersons.cells[i]));
    QCOMPARE(window->txtTraits[0]->toPlainText(), toQString(SignPositiveTraits.cells[i]));
    QCOMPARE(window->txtTraits[1]->toPlainText(), toQString(SignNegativeTraits.cells[i]));
    QCOMPARE(window->picSunSign->source(), window->IMG1.source(sign + 1));
    QCOMPARE(window->IMG1.key(sign + 1), toQString(SignPictureKey[i]));

    const DeityIndexList &expectedList = SignDeities(SignIndex{sign});
    QVERIFY(window->reading.DeityList == expectedList);
    QCOMPARE(int(window->reading.DeityCursor), 0);
    const auto d = std::size_t(expectedList[0]);
    QCOMPARE(window->lblResult[10]->text(), toQString(DeityName.cells[d]).toUpper());
    QCOMPARE(window->lblResult[13]->text(), toQString(DeityColors.cells[d]));
    QCOMPARE(window->lblResult[14]->text(), toQString(DeitySymbols.cells[d]));
    QCOMPARE(window->lblResult[15]->text(), toQString(DeityGemsAndMetals.cells[d]));
    QCOMPARE(window->lblResult[16]->text(), toQString(DeityParents.cells[d]));
    QCOMPARE(window->lblResult[17]->text(), toQString(DeitySpouse.cells[d]));
    QCOMPARE(window->lblResult[18]->text(), toQString(DeityChildren.cells[d]));
    QCOMPARE(window->lblResult[19]->text(), toQString(DeityPlants.cells[d]));
    QCOMPARE(window->lblResult[20]->text(), toQString(DeityAnimals.cells[d]));
    QCOMPARE(window->lblResult[21]->text(), toQString(DeityPerfumes.cells[d]));
    QCOMPARE(window->lblResult[22]->text(), toQString(DeityAppearance.cells[d]));
    QCOMPARE(window->lblResult[23]->text(), toQString(DeityInterpretation.cells[d]));
    QCOMPARE(window->imgRoman->source(), window->IMG2.source(int(d) + 1));
    QCOMPARE(window->IMG2.key(int(d) + 1), toQString(DeityPictureKey[d]));

    QVERIFY(liesAbove(window->Frame2, window->Frame1));
    QCOMPARE(window->TS->currentIndex(), 0);
    QVERIFY(liesAbove(window->fraSunSign, window->fraRoman));
}

void tst_MainWindow::oneLineValuesAreNeitherClippedNorOverlapping_data()
{
    QTest::addColumn<int>("deity");
    for (int deity = 0; deity < DeityCount; ++deity)
        QTest::newRow(DeityName.cells[std::size_t(deity)].data()) << deity;
}

void tst_MainWindow::oneLineValuesAreNeitherClippedNorOverlapping()
{
    QFETCH(int, deity);
    readSign(deity < SignCount ? deity : 0);
    // Every one-line value of the sun-sign page fits and keeps clear of the picture.
    for (int i = 0; i <= 8; ++i) {
        QLabel *value = window->lblResult[std::size_t(i)];
        QVERIFY2(textFits(value), qPrintable(value->text()));
        QVERIFY(value->geometry().right() < window->picSunSign->x());
    }
    QVERIFY2(textFits(window->lblResult[9]), qPrintable(window->lblResult[9]->text()));

    window->reading.DeityList = DeityIndexList{DeityIndex{deity}};
    window->reading.DeityCursor = 0;
    ShowDeityPage(*window, window->reading);
    QCOMPARE(window->lblResult[10]->text(), toQString(DeityName.cells[std::size_t(deity)]).toUpper());
    for (int i = 10; i <= 21; ++i) {
        QLabel *value = window->lblResult[std::size_t(i)];
        QVERIFY2(textFits(value), qPrintable(value->text()));
        QVERIFY2(value->geometry().right() < window->imgRoman->x(), qPrintable(value->text()));
    }
    QVERIFY2(textFits(window->lblResult[22]), qPrintable(window->lblResult[22]->text()));
    QVERIFY2(textFits(window->lblResult[23]), qPrintable(window->lblResult[23]->text()));
}

void tst_MainWindow::readingOpensOnTheSunSignTabEvenAfterTheDeityTab()
{
    readSign(4);
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QCOMPARE(window->TS->currentIndex(), 1);
    QVERIFY(liesAbove(window->fraRoman, window->fraSunSign));
    QTest::mouseClick(window->cmdBackToMain, Qt::LeftButton);
    readSign(7);
    QCOMPARE(window->TS->currentIndex(), 0);
    QVERIFY(liesAbove(window->fraSunSign, window->fraRoman));
}

void tst_MainWindow::romanDateAndFestivalFollowTheBirthDate_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QStringList>("lines"); // as shown and, joined by a blank, as spoken
    QTest::newRow("21 April: the Parilia")
        << 21 << 4 << 1990 << u"a.d. XI Kal. Mai."_s
        << QStringList{u"Born a.d. XI Kal. Mai., the eleventh day before the Kalends of May."_s,
                       u"Parilia: the shepherds' feast of Pales, kept as Rome's birthday."_s};
    QTest::newRow("2 January: no festival")
        << 2 << 1 << 1990 << u"a.d. IV Non. Ian."_s
        << QStringList{u"Born a.d. IV Non. Ian., the fourth day before the Nones of January."_s};
    QTest::newRow("15 April: a feast within games")
        << 15 << 4 << 1971 << u"a.d. XVII Kal. Mai."_s
        << QStringList{u"Born a.d. XVII Kal. Mai., the seventeenth day before the Kalends of May."_s,
                       u"Fordicidia: a cow in calf was offered to Tellus, the Earth; during the Ludi Ceriales."_s};
    QTest::newRow("25 February 2000: the added day")
        << 25 << 2 << 2000 << u"a.d. bis VI Kal. Mart."_s
        << QStringList{u"Born a.d. bis VI Kal. Mart., the sixth day before the Kalends of March, "
                       u"counted a second time in a leap year."_s};
    QTest::newRow("28 February 2000: the Equirria a day late")
        << 28 << 2 << 2000 << u"a.d. III Kal. Mart."_s
        << QStringList{u"Born a.d. III Kal. Mart., the third day before the Kalends of March."_s,
                       u"Equirria: horse races for Mars on the Campus Martius."_s};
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
    request(u"Livia"_s, day, month, year);
    QVERIFY(desktop->messages.isEmpty());
    QLabel *label = window->lblRomanDate;
    QCOMPARE(QTextDocumentFragment::fromHtml(label->text()).toPlainText().split(u'\n'), lines);
    QVERIFY2(label->text().contains(u"<i>"_s + latin + u"</i>"_s), qPrintable(label->text()));
    QCOMPARE(label->accessibleName(), lines.join(u' '));
    QVERIFY(label->isVisible());
}

// The longest texts the table can give keep to two lines inside the strip, on every day of a
// common and of a leap year.
void tst_MainWindow::romanDateFitsItsStripOnEveryDayOfTheYear()
{
    QLabel *label = window->lblRomanDate;
    const QRect strip = label->geometry();
    QVERIFY(!strip.intersects(window->cmdBackToMain->geometry()));
    QVERIFY(!strip.intersects(window->fraSunSign->geometry()));
    QVERIFY(!strip.intersects(window->fraRoman->geometry()));
    QVERIFY(window->Frame2->rect().contains(strip));
    QVERIFY(strip.right() < window->cmdBackToMain->x());

    int filled = 0;
    for (const int year : {1999, 2000}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                if (checkBirthDate(day - 1, month - 1, year) != DateProblem::None)
                    continue;
                window->reading.Born = BirthDate{year, month, day};
                ShowSignPage(*window, window->reading, "Aries");
                QVERIFY2(label->text().startsWith(u"Born <i>"_s),
                         qPrintable(u"%1.%2.%3"_s.arg(day).arg(month).arg(year)));
                QVERIFY2(textFits(label), qPrintable(label->text()));
                ++filled;
            }
        }
    }
    QCOMPARE(filled, 365 + 366);
}

// The Roman date is part of the sun-sign page: on show with its tab, gone with the deity tab
// and with the input page, back with the next reading.
void tst_MainWindow::romanDateBelongsToTheSunSignTab()
{
    QLabel *label = window->lblRomanDate;
    QVERIFY(!label->isVisible());
    request(u"Livia"_s, 21, 4, 1990);
    QVERIFY(label->isVisible());
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QVERIFY(!label->isVisible());
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(0).center());
    QVERIFY(label->isVisible());
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QTest::mouseClick(window->cmdBackToMain, Qt::LeftButton);
    QVERIFY(!label->isVisible());
    // The covered page keeps what it showed.
    QVERIFY(label->text().contains(u"Parilia"_s));

    // A new reading from the input page, and one asked for from the deity tab.
    request(u"Livia"_s, 2, 1, 1990);
    QVERIFY(label->isVisible());
    QVERIFY(!label->text().contains(u"Parilia"_s));
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    window->cboDate->setCurrentIndex(20);
    window->cboMonth->setCurrentIndex(3);
    window->mnuCalculate_Click();
    QCOMPARE(window->TS->currentIndex(), 0);
    QVERIFY(label->isVisible());
    QVERIFY(label->text().contains(u"Parilia"_s));
}

void tst_MainWindow::nextAndBackStepThroughTheDeities_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QStringList>("deities");
    QTest::newRow("Aries") << 0 << QStringList{u"MARS"_s, u"MINERVA"_s};
    QTest::newRow("Taurus") << 1 << QStringList{u"VENUS"_s};
    QTest::newRow("Virgo") << 5 << QStringList{u"ATTIS"_s, u"CERES"_s, u"ADONIS"_s};
    QTest::newRow("Capricorn") << 9 << QStringList{u"PAN"_s, u"VESTA"_s};
    QTest::newRow("Sagittarius") << 8 << QStringList{u"DIANA, AS ARCHER"_s};
}

void tst_MainWindow::nextAndBackStepThroughTheDeities()
{
    QFETCH(int, sign);
    QFETCH(QStringList, deities);
    readSign(sign);
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());

    QCOMPARE(window->lblResult[10]->text(), deities.first());
    for (qsizetype i = 1; i < deities.size(); ++i) {
        QTest::mouseClick(window->cmdNext, Qt::LeftButton);
        QCOMPARE(window->lblResult[10]->text(), deities.at(i));
        QCOMPARE(qsizetype(window->reading.DeityCursor), i);
    }
    QVERIFY(desktop->messages.isEmpty());
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QCOMPARE(desktop->messageTexts(), QStringList{u"You are at the last record"_s});
    QCOMPARE(desktop->messages.constLast().icon, Desktop::Icon::Critical);
    QCOMPARE(window->lblResult[10]->text(), deities.last());
    QCOMPARE(qsizetype(window->reading.DeityCursor), deities.size() - 1);

    for (qsizetype i = deities.size() - 2; i >= 0; --i) {
        QTest::mouseClick(window->cmdBack, Qt::LeftButton);
        QCOMPARE(window->lblResult[10]->text(), deities.at(i));
    }
    QCOMPARE(desktop->messages.size(), 1);
    QTest::mouseClick(window->cmdBack, Qt::LeftButton);
    QCOMPARE(desktop->messages.constLast().text, u"You are at the first record"_s);
    QCOMPARE(desktop->messages.constLast().icon, Desktop::Icon::Critical);
    QCOMPARE(window->lblResult[10]->text(), deities.first());
    QCOMPARE(int(window->reading.DeityCursor), 0);
    QCOMPARE(window->imgRoman->source(),
             window->IMG2.source(RowOf(window->reading.DeityList[0]) + 1));
}

void tst_MainWindow::deityPageDependsOnlyOnSignAndDeity_data()
{
    QTest::addColumn<int>("earlier");   // a sign read (and browsed) before, or -1
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("steps"); // N for Next, B for Back on the deity page
    QTest::addColumn<QString>("deity");
    QTest::addColumn<QString>("planet");
    QTest::addColumn<QString>("roman");

    QTest::newRow("Mars first") << -1 << 0 << QString() << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Mars after Cancer") << 3 << 0 << QString() << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Mars after Pisces") << 11 << 0 << QString() << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Mars by Back") << -1 << 0 << u"NB"_s << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Minerva by Next") << -1 << 0 << u"N"_s << u"MINERVA"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Minerva after Virgo") << 5 << 0 << u"N"_s << u"MINERVA"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Mars of Scorpio after Aries") << 0 << 7 << QString() << u"MARS"_s << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Venus first") << -1 << 1 << QString() << u"VENUS"_s << u"Venus"_s << u"Venus"_s;
    QTest::newRow("Venus of Leo after Libra") << 6 << 4 << QString() << u"VENUS"_s << u"Venus"_s << u"Venus"_s;
    QTest::newRow("twins after Leo") << 4 << 2 << QString() << u"CASTOR AND PULLUX"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Mercury first") << -1 << 3 << QString() << u"MERCURY"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Mercury after Aries") << 0 << 3 << QString() << u"MERCURY"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Ceres by Next") << -1 << 5 << u"N"_s << u"CERES"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Adonis after Capricorn") << 9 << 5 << u"NN"_s << u"ADONIS"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Attis by Back") << -1 << 5 << u"NNBB"_s << u"ATTIS"_s << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Vulcan after Taurus") << 1 << 6 << QString() << u"VULCAN"_s << u"Venus"_s << u"Venus"_s;
    QTest::newRow("Diana first") << -1 << 8 << QString() << u"DIANA, AS ARCHER"_s << u"Moon"_s << u"Luna"_s;
    QTest::newRow("Diana after Pisces") << 11 << 8 << QString() << u"DIANA, AS ARCHER"_s << u"Moon"_s << u"Luna"_s;
    QTest::newRow("Pan after Aquarius") << 10 << 9 << QString() << u"PAN"_s << u"Saturn"_s << u"Saturn"_s;
    QTest::newRow("Vesta by Next after Sagittarius") << 8 << 9 << u"N"_s << u"VESTA"_s << u"Saturn"_s << u"Saturn"_s;
    QTest::newRow("Pan by Back") << -1 << 9 << u"NB"_s << u"PAN"_s << u"Saturn"_s << u"Saturn"_s;
    QTest::newRow("Juno first") << -1 << 10 << QString() << u"JUNO"_s << u"Uranus"_s << u"Caelus"_s;
    QTest::newRow("Juno after Sagittarius") << 8 << 10 << QString() << u"JUNO"_s << u"Uranus"_s << u"Caelus"_s;
    QTest::newRow("Neptune first") << -1 << 11 << QString() << u"NEPTUNE"_s << u"Neptune"_s << u"Neptune"_s;
    QTest::newRow("Neptune after Cancer") << 3 << 11 << QString() << u"NEPTUNE"_s << u"Neptune"_s << u"Neptune"_s;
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
    QCOMPARE(window->lblResult[11]->text(), u"Mercury"_s);
    QCOMPARE(window->lblResult[12]->text(), u"Pluto / Orcus"_s);

    if (earlier >= 0) {
        // Leave the deity page on the earlier sign's last deity, then go back.
        readSign(earlier);
        while (std::size_t(window->reading.DeityCursor) + 1 < window->reading.DeityList.size())
            QTest::mouseClick(window->cmdNext, Qt::LeftButton);
        QTest::mouseClick(window->cmdBackToMain, Qt::LeftButton);
    }
    readSign(sign);
    for (const QChar step : steps)
        QTest::mouseClick(step == u'N' ? window->cmdNext : window->cmdBack, Qt::LeftButton);
    QVERIFY(desktop->messages.isEmpty());

    QCOMPARE(window->lblResult[10]->text(), deity);
    QCOMPARE(window->lblResult[11]->text(), planet);
    QCOMPARE(window->lblResult[12]->text(), roman);
}

void tst_MainWindow::deityPageIgnoresACursorOutsideTheList()
{
    readSign(0); // Mars
    const QString before = window->lblResult[23]->text();
    window->reading.DeityCursor = 2; // one past the last deity
    ShowDeityPage(*window, window->reading);
    window->reading.DeityCursor = 5;
    ShowDeityPage(*window, window->reading);
    window->reading.DeityCursor = -1;
    ShowDeityPage(*window, window->reading);
    QCOMPARE(window->lblResult[10]->text(), u"MARS"_s);
    QCOMPARE(window->lblResult[23]->text(), before);

    window->reading.DeityList = {};
    window->reading.DeityCursor = 0;
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QCOMPARE(desktop->messageTexts(), QStringList{u"You are at the last record"_s});
    QCOMPARE(int(window->reading.DeityCursor), 0);
    QTest::mouseClick(window->cmdBack, Qt::LeftButton);
    QCOMPARE(desktop->messages.constLast().text, u"You are at the first record"_s);
    QCOMPARE(window->lblResult[10]->text(), u"MARS"_s);
}

void tst_MainWindow::backToMainResetsTheDeityListAndCursor()
{
    readSign(0);
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QCOMPARE(window->lblResult[10]->text(), u"MINERVA"_s);
    QTest::mouseClick(window->cmdBackToMain, Qt::LeftButton);
    QVERIFY(window->reading.DeityList.empty());
    QCOMPARE(int(window->reading.DeityCursor), 0);
    QVERIFY(liesAbove(window->Frame1, window->Frame2));
    // The covered result page keeps what it showed.
    QCOMPARE(window->lblResult[10]->text(), u"MINERVA"_s);
    QCOMPARE(window->lblResult[0]->text(), u"ARIES"_s);
    QCOMPARE(window->txtName->text(), u"Livia"_s);
    QTest::mouseClick(window->cmdProceed, Qt::LeftButton);
    QCOMPARE(window->lblResult[10]->text(), u"MARS"_s);
}

void tst_MainWindow::requestWhileResultsShowKeepsTheDeityOnShow()
{
    readSign(5); // Virgo: Attis, Ceres, Adonis
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QCOMPARE(window->lblResult[10]->text(), u"ADONIS"_s);
    window->mnuCalculate_Click();
    QCOMPARE(toQString(window->reading.CurrentSign), u"Virgo"_s);
    QCOMPARE(int(window->reading.DeityCursor), 2);
    QCOMPARE(window->lblResult[10]->text(), u"ADONIS"_s);

    // A shorter list leaves the cursor beyond it: the deity page keeps its text.
    window->cboMonth->setCurrentIndex(4); // 1 May: Taurus, Venus alone
    window->mnuCalculate_Click();
    QCOMPARE(toQString(window->reading.CurrentSign), u"Taurus"_s);
    QCOMPARE(window->lblResult[0]->text(), u"TAURUS"_s);
    QCOMPARE(window->lblResult[10]->text(), u"ADONIS"_s);
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QCOMPARE(int(window->reading.DeityCursor), 0);
    QCOMPARE(window->lblResult[10]->text(), u"VENUS"_s);
}

void tst_MainWindow::tabsSwitchFramesAndKeepBothPages()
{
    readSign(9);
    const QString sign = window->lblResult[0]->text();
    const QString traits = window->txtTraits[0]->toPlainText();
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QVERIFY(liesAbove(window->fraRoman, window->fraSunSign));
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QCOMPARE(window->lblResult[10]->text(), u"VESTA"_s);
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(0).center());
    QVERIFY(liesAbove(window->fraSunSign, window->fraRoman));
    QCOMPARE(window->lblResult[0]->text(), sign);
    QCOMPARE(window->txtTraits[0]->toPlainText(), traits);
    QCOMPARE(window->lblResult[10]->text(), u"VESTA"_s);
    QVERIFY(liesAbove(window->Frame2, window->Frame1));
    // Every control stays enabled and keeps its contents; what lies behind
    // (the input page, the deity frame, the covered banner) is hidden.
    for (QWidget *widget : window->centralWidget()->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s)
            || qobject_cast<QTabBar *>(widget->parentWidget()))
            continue; // the toolkit's own parts, such as scroll buttons
        const bool covered = widget == window->Frame1 || window->Frame1->isAncestorOf(widget)
            || widget == window->fraRoman || window->fraRoman->isAncestorOf(widget)
            || widget == window->lblDeityReason || widget == window->lblFullBrand;
        // 1 January: nothing for the sky note to say, so it stays hidden.
        const bool noNote = widget == window->lblSkyNote || widget == window->lblOtherSign;
        QVERIFY2(widget->isVisible() == (!covered && !noNote), qPrintable(widget->objectName()));
        QVERIFY(widget->isEnabled());
    }
}

void tst_MainWindow::sameDeityShowsTheSameFieldsWhicheverSignListsIt()
{
    readSign(0); // Aries: Mars
    QStringList fromAries;
    for (int i = 10; i <= 23; ++i)
        fromAries.append(window->lblResult[std::size_t(i)]->text());
    QTest::mouseClick(window->cmdBackToMain, Qt::LeftButton);
    readSign(7); // Scorpio: Mars
    for (int i = 10; i <= 23; ++i)
        QCOMPARE(window->lblResult[std::size_t(i)]->text(), fromAries.at(i - 10));
}

void tst_MainWindow::deityPageSaysWhyItsDeityWatchesOverTheSign_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("steps"); // N for Next on the deity page
    QTest::addColumn<QString>("deity");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("Libra: Vulcan, by Manilius") << 6 << QString() << u"VULCAN"_s
        << QStringList{u"Vulcan"_s, u"Manilius"_s, u"Astronomica 2.439-447"_s};
    QTest::newRow("Leo: Venus, a modern pairing") << 4 << QString() << u"VENUS"_s
        << QStringList{u"A modern pairing"_s, u"Venus"_s, u"Jupiter"_s};
    QTest::newRow("Aries: Mars, by his planet's house") << 0 << QString() << u"MARS"_s
        << QStringList{u"Ptolemy"_s, u"Tetrabiblos 1.17"_s};
    QTest::newRow("Aries: Minerva after Next, by Manilius") << 0 << u"N"_s << u"MINERVA"_s
        << QStringList{u"Minerva"_s, u"Manilius"_s};
    QTest::newRow("Capricorn: Pan, the Sea-Goat himself") << 9 << QString() << u"PAN"_s
        << QStringList{u"Sea-Goat"_s, u"Hyginus"_s};
}

void tst_MainWindow::deityPageSaysWhyItsDeityWatchesOverTheSign()
{
    QFETCH(int, sign);
    QFETCH(QString, steps);
    QFETCH(QString, deity);
    QFETCH(QStringList, says);
    readSign(sign);
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    for (const QChar step : steps) {
        Q_UNUSED(step);
        QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    }
    QCOMPARE(window->lblResult[10]->text(), deity);
    const DeityIndex shown = window->reading.DeityList[std::size_t(window->reading.DeityCursor)];
    const std::optional<DeityReasonText> reason = DeityReason(SignIndex{sign}, shown);
    QVERIFY(reason.has_value());
    QCOMPARE(window->lblDeityReason->text(), toQString(reason->text));
    for (const QString &phrase : says)
        QVERIFY2(window->lblDeityReason->text().contains(phrase), qPrintable(phrase));
    QVERIFY(window->lblDeityReason->isVisible());
}

// The reason is a line of the deity page: on screen with the deity frame,
// gone with the sun-sign frame and with the input page, and always the
// reason of the deity on show.
void tst_MainWindow::reasonIsOnScreenWithTheDeityFrameOnly()
{
    const auto why = [](SignIndex sign, DeityIndex deity) {
        return toQString(DeityReason(sign, deity)->text);
    };
    QVERIFY(!window->lblDeityReason->isVisible());
    readSign(0); // Aries: Mars, Minerva
    QVERIFY(!window->lblDeityReason->isVisible());
    QCOMPARE(window->lblDeityReason->text(), why(SignIndex{0}, DeityIndex{0}));

    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QVERIFY(window->lblDeityReason->isVisible());
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QCOMPARE(window->lblDeityReason->text(), why(SignIndex{0}, DeityIndex{1}));
    QVERIFY(window->lblDeityReason->isVisible());

    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(0).center());
    QVERIFY(!window->lblDeityReason->isVisible());
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QVERIFY(window->lblDeityReason->isVisible());
    QCOMPARE(window->lblDeityReason->text(), why(SignIndex{0}, DeityIndex{1}));

    QTest::mouseClick(window->cmdBack, Qt::LeftButton);
    QCOMPARE(window->lblDeityReason->text(), why(SignIndex{0}, DeityIndex{0}));
    QTest::mouseClick(window->cmdBackToMain, Qt::LeftButton);
    QVERIFY(!window->lblDeityReason->isVisible());

    // A new reading opens on the sun-sign tab: the reason waits with its page.
    readSign(7); // Scorpio: Mars again, for another reason
    QVERIFY(!window->lblDeityReason->isVisible());
    QCOMPARE(window->lblDeityReason->text(), why(SignIndex{7}, DeityIndex{0}));
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QVERIFY(window->lblDeityReason->isVisible());
    QVERIFY(window->lblDeityReason->text() != why(SignIndex{0}, DeityIndex{0}));
}

void tst_MainWindow::everyReasonFitsTwoLinesBesideBack_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("position");
    for (const SignIndex sign : AllSigns) {
        const DeityIndexList &list = SignDeities(sign);
        for (std::size_t position = 0; position < list.size(); ++position) {
            const auto deity = std::size_t(list[position]);
            QTest::addRow("%s, %s", SignName.cells[std::size_t(sign)].data(), DeityName.cells[deity].data())
                << RowOf(sign) << int(position);
        }
    }
}

void tst_MainWindow::everyReasonFitsTwoLinesBesideBack()
{
    QFETCH(int, sign);
    QFETCH(int, position);
    readSign(sign);
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    for (int step = 0; step < position; ++step)
        QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QLabel *why = window->lblDeityReason;
    QVERIFY(!why->text().isEmpty());
    QVERIFY2(textFits(why), qPrintable(why->text()));
    QVERIFY2(textNeeds(why).height() <= 2 * why->fontMetrics().lineSpacing(), qPrintable(why->text()));
    // In the strip under the frames, clear of "&Back".
    QVERIFY(why->geometry().top() >= window->fraRoman->geometry().bottom());
    QVERIFY(why->geometry().right() < window->cmdBackToMain->geometry().left());
    QVERIFY(why->geometry().bottom() < window->Frame2->height());
    QVERIFY(why->font().italic());
    QCOMPARE(why->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void tst_MainWindow::linksOpenExactlyTheirPages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("Online Help") << u"mnuOnline"_s << QString(modHelp::OnlineHelpPage);
    QTest::newRow("Visit Us Online") << u"mnuVisit"_s << QString(modHelp::HomePage);
    QTest::newRow("Check for Software Update") << u"mnuUpdate"_s << QString(modHelp::DownloadPage);
    QTest::newRow("Donate") << u"mnuDonate"_s << QString(modHelp::DonatePage);
    QTest::newRow("forum label") << u"Label14"_s << QString(modHelp::HomePage);
    QTest::newRow("fully branded banner") << u"lblFullBrand"_s << QString(modHelp::FullyBrandedPage);
    QTest::newRow("co-brand banner") << u"lblCobrand"_s << QString(modHelp::CoBrandPage);
}

void tst_MainWindow::linksOpenExactlyTheirPages()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    readSign(3);
    const QString shown = window->lblResult[0]->text();
    for (int click = 1; click <= 2; ++click) {
        if (auto *action = window->findChild<QAction *>(control)) {
            action->trigger();
        } else {
            auto *label = window->findChild<ClickableLabel *>(control);
            QVERIFY(label);
            // Bring the banner forward, as the draw at start-up may.
            window->bringToFront(label);
            QTest::mouseClick(label, Qt::LeftButton);
        }
        QCOMPARE(desktop->openedUrls.size(), click);
        QCOMPARE(desktop->openedUrls.constLast(), QUrl(page));
    }
    QVERIFY(desktop->messages.isEmpty());
    QCOMPARE(window->lblResult[0]->text(), shown);
    QVERIFY(liesAbove(window->Frame2, window->Frame1));
}

void tst_MainWindow::donateBarEntryIsACommandWithoutAMenu()
{
    QVERIFY(!window->mnuDonate->menu());
    const QRect entry = window->menuBar()->actionGeometry(window->mnuDonate);
    QVERIFY(entry.isValid());
    QTest::mouseClick(window->menuBar(), Qt::LeftButton, {}, entry.center());
    QTRY_COMPARE(desktop->openedUrls.size(), 1);
    QCOMPARE(desktop->openedUrls.constFirst(), QUrl(QString(modHelp::DonatePage)));
    QVERIFY(!QApplication::activePopupWidget());
}

// 22 July 1990: Leo by the dates of the signs, while the Sun stood in Cancer for
// most of that date in most of the world. The page says so at once, beside the sign.
void tst_MainWindow::cuspDateShowsWhatTheSkyDid()
{
    request(u"Livia"_s, 22, 7, 1990);
    QVERIFY(desktop->messages.isEmpty());
    QCOMPARE(window->lblResult[0]->text(), u"LEO"_s);
    QCOMPARE(window->TS->currentIndex(), 0);
    QVERIFY(liesAbove(window->fraSunSign, window->fraRoman));
    QVERIFY(window->lblSkyNote->isVisible());
    QVERIFY(window->lblOtherSign->isVisible());

    const DateSky sky = SkyOnDate(1990, 7, 22);
    QVERIFY(window->reading.Sky == sky);
    const std::optional<SkyNote> note = SkyNoteFor(sky, SignIndex{4}, SignIndex{4});
    QVERIFY(note);
    const QString text = window->lblSkyNote->text();
    QCOMPARE(text, QString::fromStdString(note->text));
    QVERIFY2(text.startsWith(u"On this date the Sun was in Cancer in most of the world: it entered "
                             u"Leo at about 02:"_s), qPrintable(text));
    QVERIFY2(text.endsWith(u" UT on 23 July."_s), qPrintable(text));
    QCOMPARE(window->lblOtherSign->text(), u"Read Cancer"_s);
}

void tst_MainWindow::otherDatesShowNoNote_data()
{
    QTest::addColumn<int>("earlierDay"); // a reading before, 0 for none
    QTest::addColumn<int>("earlierMonth");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("5 August 1990, mid-sign") << 0 << 0 << 5 << 8 << 1990;
    QTest::newRow("24 July 1990, Leo all through") << 0 << 0 << 24 << 7 << 1990;
    QTest::newRow("1 January 1900") << 0 << 0 << 1 << 1 << 1900;
    QTest::newRow("31 December 2050") << 0 << 0 << 31 << 12 << 2050;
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
        request(u"Livia"_s, earlierDay, earlierMonth, year);
        QVERIFY(window->lblSkyNote->isVisible());
        QTest::mouseClick(window->cmdBackToMain, Qt::LeftButton);
    }
    request(u"Livia"_s, day, month, year);
    QVERIFY(desktop->messages.isEmpty());
    QVERIFY(liesAbove(window->Frame2, window->Frame1));
    QVERIFY(!window->lblSkyNote->isVisible());
    QVERIFY(!window->lblOtherSign->isVisible());
}

void tst_MainWindow::followSkyLink(const QString &how)
{
    ClickableLabel *link = window->lblOtherSign;
    if (how == u"click") {
        QTest::mouseClick(link, Qt::LeftButton);
        return;
    }
    if (!link->hasFocus()) {
        link->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(link->hasFocus());
    }
    if (how == u"Return")
        QTest::keyClick(link, Qt::Key_Return);
    else if (how == u"Space")
        QTest::keyClick(link, Qt::Key_Space);
    else
        QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
}

void tst_MainWindow::skyLinkGivesTheOtherSignsWholeReading_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << u"click"_s;
    QTest::newRow("Return") << u"Return"_s;
    QTest::newRow("Space") << u"Space"_s;
    QTest::newRow("keypad Enter") << u"Enter"_s;
}

void tst_MainWindow::skyLinkGivesTheOtherSignsWholeReading()
{
    QFETCH(QString, how);
    request(u"Livia"_s, 22, 7, 1990);
    const DateSky sky = *window->reading.Sky;

    followSkyLink(how);
    // Cancer's whole reading: both pages, Mercury on the deity page, the sun-sign tab in front.
    const std::size_t cancer = 3;
    QCOMPARE(toQString(window->reading.CurrentSign), u"Cancer"_s);
    QCOMPARE(window->lblResult[0]->text(), u"CANCER"_s);
    QCOMPARE(window->lblResult[1]->text(), toQString(SignElement.cells[cancer]));
    QCOMPARE(window->lblResult[9]->text(), toQString(SignFamousPersons.cells[cancer]));
    QCOMPARE(window->txtTraits[0]->toPlainText(), toQString(SignPositiveTraits.cells[cancer]));
    QCOMPARE(window->picSunSign->source(), window->IMG1.source(int(cancer) + 1));
    QVERIFY(window->reading.DeityList == SignDeities(SignIndex{int(cancer)}));
    QCOMPARE(int(window->reading.DeityCursor), 0);
    QCOMPARE(window->lblResult[10]->text(), u"MERCURY"_s);
    QCOMPARE(window->lblResult[11]->text(), u"Mercury"_s);
    QCOMPARE(window->TS->currentIndex(), 0);
    QVERIFY(liesAbove(window->fraSunSign, window->fraRoman));
    QVERIFY(liesAbove(window->Frame2, window->Frame1));
    // The date stays the one asked for, and the way back is offered in the same way.
    QVERIFY(window->reading.Born == (BirthDate{1990, 7, 22}));
    QVERIFY(window->reading.Sky == sky);
    QCOMPARE(window->lblSkyNote->text(), QString::fromStdString(SkyNoteFor(sky, SignIndex{4}, SignIndex{3})->text));
    QVERIFY(window->lblSkyNote->text().startsWith(u"This is the reading for Cancer"_s));
    QCOMPARE(window->lblOtherSign->text(), u"Read Leo"_s);
    QVERIFY(window->lblOtherSign->isVisible());
    if (how != u"click")
        QCOMPARE(QApplication::focusWidget(), window->lblOtherSign);

    followSkyLink(how);
    QCOMPARE(toQString(window->reading.CurrentSign), u"Leo"_s);
    QCOMPARE(window->lblResult[0]->text(), u"LEO"_s);
    QCOMPARE(window->lblResult[10]->text(), u"VENUS"_s);
    QCOMPARE(window->lblSkyNote->text(), QString::fromStdString(SkyNoteFor(sky, SignIndex{4}, SignIndex{4})->text));
    QCOMPARE(window->lblOtherSign->text(), u"Read Cancer"_s);
    QVERIFY(desktop->messages.isEmpty());
    QVERIFY(desktop->openedUrls.isEmpty());
}

// 22 August 1990: Virgo by the dates, Leo in most of the world. Whatever deity
// was on show, each sign's reading opens on its first deity.
void tst_MainWindow::skyLinkStartsTheOtherSignAtItsFirstDeity()
{
    request(u"Livia"_s, 22, 8, 1990);
    QCOMPARE(window->lblResult[0]->text(), u"VIRGO"_s);
    QCOMPARE(window->lblOtherSign->text(), u"Read Leo"_s);
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QCOMPARE(window->lblResult[10]->text(), u"CERES"_s);
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(0).center());

    QTest::mouseClick(window->lblOtherSign, Qt::LeftButton);
    QCOMPARE(window->lblResult[0]->text(), u"LEO"_s);
    QCOMPARE(int(window->reading.DeityCursor), 0);
    QCOMPARE(window->lblResult[10]->text(), u"VENUS"_s);
    QCOMPARE(window->lblOtherSign->text(), u"Read Virgo"_s);

    QTest::mouseClick(window->lblOtherSign, Qt::LeftButton);
    QCOMPARE(window->lblResult[0]->text(), u"VIRGO"_s);
    QCOMPARE(window->lblResult[10]->text(), u"ATTIS"_s);
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    QCOMPARE(window->lblResult[10]->text(), u"CERES"_s);
    QVERIFY(desktop->messages.isEmpty());
}

void tst_MainWindow::skyLinkJoinsTheTabRingOnlyWhileShown()
{
    request(u"Livia"_s, 22, 7, 1990);
    // The link comes first among the window's links, while the sun-sign page shows it.
    const QList<QWidget *> sunSignOrder{window->txtTraits[1], window->txtTraits[0],
                                        window->cmdBackToMain, window->TS, window->lblOtherSign,
                                        window->Label14, window->lblCobrand, window->txtTraits[1]};
    window->txtTraits[1]->setFocus();
    for (qsizetype i = 1; i < sunSignOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sunSignOrder.at(i));
    }
    // Covered by the deity page, it is out of the ring.
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    const QList<QWidget *> deityOrder{window->cmdBackToMain, window->TS, window->cmdBack,
                                      window->cmdNext, window->Label14, window->lblCobrand,
                                      window->cmdBackToMain};
    window->cmdBackToMain->setFocus();
    for (qsizetype i = 1; i < deityOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), deityOrder.at(i));
    }
    // And a mouse click follows it without taking the keyboard there.
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(0).center());
    QTest::mouseClick(window->lblOtherSign, Qt::LeftButton);
    QCOMPARE(window->lblResult[0]->text(), u"CANCER"_s);
    QVERIFY(!window->lblOtherSign->hasFocus());
}

void tst_MainWindow::skyNoteFitsBesideTheSign_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("kind");
    // Every change of sign, on the 22nd of the month whose dates give the later sign,
    // in each of the ways the note can tell it, and the way back.
    for (int from = 0; from < SignCount; ++from) {
        for (const QString &kind : {u"late"_s, u"early"_s, u"within the date"_s, u"all day"_s,
                                    u"way back"_s}) {
            QTest::addRow("%s into %s, %s", SignName.cells[std::size_t(from)].data(),
                          SignName.cells[std::size_t((from + 1) % 12)].data(), qPrintable(kind))
                << from << kind;
        }
    }
}

// The longest notes fit the free block between the values and the picture,
// x 3825 to 6150 and y 150 to 1700 twips, and touch nothing else on the page.
void tst_MainWindow::skyNoteFitsBesideTheSign()
{
    QFETCH(int, from);
    QFETCH(QString, kind);
    const int to = (from + 1) % 12;
    // The month whose 22nd the dates of the signs give to the later sign.
    const int month = (to + 2) % 12 + 1;
    readSign(to);
    const double midnight = JulianDateAtMidnight(2000, month, 22);
    DateSky sky{2000, month, 22, SignIndex{from}, SignChange{0, SignIndex{from}, SignIndex{to}}};
    if (kind == u"late")
        sky.change->moment = midnight + 1.2;
    else if (kind == u"early")
        sky.change->moment = midnight - 0.2;
    else if (kind == u"within the date")
        sky.change->moment = midnight + 0.5;
    else
        sky.change.reset();
    window->reading.Born = BirthDate{2000, month, 22};
    window->reading.Sky = sky;
    const int shown = kind == u"way back" ? from : to;
    ShowSignPage(*window, window->reading, SignName.cells[std::size_t(shown)]);

    QLabel *note = window->lblSkyNote;
    QLabel *link = window->lblOtherSign;
    QVERIFY(note->isVisible() && link->isVisible());
    QVERIFY2(textFits(note), qPrintable(note->text()));
    QVERIFY2(textFits(link), qPrintable(link->text()));
    QVERIFY(!link->wordWrap());
    const QRect block = twipsRect(3825, 150, 2325, 1550);
    QVERIFY2(block.contains(note->geometry()), qPrintable(note->text()));
    QVERIFY2(block.contains(link->geometry()), qPrintable(note->text()));
    QVERIFY(link->geometry().top() > note->geometry().bottom());
    for (QWidget *other : window->fraSunSign->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == note || other == link || !other->isVisible())
            continue;
        QVERIFY2(!other->geometry().intersects(note->geometry()), qPrintable(other->objectName()));
        QVERIFY2(!other->geometry().intersects(link->geometry()), qPrintable(other->objectName()));
    }
}

void tst_MainWindow::firstReadingDecodesOnlyThePicturesItShows()
{
    const int before = PictureBox::decodeCount(*window);
    readSign(10); // Aquarius, whose picture is also the placeholder
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(1).center());
    QTest::mouseClick(window->TS, Qt::LeftButton, {}, window->TS->tabRect(0).center());
    QVERIFY(window->picSunSign->grab().width() > 0);
    QVERIFY(window->imgRoman->grab().width() > 0);
    QCOMPARE(PictureBox::decodeCount(*window) - before, 2);
    QVERIFY(window->picSunSign->isDecoded());
    QVERIFY(window->imgRoman->isDecoded());
}

// The input picture is rendered at its box's size: the window shows its pixels unchanged,
// with no stretching pass at the first paint.
void tst_MainWindow::inputPictureIsShownPixelForPixel()
{
    QVERIFY(!window->Image1->hasScaledContents());
    const QImage picture = QImage(u":/pictures/input.jpg"_s).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), window->Image1->size());
    const QImage shown = window->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), picture.size());
    QVERIFY(shown == picture);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
