#include "main/frmmain.h"

#include "about/frmabout.h"
#include "assets/programicon.h"
#include "catalogue/catalogue.h"
#include "catalogue/romandate.h"
#include "catalogue/sunsign.h"
#include "common/clickablelabel.h"
#include "common/colours.h"
#include "common/desktop.h"
#include "common/fittedwindow.h"
#include "common/focusring.h"
#include "common/fonts.h"
#include "common/listwidth.h"
#include "common/twips.h"
#include "common/windows.h"
#include "links/modhelp.h"
#include "main/birthhourdialog.h"
#include "main/modromanastrology.h"
#include "main/picturebox.h"
#include "main/tabstrip.h"
#include "main/traitsbox.h"
#include "program/version.h"
#include "reading/datevalidation.h"
#include "reading/deitystepping.h"
#include "windows/screenfit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

namespace {

constexpr QColor pageBrown(105, 70, 22);
// The foot of the column beside the sign's picture, where the sky note and its links must end:
// the top of the famous persons' row, in twips from the top of the frame.
constexpr int SkyNoteBottom = 3300;

template<std::size_t N>
QStringList pictureKeys(const std::array<std::string_view, N> &keys)
{
    QStringList list;
    for (const std::string_view key : keys)
        list.append(QString::fromLatin1(key.data(), qsizetype(key.size())));
    return list;
}

QString arrayName(const char *name, int index)
{
    return QString::fromLatin1(name) + u'_' + QString::number(index);
}

enum class LabelKind {
    Caption,        // white bold, one line, sized to its text
    Value,          // white regular, one line, sized to its text
    Wrapped,        // white regular, keeps its box, wraps
    WrappedCentred, // as Wrapped, centred
};

QLabel *makeLabel(QLabel *label, const QString &name, const QRect &rect, const QString &text,
                  LabelKind kind)
{
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(verdana(8.25, kind == LabelKind::Caption));
    setTextColour(label, Qt::white);
    switch (kind) {
    case LabelKind::Caption:
    case LabelKind::Value:
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->adjustSize();
        break;
    case LabelKind::Wrapped:
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    case LabelKind::WrappedCentred:
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    }
    return label;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &rect, const QString &text,
                  LabelKind kind)
{
    return makeLabel(new QLabel(parent), name, rect, text, kind);
}

void makeLinkLabel(ClickableLabel *label, const QString &name, const QRect &rect,
                   const QString &text)
{
    makeLabel(label, name, rect, text, LabelKind::WrappedCentred);
    label->setFont(verdana(8.25, true, true));
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QRect &rect,
                        const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setFont(verdana(8.25, true));
    button->setAutoDefault(false);
    return button;
}

QComboBox *makeList(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(rect);
    list->setEditable(false);
    return list;
}

} // namespace

frmMain::frmMain(Desktop &desktop, QWidget *parent)
    : QMainWindow(parent)
    , IMG1(u":/pictures/signs/"_s, pictureKeys(SignPictureKey))
    , IMG2(u":/pictures/deities/"_s, pictureKeys(DeityPictureKey), u".jpg"_s)
    , desktop(desktop)
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(QString(ProgramTitle));
    // The program's icon is set once for the whole application at start-up and
    // serves every window; decoding it a second time here would slow the start.
    // A main window made without that start-up brings its own.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(programIcon(64));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(verdana(8.25));

    auto *client = new QWidget(this);
    client->setObjectName(u"client"_s);
    client->setFixedSize(twipsSize(9420, 7245));
    paintBackground(client, WindowAmber);
    setCentralWidget(client);
    clientArea = client;

    createMenus();
    createTopStrip(client);
    createInputPage(client);
    createResultPage(client);
    createBottomStrip(client);
    connectHandlers();
    createShortcuts();
    setFormTabOrder();
    FocusRing::follow(this);

    // Fixed size: the window is exactly its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    fitToScreen();
    new NaturalSizeOnRestore(this, [this] { return fittedSize; });

    prepareInputPage();
}

frmMain::~frmMain() = default;

void frmMain::createMenus()
{
    mnuFile = menuBar()->addMenu(u"&File"_s);
    mnuFile->setObjectName(u"mnuFile"_s);
    mnuCalculate = mnuFile->addAction(u"&Calculate"_s);
    mnuCalculate->setObjectName(u"mnuCalculate"_s);
    mnuCalculate->setVisible(false);
    mnuSep1 = mnuFile->addSeparator();
    mnuSep1->setObjectName(u"mnuSep1"_s);
    mnuSep1->setVisible(false);
    mnuExit = mnuFile->addAction(u"E&xit"_s);
    mnuExit->setObjectName(u"mnuExit"_s);

    mnuHelp = menuBar()->addMenu(u"&Help"_s);
    mnuHelp->setObjectName(u"mnuHelp"_s);
    mnuOnline = mnuHelp->addAction(u"&Online Help"_s);
    mnuOnline->setObjectName(u"mnuOnline"_s);
    mnuVisit = mnuHelp->addAction(u"&Visit Us Online"_s);
    mnuVisit->setObjectName(u"mnuVisit"_s);
    mnuSep2 = mnuHelp->addSeparator();
    mnuSep2->setObjectName(u"mnuSep2"_s);
    mnuUpdate = mnuHelp->addAction(u"Check for Software &Update"_s);
    mnuUpdate->setObjectName(u"mnuUpdate"_s);
    mnuSep3 = mnuHelp->addSeparator();
    mnuSep3->setObjectName(u"mnuSep3"_s);
    mnuAbout = mnuHelp->addAction(u"&About Software"_s);
    mnuAbout->setObjectName(u"mnuAbout"_s);

    // Bar entries that are commands themselves: no menu drops down.
    mnuDonate = menuBar()->addAction(u"&Donate"_s);
    mnuDonate->setObjectName(u"mnuDonate"_s);
    mnuMakeMoney = menuBar()->addAction(u"Make Money &Online"_s);
    mnuMakeMoney->setObjectName(u"mnuMakeMoney"_s);
    mnuMakeMoney->setVisible(false);
    mnuMakeMoney->setEnabled(false);
}

void frmMain::createTopStrip(QWidget *client)
{
    Label14 = new ClickableLabel(client);
    makeLinkLabel(Label14, u"Label14"_s, twipsRect(2175, 0, 5070, 405),
                  u"Meet fellow stargazers in the ZelkWorks forum: ask, share your reading "
                  u"and talk Roman myth"_s);
}

void frmMain::createInputPage(QWidget *client)
{
    Frame1 = new QGroupBox(u"Personal Details"_s, client);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setGeometry(twipsRect(0, 400, 9400, 6195));
    Frame1->setFont(verdana(8.25, true));
    paintBackground(Frame1, pageBrown);

    createInputPicture();
    lblLabel[4] = makeLabel(Frame1, arrayName("lblLabel", 4), twipsRect(5400, 1560, 3480, 1095),
                            u"Every sun sign is watched over by a Roman god or goddess. "
                            u"Enter your name and your date of birth to meet your own "
                            u"deity and read what your sign says about you."_s,
                            LabelKind::WrappedCentred);
    createNameBox();
    createBirthDateLists();

    cmdProceed = makeButton(Frame1, u"cmdProceed"_s, twipsRect(5400, 4680, 3480, 400),
                            u"&Get My Roman Astrology Reading"_s);
    // Return in the name box, on a closed list or on the button itself asks
    // for the reading, as the default button of a dialog would.
    for (QWidget *input : {static_cast<QWidget *>(txtName), static_cast<QWidget *>(cboDate),
                           static_cast<QWidget *>(cboMonth), static_cast<QWidget *>(cboYear),
                           static_cast<QWidget *>(cmdProceed)})
        input->installEventFilter(this);
}

void frmMain::createInputPicture()
{
    Image1 = new QLabel(Frame1);
    Image1->setObjectName(u"Image1"_s);
    Image1->setGeometry(twipsRect(480, 240, 4215, 5655));
    // The picture is rendered at the box's size (and twice it): drawn as it is, the first
    // paint has no scaling pass. Only a screen of another ratio has it stretched to fit.
    const QPixmap inputPicture = PictureBox::sharpPicture(u":/pictures/input.jpg"_s,
                                                          devicePixelRatioF());
    Image1->setScaledContents(inputPicture.devicePixelRatio() != devicePixelRatioF()
                              || inputPicture.size() != Image1->size() * devicePixelRatioF());
    Image1->setPixmap(inputPicture);
    Image1->setAccessibleName(u"Decorative picture"_s);
}

void frmMain::createNameBox()
{
    lblLabel[3] = makeLabel(Frame1, arrayName("lblLabel", 3), twipsRect(5400, 3360, 495, 195),
                            u"Name"_s, LabelKind::Value);
    txtName = new QLineEdit(Frame1);
    txtName->setObjectName(u"txtName"_s);
    txtName->setGeometry(twipsRect(5400, 3600, 3480, 300));
    txtName->setFont(verdana(8.25));
    txtName->setAccessibleName(u"Name"_s);
}

// The labels of the name box and the lists are given their buddies here, once every
// input they name exists.
void frmMain::createBirthDateLists()
{
    lblLabel[0] = makeLabel(Frame1, arrayName("lblLabel", 0), twipsRect(5400, 3960, 405, 195),
                            u"Date"_s, LabelKind::Value);
    lblLabel[1] = makeLabel(Frame1, arrayName("lblLabel", 1), twipsRect(6360, 3960, 510, 195),
                            u"Month"_s, LabelKind::Value);
    lblLabel[2] = makeLabel(Frame1, arrayName("lblLabel", 2), twipsRect(7980, 3960, 390, 195),
                            u"Year"_s, LabelKind::Value);
    cboDate = makeList(Frame1, u"cboDate"_s, twipsRect(5400, 4200, 700, 315));
    cboMonth = makeList(Frame1, u"cboMonth"_s, twipsRect(6360, 4200, 1350, 315));
    cboYear = makeList(Frame1, u"cboYear"_s, twipsRect(7980, 4200, 900, 315));
    for (QComboBox *list : {cboDate, cboMonth, cboYear})
        list->setFont(verdana(8.25));
    lblLabel[3]->setBuddy(txtName);
    lblLabel[0]->setBuddy(cboDate);
    lblLabel[1]->setBuddy(cboMonth);
    lblLabel[2]->setBuddy(cboYear);
    // On Linux a list is announced by its buddy label and its entry; the
    // description says what the entry is.
    const std::pair<QComboBox *, QString> lists[] = {{cboDate, u"Day of birth"_s},
                                                     {cboMonth, u"Month of birth"_s},
                                                     {cboYear, u"Year of birth"_s}};
    for (const auto &[list, what] : lists) {
        list->setAccessibleName(what);
        list->setAccessibleDescription(what);
    }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress
        || !(watched == txtName || watched == cboDate || watched == cboMonth || watched == cboYear
             || watched == cmdProceed))
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!returnKey || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QMainWindow::eventFilter(watched, event);
    if (const auto *list = qobject_cast<QComboBox *>(watched); list && list->view()->isVisible())
        return QMainWindow::eventFilter(watched, event); // the open list takes its choice
    if (!cmdProceed->isVisible() || !cmdProceed->isEnabled())
        return QMainWindow::eventFilter(watched, event);
    cmdProceed->click();
    return true;
}

void frmMain::createResultPage(QWidget *client)
{
    Frame2 = new QFrame(client);
    Frame2->setObjectName(u"Frame2"_s);
    Frame2->setGeometry(twipsRect(0, 400, 9400, 6195));
    paintBackground(Frame2, pageBrown);

    // Built back to front: fraRoman, fraSunSign, then the tab strip in front.
    fraRoman = new QFrame(Frame2);
    fraRoman->setObjectName(u"fraRoman"_s);
    fraRoman->setGeometry(twipsRect(30, 315, 9350, 5400));
    paintBackground(fraRoman, pageBrown);

    fraSunSign = new QFrame(Frame2);
    fraSunSign->setObjectName(u"fraSunSign"_s);
    fraSunSign->setGeometry(twipsRect(25, 315, 9350, 5400));
    paintBackground(fraSunSign, pageBrown);

    auto *tabs = new TabStrip(Frame2);
    TS = tabs;
    TS->setObjectName(u"TS"_s);
    TS->setGeometry(twipsRect(25, 0, 9350, 765));
    TS->setFont(verdana(8.25, true));
    TS->addTab(u"Sun Sign Details"_s);
    TS->addTab(u"Roman Astrology Details"_s);
    TS->setAccessibleName(u"Reading pages"_s);

    cmdBackToMain = makeButton(Frame2, u"cmdBackToMain"_s, twipsRect(8340, 5750, 1000, 400),
                               u"&Back"_s);
    cmdBackToMain->setToolTip(u"Back to your personal details"_s);

    createResultNotes();
    createSunSignFrame();
    createDeityFrame();
}

void frmMain::createResultNotes()
{
    // The strip below the frames, left of "&Back", as wide as the traits boxes above it
    // reach: two lines at most, the Roman date (its Latin in italics) and the day's festival.
    // It belongs to the sun-sign page (see bringToFront).
    lblRomanDate = makeLabel(Frame2, u"lblRomanDate"_s, twipsRect(145, 5730, 8100, 450), QString(),
                             LabelKind::Wrapped);
    lblRomanDate->setTextFormat(Qt::RichText);
    lblRomanDate->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The inclusive count is explained once, to the eye and to the ear.
    const QString countNote = QString::fromLatin1(RomanDateNote.data(), RomanDateNote.size());
    lblRomanDate->setToolTip(countNote);
    lblRomanDate->setAccessibleDescription(countNote);

    // Two lines at most, in italic so that it reads as a note on the page
    // above rather than as one more value of it.
    lblDeityReason = makeLabel(Frame2, u"lblDeityReason"_s, twipsRect(120, 5730, 8100, 450),
                               QString(), LabelKind::Wrapped);
    QFont note = verdana(8.25);
    note.setItalic(true);
    lblDeityReason->setFont(note);
    lblDeityReason->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblDeityReason->hide();
}

void frmMain::createSunSignFrame()
{
    for (const PageRow<SignPage> &row : SignRows) {
        const int number = int(signRows.size());
        // The captions of this page have always been numbered down from 29.
        signRows.push_back(makeValueRow(fraSunSign, row, 120, 29 - number, number));
        // Made here so that a screen reader comes to it right after the sign.
        if (number == 0)
            createSkyNote();
    }

    traitsCaptions[0] = makeLabel(fraSunSign, arrayName("lblCaption", 19),
                                  twipsRect(120, 3840, 1410, 195), u"Positive Traits"_s,
                                  LabelKind::Caption);
    traitsCaptions[1] = makeLabel(fraSunSign, arrayName("lblCaption", 18),
                                  twipsRect(4860, 3840, 1500, 195), u"Negative Traits"_s,
                                  LabelKind::Caption);
    const QRect traitsRects[] = {twipsRect(120, 4150, 4400, 855), twipsRect(4860, 4150, 4400, 855)};
    for (int i = 0; i < 2; ++i) {
        auto *box = new TraitsBox(fraSunSign);
        box->setObjectName(arrayName("txtTraits", i));
        box->setGeometry(traitsRects[i]);
        box->setFont(verdana(8.25));
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, pageBrown);
        palette.setColor(QPalette::Text, Qt::white);
        box->setPalette(palette);
        box->setAccessibleName(i == 0 ? u"Positive Traits"_s : u"Negative Traits"_s);
        txtTraits[std::size_t(i)] = box;
    }
    traitsCaptions[0]->setBuddy(txtTraits[0]);
    traitsCaptions[1]->setBuddy(txtTraits[1]);

    picSunSign = new PictureBox(PictureBox::Fit::NaturalSize, fraSunSign);
    picSunSign->setObjectName(u"picSunSign"_s);
    picSunSign->setGeometry(twipsRect(6255, 150, 3000, 3000));
    picSunSign->setSource(IMG1.source(u"aquarius.jpg"_s));
    picSunSign->setAccessibleName(u"Sun sign picture: Aquarius"_s);
}

void frmMain::createSkyNote()
{
    // In the free space between the values and the picture, level with the sign; the
    // reading fills and shows them only when the sky has something to add.
    lblSkyNote = makeLabel(fraSunSign, u"lblSkyNote"_s, twipsRect(3825, 150, 2325, 1245), QString(),
                           LabelKind::Wrapped);
    lblSkyNote->hide();
    lblOtherSign = new ClickableLabel(fraSunSign);
    makeLabel(lblOtherSign, u"lblOtherSign"_s, twipsRect(3825, 1470, 2325, 195), QString(),
              LabelKind::Value);
    lblOtherSign->setFont(verdana(8.25, true, true));
    lblOtherSign->hide();
    lblBirthHour = new ClickableLabel(fraSunSign);
    makeLabel(lblBirthHour, u"lblBirthHour"_s, twipsRect(3825, 1725, 2325, 195),
              QString::fromLatin1(BirthHourCaption.data(), qsizetype(BirthHourCaption.size())),
              LabelKind::Value);
    lblBirthHour->setFont(verdana(8.25, true, true));
    lblBirthHour->adjustSize();
    lblBirthHour->hide();
}

void frmMain::createDeityFrame()
{
    // The deity page's values are numbered on from the sign page's.
    for (const PageRow<DeityPage> &row : DeityRows) {
        const int number = int(deityRows.size());
        deityRows.push_back(makeValueRow(fraRoman, row, 60, number, int(SignRows.size()) + number));
    }
    // The deity's name stands out: yellow and bold.
    QLabel *name = deityRows.front().value;
    name->setFont(verdana(8.25, true));
    setTextColour(name, QColor(255, 255, 0));
    name->adjustSize();

    imgRoman = new PictureBox(PictureBox::Fit::Stretch, fraRoman);
    imgRoman->setObjectName(u"imgRoman"_s);
    imgRoman->setGeometry(twipsRect(7245, 60, 1995, 2805));
    imgRoman->setSource(IMG2.source(u"mars"_s));
    imgRoman->setAccessibleName(u"Deity picture: Mars"_s);

    // Access keys of their own: B is "&Back"'s below the frames, and no entry of the menu bar
    // has A or N.
    cmdBack = makeButton(fraRoman, u"cmdBack"_s, twipsRect(7245, 3000, 900, 400), u"B&ack"_s);
    cmdBack->setToolTip(u"Back"_s);
    // Named by their captions, so that "click Back" finds them by voice too.
    cmdBack->setAccessibleDescription(u"Shows the previous deity of your sign"_s);
    cmdNext = makeButton(fraRoman, u"cmdNext"_s, twipsRect(8340, 3000, 900, 400), u"&Next"_s);
    cmdNext->setToolTip(u"Next"_s);
    cmdNext->setAccessibleDescription(u"Shows the next deity of your sign"_s);
}

void frmMain::createBottomStrip(QWidget *client)
{
    fraFullBrand = new QFrame(client);
    fraFullBrand->setObjectName(u"fraFullBrand"_s);
    fraFullBrand->setGeometry(twipsRect(0, 6600, 9400, 650));
    fraFullBrand->setFrameShape(QFrame::Box);
    fraFullBrand->setFrameShadow(QFrame::Plain);
    paintBackground(fraFullBrand, WindowAmber);

    // Two opaque banners on one spot: whichever lies in front is seen.
    lblFullBrand = new ClickableLabel(fraFullBrand);
    makeLinkLabel(lblFullBrand, u"lblFullBrand"_s, twipsRect(120, 165, 9105, 400),
                  u"Put Orvanta on your own web site under your own name: ask us about "
                  u"a fully branded edition for your visitors"_s);
    lblCobrand = new ClickableLabel(fraFullBrand);
    makeLinkLabel(lblCobrand, u"lblCobrand"_s, twipsRect(120, 165, 9105, 400),
                  u"Offer Orvanta to your visitors with your logo beside ours: co-brand "
                  u"the program for your own web site"_s);
    for (QLabel *banner : {static_cast<QLabel *>(lblFullBrand), static_cast<QLabel *>(lblCobrand)})
        paintBackground(banner, WindowAmber);
}

// A caption and its value, tied together for the screen reader's "labelled by".
template<typename Page>
frmMain::ValueRow frmMain::makeValueRow(QWidget *frame, const PageRow<Page> &row, int captionLeft,
                                        int captionNumber, int valueNumber)
{
    ValueRow made;
    made.caption = makeLabel(frame, arrayName("lblCaption", captionNumber),
                             QRect(twips(captionLeft), twips(row.captionTop), 0, 0),
                             QString::fromUtf16(row.caption), LabelKind::Caption);
    made.value = makeLabel(frame, arrayName("lblResult", valueNumber),
                           twipsRect(row.left, row.top, row.width, row.height),
                           QString::fromUtf16(row.placeholder),
                           row.wraps ? LabelKind::Wrapped : LabelKind::Value);
    made.caption->setBuddy(made.value);
    made.value->setAccessibleName(made.caption->text() + u": "_s + made.value->text());
    return made;
}

// Value labels that are sized to their text follow it; wrapped ones keep their box.
void frmMain::setValue(const ValueRow &row, const QString &text)
{
    row.value->setText(text);
    if (!row.value->wordWrap())
        row.value->adjustSize();
    row.value->setAccessibleName(row.caption->text() + u": "_s + text);
}

// Every value a page has a field for; a row whose field the page leaves empty (a deity
// read under no sign) keeps what it shows, and what its note says of it.
template<typename Page>
void frmMain::showRows(const std::vector<ValueRow> &rows,
                       const std::span<const PageRow<Page>> table, const Page &page)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString *text = table[i].field(page);
        if (!text)
            continue;
        setValue(rows[i], *text);
        if (const QString *note = table[i].note ? table[i].note(page) : nullptr) {
            // As a paragraph, so that a long note wraps instead of running across the screen.
            rows[i].value->setToolTip(u"<p>"_s + note->toHtmlEscaped() + u"</p>"_s);
            rows[i].value->setAccessibleDescription(*note);
        }
    }
}

void frmMain::showSignPage(const SignPage &page)
{
    showRows<SignPage>(signRows, SignRows, page);
    txtTraits[0]->setPlainText(page.positiveTraits);
    txtTraits[1]->setPlainText(page.negativeTraits);
    picSunSign->setSource(IMG1.source(page.picture));
    picSunSign->setAccessibleName(page.pictureName);
    showRomanDate(page.romanDate);
    showSkyNote(page.skyNote);
}

void frmMain::showDeityPage(const DeityPage &page)
{
    showRows<DeityPage>(deityRows, DeityRows, page);
    imgRoman->setSource(IMG2.source(page.picture));
    imgRoman->setAccessibleName(page.pictureName);
    lblDeityReason->setText(page.reason);
    lblDeityReason->setAccessibleName(page.spokenReason);
    updatePageNotes();
}

// The Latin of the date stands in italics; a screen reader hears the same words without the markup.
void frmMain::showRomanDate(const MarkedUpLine &line)
{
    if (line.shown.isEmpty()) {
        lblRomanDate->clear();
        lblRomanDate->setAccessibleName(QString());
        return;
    }
    lblRomanDate->setText(line.shown);
    lblRomanDate->setAccessibleName(line.spoken);
}

// The note beside the sign with its links under its last line, one under the other: the
// other sign's reading, then the hour of birth; each hidden when it has nothing to offer.
// All of it stays in the column beside the picture, down to the row of the famous persons: the
// longest notes (an hour that came twice, in a zone of a long name) are set half a point
// smaller at a time until they fit, never below 6.5 points.
void frmMain::showSkyNote(const std::optional<SkyNoteLines> &note)
{
    if (!note) {
        lblSkyNote->hide();
        lblOtherSign->hide();
        lblBirthHour->hide();
        return;
    }
    lblSkyNote->setText(note->text);
    lblOtherSign->setText(note->link);
    lblSkyNote->setFont(QFont()); // the window's, as the note is made
    constexpr qreal SmallestNotePoints = 6.5;
    while (placeSkyNote(!note->link.isEmpty(), note->asksBirthHour) > twips(SkyNoteBottom)
           && lblSkyNote->font().pointSizeF() > SmallestNotePoints) {
        QFont smaller = lblSkyNote->font();
        smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
        lblSkyNote->setFont(smaller);
    }
}

// Sizes the note to its text and puts the links shown under it; returns the bottom of the
// lowest, one past its last pixel.
int frmMain::placeSkyNote(bool readOtherSign, bool askBirthHour)
{
    lblSkyNote->resize(lblSkyNote->width(), lblSkyNote->heightForWidth(lblSkyNote->width()));
    lblSkyNote->show();
    int below = lblSkyNote->geometry().bottom() + 1;
    const auto placeLink = [this, &below](ClickableLabel *link, bool shown) {
        link->setVisible(shown);
        if (!shown)
            return;
        link->adjustSize();
        link->move(lblSkyNote->x(), below + twips(60));
        below = link->geometry().bottom() + 1;
    };
    placeLink(lblOtherSign, readOtherSign);
    placeLink(lblBirthHour, askBirthHour);
    return below;
}

void frmMain::connectHandlers()
{
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::requestReading);
    connect(mnuCalculate, &QAction::triggered, this, &frmMain::requestReadingFromMenu);
    connect(cmdNext, &QPushButton::clicked, this, &frmMain::showNextDeity);
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::showPreviousDeity);
    connect(cmdBackToMain, &QPushButton::clicked, this, &frmMain::backToInputPage);
    connect(TS, &QTabBar::currentChanged, this, &frmMain::showSelectedTab);
    connect(lblOtherSign, &ClickableLabel::clicked, this, &frmMain::readOtherSign);
    connect(lblBirthHour, &ClickableLabel::clicked, this, &frmMain::askHourOfBirth);
    connect(mnuExit, &QAction::triggered, this, &frmMain::leaveFromMenu);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::showAbout);

    const auto open = [this](auto *sender, auto signal, QLatin1StringView page) {
        connect(sender, signal, this, [this, page] { modHelp::openWebPage(desktop, this, page); });
    };
    open(mnuOnline, &QAction::triggered, modHelp::OnlineHelpPage);
    open(mnuVisit, &QAction::triggered, modHelp::HomePage);
    open(mnuUpdate, &QAction::triggered, modHelp::DownloadPage);
    open(mnuDonate, &QAction::triggered, modHelp::DonatePage);
    open(Label14, &ClickableLabel::clicked, modHelp::HomePage);
    open(lblFullBrand, &ClickableLabel::clicked, modHelp::FullyBrandedPage);
    open(lblCobrand, &ClickableLabel::clicked, modHelp::CoBrandPage);
}

// The keys of every desktop program, beside the menus' own access keys. Those of the result
// page belong to its frame: a page that lies behind is hidden, and the shortcuts of a hidden
// widget do not fire, so on the input page Escape and Ctrl+Tab do nothing new. None of them
// reaches a combo box's open list, which takes its keys first.
void frmMain::createShortcuts()
{
    const auto keys = [](QKeySequence::StandardKey standard,
                         std::initializer_list<QKeyCombination> own) {
        QList<QKeySequence> list = QKeySequence::keyBindings(standard);
        for (const QKeyCombination key : own) {
            if (!list.contains(QKeySequence(key)))
                list.append(QKeySequence(key));
        }
        return list;
    };

    // Ctrl+Q leaves as File > Exit does, through the exit screen.
    auto *quit = new QShortcut(this);
    quit->setObjectName(u"quitKey"_s);
    quit->setKeys(keys(QKeySequence::Quit, {Qt::CTRL | Qt::Key_Q}));
    connect(quit, &QShortcut::activated, this, &frmMain::leaveFromMenu);

    // Escape on the result page goes back as "&Back" does.
    auto *back = new QShortcut(Frame2);
    back->setObjectName(u"backKey"_s);
    back->setKeys(keys(QKeySequence::Cancel, {QKeyCombination(Qt::Key_Escape)}));
    connect(back, &QShortcut::activated, cmdBackToMain, &QPushButton::click);

    // Ctrl+Tab and Ctrl+Page Down to the next tab, with Shift or Page Up to the one before,
    // round and round as in any tabbed window.
    auto *nextTab = new QShortcut(Frame2);
    nextTab->setObjectName(u"nextTabKey"_s);
    nextTab->setKeys(
        keys(QKeySequence::NextChild, {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}));
    connect(nextTab, &QShortcut::activated, this, [this] { switchResultTab(1); });
    auto *previousTab = new QShortcut(Frame2);
    previousTab->setObjectName(u"previousTabKey"_s);
    previousTab->setKeys(keys(QKeySequence::PreviousChild,
                              {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
                               Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageUp}));
    connect(previousTab, &QShortcut::activated, this, [this] { switchResultTab(-1); });
}

// The keyboard goes with the page it brings forward: from a control of the frame that goes
// behind to the first control of the one in front. From the tab row, or from what both frames
// share, it stays where it is.
void frmMain::switchResultTab(int step)
{
    const QWidget *focus = focusWidget();
    const bool inFrame = focus
        && (fraSunSign->isAncestorOf(focus) || fraRoman->isAncestorOf(focus));
    const int count = TS->count();
    TS->setCurrentIndex((TS->currentIndex() + step + count) % count);
    if (inFrame)
        focusFirstControlOf(TS->currentIndex() == 0 ? fraSunSign : fraRoman);
}

// The first control of a frame in the Tab ring, which runs in reading order.
void frmMain::focusFirstControlOf(QWidget *frame)
{
    for (QWidget *next = TS->nextInFocusChain(); next != TS; next = next->nextInFocusChain()) {
        if (frame->isAncestorOf(next) && next->isVisibleTo(this)
            && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The Tab ring runs in reading order over the page in front (the tab row first on the result
// page, then the frame's controls top to bottom and left to right, then "&Back"), and ends with
// the links round the pages: the forum link above them and whichever banner lies in front.
void frmMain::setFormTabOrder()
{
    QWidget *const order[] = {txtName,       cboDate,      cboMonth,     cboYear,
                              cmdProceed,    TS,           lblOtherSign, lblBirthHour,
                              txtTraits[0],  txtTraits[1], cmdBack,      cmdNext,
                              cmdBackToMain, Label14,      lblFullBrand, lblCobrand};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void frmMain::prepareInputPage()
{
    for (int day = 1; day <= 31; ++day)
        cboDate->addItem(QString::number(day));
    for (const std::string_view month : MonthName)
        cboMonth->addItem(QString::fromLatin1(month.data(), qsizetype(month.size())));
    for (int year = 1900; year <= 2050; ++year)
        cboYear->addItem(QString::number(year));
    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    fitDateLists();
    bringToFront(Frame1);
    txtName->setFocus(Qt::OtherFocusReason);
}

// The three lists keep the places and widths they were drawn with wherever the style shows
// their longest entries whole in them ("31", "September", the widest year). A style that pads
// its lists more (Adwaita) gets lists as wide as it needs, still in one row from the name box's
// left edge, the gaps between them narrowed to make room; each caption stays over its list.
void frmMain::fitDateLists()
{
    struct Slot
    {
        QComboBox *list;
        QLabel *caption;
        QRect drawn;
    };
    const std::array<Slot, 3> row{{{cboDate, lblLabel[0], twipsRect(5400, 4200, 700, 315)},
                                   {cboMonth, lblLabel[1], twipsRect(6360, 4200, 1350, 315)},
                                   {cboYear, lblLabel[2], twipsRect(7980, 4200, 900, 315)}}};
    std::array<int, 3> widths{};
    bool asDrawn = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
        widths[i] = std::max(row[i].drawn.width(),
                             listWidthFor(row[i].list, widestEntry(row[i].list)));
        asDrawn = asDrawn && widths[i] == row[i].drawn.width();
    }
    const int left = row.front().drawn.left();
    const int room = row.back().drawn.right() + 1 - left - widths[0] - widths[1] - widths[2];
    const int gap = std::max(twips(60), room / 2);
    int x = left;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const QRect place = asDrawn
            ? row[i].drawn
            : QRect(x, row[i].drawn.top(), widths[i], row[i].drawn.height());
        row[i].list->setGeometry(place);
        row[i].caption->move(place.left(), row[i].caption->y());
        x = place.right() + 1 + gap;
    }
}

void frmMain::showBanner(Banner banner)
{
    bringToFront(banner == Banner::FullBrand ? lblFullBrand : lblCobrand);
}

void frmMain::bringToFront(QWidget *widget)
{
    widget->raise();
    // The one in front is shown before the focus moves on, so the focus has
    // somewhere to go; the one behind is hidden after, so that assistive
    // technology, which reads covered widgets as showing, meets only what is
    // on screen. The picture stays the same: what is hidden lay covered.
    const auto [front, behind] = overlappingPairs();
    for (QWidget *shown : front)
        shown->show();
    updateFocusRing();
    for (QWidget *covered : behind)
        covered->hide();
    updatePageNotes();
}

// The strip below the frames holds one line for each tab: the Roman date
// under the sun-sign frame, the deity's reason under the deity frame. Each is
// on show with its frame only, and read after it (a frame brought forward
// moves to the end of the reading order, so the line is raised after it).
void frmMain::updatePageNotes()
{
    lblRomanDate->setVisible(liesAbove(fraSunSign, fraRoman));
    lblRomanDate->raise();
    lblDeityReason->setVisible(liesAbove(fraRoman, fraSunSign)
                               && !lblDeityReason->text().isEmpty());
    lblDeityReason->raise();
}

// The pages, the result frames and the two banners that lie on one spot,
// split into the one in front and the one behind of each pair.
std::pair<std::array<QWidget *, 3>, std::array<QWidget *, 3>> frmMain::overlappingPairs() const
{
    const std::pair<QWidget *, QWidget *> pairs[] = {
        {Frame1, Frame2}, {fraSunSign, fraRoman}, {lblCobrand, lblFullBrand}};
    std::array<QWidget *, 3> front{};
    std::array<QWidget *, 3> behind{};
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        const auto [a, b] = pairs[i];
        const bool aInFront = liesAbove(a, b);
        front[i] = aInFront ? a : b;
        behind[i] = aInFront ? b : a;
    }
    return {front, behind};
}

// Only the controls of the page and frame in front take part in the Tab
// ring; the covered ones stay visible and enabled behind them, as they were.
void frmMain::updateFocusRing()
{
    const bool resultPage = liesAbove(Frame2, Frame1);
    const bool sunSignFrame = liesAbove(fraSunSign, fraRoman);
    const auto allow = [](QWidget *widget, bool onShow, Qt::FocusPolicy policy) {
        widget->setFocusPolicy(onShow ? policy : Qt::NoFocus);
    };
    for (QWidget *widget : {static_cast<QWidget *>(txtName), static_cast<QWidget *>(cboDate),
                            static_cast<QWidget *>(cboMonth), static_cast<QWidget *>(cboYear),
                            static_cast<QWidget *>(cmdProceed)})
        allow(widget, !resultPage, Qt::StrongFocus);
    allow(cmdBackToMain, resultPage, Qt::StrongFocus);
    allow(TS, resultPage, Qt::TabFocus);
    allow(txtTraits[0], resultPage && sunSignFrame, Qt::StrongFocus);
    allow(txtTraits[1], resultPage && sunSignFrame, Qt::StrongFocus);
    allow(cmdBack, resultPage && !sunSignFrame, Qt::StrongFocus);
    allow(cmdNext, resultPage && !sunSignFrame, Qt::StrongFocus);
    // A control that has just been covered hands the focus to the first control of the page in
    // front, in reading order: the name box, or the tab row of the result page. Left there, a
    // Space would press a button nobody can see.
    if (QWidget *focus = focusWidget(); focus && focus->focusPolicy() == Qt::NoFocus) {
        QWidget *first = resultPage ? static_cast<QWidget *>(TS) : txtName;
        first->setFocus(Qt::OtherFocusReason);
    }
}

bool frmMain::validateInput()
{
    if (txtName->text().isEmpty()) {
        desktop.showMessage(this, u"Please Enter Your Name"_s, Desktop::Icon::Critical,
                            Desktop::Buttons::Ok);
        txtName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    switch (checkBirthDate(cboDate->currentIndex(), cboMonth->currentIndex(),
                           cboYear->currentText().toInt())) {
    case DateProblem::FebruaryTooLong:
        desktop.showMessage(this, u"Please Enter Correct Date Or Month!"_s,
                            Desktop::Icon::Information, Desktop::Buttons::Ok);
        return false;
    case DateProblem::ThirtyDayMonthOver:
        desktop.showMessage(this, u"Please Enter Correct Date Or Month !"_s,
                            Desktop::Icon::Information, Desktop::Buttons::Ok);
        return false;
    case DateProblem::None: break;
    }
    return true;
}

void frmMain::requestReading()
{
    if (requestRunning)
        return;
    requestRunning = true;
    if (validateInput()) {
        reading.Born = BirthDate{cboYear->currentText().toInt(), cboMonth->currentIndex() + 1,
                                 cboDate->currentText().toInt()};
        reading.Sky = skyOnDate(reading.Born->year, reading.Born->month, reading.Born->day);
        reading.AtBirth.reset();
        reading.GivenHour.reset();
        reading.CurrentSign = sunSignOfDate(*reading.Sky);
        fillSignPage(*this, reading, *reading.CurrentSign);
        bringToFront(Frame2);
        TS->setCurrentIndex(0);
        bringToFront(fraSunSign);
    }
    requestRunning = false;
    if (closeDeferred) {
        // A close asked for while the request was busy goes ahead now.
        closeDeferred = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void frmMain::requestReadingFromMenu()
{
    requestReading();
}

void frmMain::showNextDeity()
{
    moveDeityCursor(stepNext(reading.DeityList.size(), reading.DeityCursor));
}

void frmMain::showPreviousDeity()
{
    moveDeityCursor(stepBack(reading.DeityCursor));
}

void frmMain::moveDeityCursor(const DeityStep &step)
{
    if (step.refusal != StepRefusal::None) {
        const std::string_view message = stepRefusalMessage(step.refusal);
        desktop.showMessage(this, QString::fromLatin1(message.data(), qsizetype(message.size())),
                            Desktop::Icon::Critical, Desktop::Buttons::Ok);
    }
    reading.DeityCursor = step.cursor;
    fillDeityPage(*this, reading);
}

void frmMain::backToInputPage()
{
    reading.AtBirth.reset();
    reading.GivenHour.reset();
    reading.DeityList.clear();
    reading.DeityCursor = 0;
    bringToFront(Frame1);
    txtName->setFocus(Qt::OtherFocusReason);
}

void frmMain::showSelectedTab()
{
    bringToFront(TS->currentIndex() == 0 ? fraSunSign : fraRoman);
}

// The other sign's whole reading for the same date: both pages, from that sign's
// first deity, on the sun-sign tab, where the note then offers the way back.
void frmMain::readOtherSign()
{
    const std::optional<SkyNote> note = reading.CurrentSign
        ? skyNoteOf(reading, *reading.CurrentSign)
        : std::nullopt;
    if (!note || !note->otherSign)
        return;
    reading.CurrentSign = note->otherSign;
    reading.DeityCursor = 0;
    fillSignPage(*this, reading, *reading.CurrentSign);
    TS->setCurrentIndex(0);
    bringToFront(fraSunSign);
}

// The hour and place of birth, asked for in a dialog: the reading becomes that of the sign
// the Sun stood in at that moment (from its first deity, if the sign changes), and the note
// says on what it rests. They are kept with this reading only, so the link asks again to
// correct them.
void frmMain::askHourOfBirth()
{
    if (!reading.Born || !reading.Sky)
        return;
    const BirthDate born = *reading.Born;
    if (!places)
        places = std::make_unique<AtlasLoader>();
    BirthHourDialog dialog(born.year, born.month, born.day, this, places.get());
    FocusRing::follow(&dialog);
    if (reading.GivenHour)
        dialog.offer(*reading.GivenHour);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const BirthHour hour = dialog.birthHour();
    const BirthInstants instants = instantsOfBirth(born.year, born.month, born.day, hour);
    if (instants.momentsUt.empty())
        return; // the dialog accepts only a time that happened
    reading.AtBirth = skyAtBirth(*reading.Sky, hour, instants);
    reading.GivenHour = hour;
    if (reading.CurrentSign != reading.AtBirth->sign) {
        reading.CurrentSign = reading.AtBirth->sign;
        reading.DeityCursor = 0;
    }
    fillSignPage(*this, reading, *reading.CurrentSign);
    TS->setCurrentIndex(0);
    bringToFront(fraSunSign);
}

void frmMain::leaveFromMenu()
{
    close();
}

void frmMain::showAbout()
{
    showAboutBox(desktop, this);
}

// The layout is fixed. On a screen whose free area cannot hold the window, the client area
// scrolls inside a window that fits; on any other the window is exactly its menu bar and client
// area, as it has always been. Where the compositor may give the window any size (Wayland), the
// client area always lies in the scroll area, in the middle of whatever room the window has.
void frmMain::fitToScreen()
{
    if (!screen())
        return;
    const QSize content(clientArea->width(), menuBar()->sizeHint().height() + clientArea->height());
    const WindowFit fit = fitWindow(content, roomOnScreen(this), scrollBarRoom(this));
    fittedSize = fit.size;
    if (!fit.scrolls && !compositorDecidesWindows()) {
        if (clientScroller) {
            // Back on a screen that holds the window.
            QWidget *client = clientScroller->takeWidget();
            setCentralWidget(client); // deletes the scroll area
            clientScroller = nullptr;
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
        return;
    }
    if (!clientScroller) {
        clientScroller = scrollerFor(takeCentralWidget(), WindowAmber);
        setCentralWidget(clientScroller);
    }
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    showScrollBars(clientScroller, fit);
    sizeWindow(this, fit.size);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Moved to another screen: fit again, and keep the frame on the screen.
    fitToScreen();
    keepFrameOnScreen(this, false);
    if (!frameWatched) {
        frameWatched = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            fitToScreen();
            keepFrameOnScreen(this, false);
        });
        // The real frame is known once the window manager has put it round the window.
        whenFrameIsKnown(this, [this] {
            fitToScreen();
            keepFrameOnScreen(this, false);
        });
    }
}

void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Another style, or another font, pads the lists differently.
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) && cboYear
        && cboYear->count() > 0)
        fitDateLists();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (requestRunning) {
        // Not now: a message of the request is still open. The request
        // closes the window itself once it is done.
        closeDeferred = true;
        event->ignore();
        return;
    }
    emit unloaded();
    event->accept();
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_frmmain.cpp"
