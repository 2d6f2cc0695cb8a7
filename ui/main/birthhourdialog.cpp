#include "main/birthhourdialog.h"

#include "catalogue/sunsign.h"
#include "common/colours.h"
#include "common/fittedwindow.h"
#include "common/fonts.h"
#include "common/twips.h"
#include "places/refusalquote.h"
#include "windows/screenfit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyle>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

namespace {

const QColor White(255, 255, 255);
const QColor LightYellow(255, 255, 128);

// What the place box takes before the atlas is there to say how long its longest name is.
constexpr int PlaceLengthBeforeAtlas = 120;
// Room beyond the longest name, for a few blanks or a region typed out.
constexpr int PlaceLengthMargin = 20;
// How many places the completion list offers.
constexpr std::size_t Completions = 12;

QLabel *addCaption(QWidget *parent, const QString &name, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    setTextColour(label, White);
    return label;
}

// A time box that takes a time typed over the whole of it: after Ctrl+A,
// "04:00" sets 04:00. QTimeEdit alone refuses a digit typed over both of its
// sections at once, so the typing starts again from the hours.
class TimeOfBirthEdit : public QTimeEdit
{
public:
    using QTimeEdit::QTimeEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QLineEdit *edit = lineEdit();
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.front().isDigit() && edit->hasSelectedText()
            && edit->selectedText() == edit->text())
            setSelectedSection(HourSection);
        QTimeEdit::keyPressEvent(event);
    }
};

// "America/Chicago", then what the clocks kept there on the date: "UTC-05:00 on 22 July 1990".
QString zoneOnDate(const QTimeZone &zone, const QDate &date)
{
    const QString offset = offsetLabel(zone.offsetFromUtc(QDateTime(date, QTime(12, 0), Qt::UTC)));
    const QString name = zoneLabel(zone);
    const QString when = u" on %1 %2 %3"_s.arg(date.day())
                             .arg(QLatin1StringView(MonthName[std::size_t(date.month() - 1)]))
                             .arg(date.year());
    return name == offset ? name : name + u", "_s + offset + when;
}

} // namespace

BirthHourDialog::BirthHourDialog(int year, int month, int day, QWidget *parent, AtlasLoader *given)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , year(year)
    , month(month)
    , day(day)
    , ownAtlas(given ? nullptr : std::make_unique<AtlasLoader>())
    , atlas(given ? given : ownAtlas.get())
{
    setObjectName(u"BirthHourDialog"_s);
    setWindowTitle(u"Hour and place of birth"_s);
    setModal(true);
    setFont(verdana(8.25));
    fillBackground(this, WindowAmber);

    client = new QWidget;
    client->setObjectName(u"client"_s);
    createFields();
    createMessage();
    createButtons();
    createLayout();
    startOnTheComputersZone();

    setTabOrder(txtTimeOfBirth, cboPlaceOfBirth);
    setTabOrder(cboPlaceOfBirth, cmdShowSign);
    setTabOrder(cmdShowSign, cmdCancel);
    txtTimeOfBirth->setFocus();

    lookForTheAtlas();
}

// The atlas is built on a thread of its own; the dialog looks for it now and then rather
// than waiting.
void BirthHourDialog::lookForTheAtlas()
{
    waitForAtlas = new QTimer(this);
    waitForAtlas->setInterval(25);
    connect(waitForAtlas, &QTimer::timeout, this, [this] {
        if (atlas->ready()) {
            waitForAtlas->stop();
            atlasArrived();
        }
    });
    if (atlas->ready())
        atlasArrived();
    else
        waitForAtlas->start();
}

BirthHourDialog::~BirthHourDialog() = default;

void BirthHourDialog::createFields()
{
    txtTimeOfBirth = new TimeOfBirthEdit(QTime(12, 0), client);
    txtTimeOfBirth->setObjectName(u"txtTimeOfBirth"_s);
    txtTimeOfBirth->setDisplayFormat(u"HH:mm"_s);
    txtTimeOfBirth->setAccessibleName(u"Time of birth"_s);
    lblTime = addCaption(client, u"lblTime"_s, u"&Time of birth"_s, txtTimeOfBirth);
    createPlaceBox();
    lblPlace = addCaption(client, u"lblPlace"_s, u"&Place of birth"_s, cboPlaceOfBirth);

    // The zone the place resolves to, before the user confirms it.
    lblZone = new QLabel(client);
    lblZone->setObjectName(u"lblZone"_s);
    lblZone->setWordWrap(true);
    setTextColour(lblZone, White);
}

void BirthHourDialog::createPlaceBox()
{
    cboPlaceOfBirth = new QComboBox(client);
    cboPlaceOfBirth->setObjectName(u"cboPlaceOfBirth"_s);
    cboPlaceOfBirth->setEditable(true);
    cboPlaceOfBirth->setInsertPolicy(QComboBox::NoInsert);
    cboPlaceOfBirth->setModel(new QStringListModel(cboPlaceOfBirth));
    cboPlaceOfBirth->setMaxVisibleItems(12);
    cboPlaceOfBirth->setMinimumContentsLength(34);
    cboPlaceOfBirth->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboPlaceOfBirth->setAccessibleName(u"Place of birth"_s);
    cboPlaceOfBirth->lineEdit()->setMaxLength(PlaceLengthBeforeAtlas);

    // The list under the box: the places the text names best, each with its zone beside it.
    // The box takes the place's label alone (kept in the user role).
    completer = new QCompleter(cboPlaceOfBirth);
    completions = new QStandardItemModel(completer);
    completer->setModel(completions);
    completer->setCompletionRole(Qt::UserRole);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(12);
    completer->popup()->setFont(font());
    cboPlaceOfBirth->setCompleter(completer);
    connect(cboPlaceOfBirth->lineEdit(), &QLineEdit::textEdited, this,
            &BirthHourDialog::offerCompletions);
    connect(completer, qOverload<const QString &>(&QCompleter::highlighted), this,
            &BirthHourDialog::showZoneOf);
    connect(cboPlaceOfBirth, &QComboBox::currentTextChanged, this, &BirthHourDialog::showZoneOf);
}

// The place starts on the computer's own zone, when the time zone database knows it; a TZ it
// does not know (or would not be safe to read) leaves it on UTC, and the box's tool tip says why.
void BirthHourDialog::startOnTheComputersZone()
{
    const QByteArray own = QTimeZone::systemTimeZoneId();
    const ZoneChoice zone = checkedZone(own);
    if (!own.isEmpty() && zone.refusal.isEmpty()) {
        cboPlaceOfBirth->setEditText(QString::fromLatin1(own));
        return;
    }
    cboPlaceOfBirth->setEditText(u"UTC"_s);
    cboPlaceOfBirth->setToolTip(
        u"The place starts on UTC: the computer\u2019s own time zone, %1, is not one this "
        "computer\u2019s time zone database can use."_s.arg(
            quotedTyped(QString::fromLocal8Bit(own))));
}

void BirthHourDialog::offer(const BirthHour &last)
{
    txtTimeOfBirth->setTime(last.time);
    cboPlaceOfBirth->setEditText(last.place.isEmpty() ? zoneLabel(last.zone) : last.place);
}

void BirthHourDialog::createLayout()
{
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(twips(180), twips(180), twips(180), twips(180));
    layout->setSpacing(twips(120));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(twips(120));
    grid->setVerticalSpacing(twips(90));
    grid->addWidget(lblTime, 0, 0);
    grid->addWidget(txtTimeOfBirth, 0, 1, Qt::AlignLeft);
    grid->addWidget(lblPlace, 1, 0);
    grid->addWidget(cboPlaceOfBirth, 1, 1);
    grid->addWidget(lblZone, 2, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(lblMessage);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdShowSign);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // On a screen too small for it, the dialog fits and its content scrolls, as the other
    // windows do; elsewhere the scroll area is exactly the content's size and shows no bar.
    fillBackground(client, WindowAmber);
    scroller = scrollerFor(client, WindowAmber);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    // On Wayland the compositor may give the dialog any size: the content stays in the middle,
    // and the dialog comes back to its own size from maximized or full screen.
    new NaturalSizeOnRestore(this, [this] { return fittedSize; });
    fitToScreen();
}

void BirthHourDialog::createMessage()
{
    lblMessage = new QLabel(client);
    lblMessage->setObjectName(u"lblMessage"_s);
    lblMessage->setWordWrap(true);
    lblMessage->setFont(verdana(8.25, true));
    setTextColour(lblMessage, LightYellow);
    lblMessage->setMinimumWidth(twips(5400));
    lblMessage->hide();
}

void BirthHourDialog::createButtons()
{
    cmdShowSign = new QPushButton(u"Show my sign"_s, client);
    cmdShowSign->setObjectName(u"cmdShowSign"_s);
    cmdShowSign->setFont(verdana(8.25, true));
    cmdShowSign->setDefault(true);
    cmdShowSign->setAutoDefault(true);
    connect(cmdShowSign, &QPushButton::clicked, this, &BirthHourDialog::accept);

    cmdCancel = new QPushButton(u"Cancel"_s, client);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    cmdCancel->setFont(verdana(8.25, true));
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &BirthHourDialog::reject);
}

void BirthHourDialog::atlasArrived()
{
    const PlaceAtlas &places = atlas->atlas();
    QStringList labels;
    for (const Place &place : places.places()) {
        if (place.kind != PlaceKind::Town && place.kind != PlaceKind::ZoneCity)
            labels.append(place.label);
    }
    labels.sort(Qt::CaseInsensitive);
    // Filling the box's list empties its text: what was typed is put back as it was.
    QLineEdit *edit = cboPlaceOfBirth->lineEdit();
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    qobject_cast<QStringListModel *>(cboPlaceOfBirth->model())->setStringList(labels);
    cboPlaceOfBirth->setCurrentIndex(-1);
    edit->setMaxLength(int(places.longestLabel()) + PlaceLengthMargin);
    edit->setText(typed.left(edit->maxLength()));
    edit->setCursorPosition(cursor);
    showZoneOf(typed);
    if (edit->hasFocus() && edit->isModified())
        offerCompletions(typed);
}

void BirthHourDialog::offerCompletions(const QString &typed)
{
    if (!atlas->ready())
        return; // offered as soon as the atlas arrives
    completions->clear();
    for (const PlaceMatch &match : atlas->atlas().complete(typed, Completions)) {
        QString shown = match.place->label;
        if (!match.foundAs.isEmpty())
            shown += u" ("_s + match.foundAs + u')';
        // A zone or an offset is its own zone; anything else shows the zone it is in.
        if (match.place->kind != PlaceKind::Zone && match.place->kind != PlaceKind::Offset)
            shown += u"  \u2014  "_s + QString::fromLatin1(match.place->zoneId);
        auto *item = new QStandardItem;
        item->setData(shown, Qt::DisplayRole);
        item->setData(match.place->label, Qt::UserRole);
        completions->appendRow(item);
    }
    completer->setCompletionPrefix(typed);
    if (completions->rowCount() > 0)
        completer->complete();
    else
        completer->popup()->hide();
}

void BirthHourDialog::showZoneOf(const QString &typed)
{
    if (!atlas->ready()) {
        lblZone->setText(u"Looking up the towns of the world\u2026"_s);
        return;
    }
    const PlaceLookup lookup = atlas->atlas().find(typed);
    lblZone->setText(lookup.place
                         ? u"Time zone: "_s + zoneOnDate(lookup.zone, QDate(year, month, day))
                         : QString());
}

BirthHour BirthHourDialog::birthHour() const
{
    return chosen;
}

void BirthHourDialog::refuse(const QString &sentence, QWidget *field)
{
    lblMessage->setText(sentence);
    lblMessage->show();
    // Read out at once by a screen reader, and kept as the field's description.
    field->setAccessibleDescription(sentence);
    QAccessibleEvent event(lblMessage, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    field->setFocus();
    fitToScreen();
}

void BirthHourDialog::accept()
{
    // A sentence from an earlier try no longer describes the fields.
    txtTimeOfBirth->setAccessibleDescription(QString());
    cboPlaceOfBirth->setAccessibleDescription(QString());
    // Accepted before the atlas arrived, the dialog waits for it (a few tenths of a second
    // at most): the place cannot be told without it.
    const PlaceLookup lookup = atlas->atlas().find(cboPlaceOfBirth->currentText());
    if (!lookup.place) {
        refuse(lookup.refusal, cboPlaceOfBirth);
        return;
    }
    const QTime time = txtTimeOfBirth->time();
    const BirthHour hour{QTime(time.hour(), time.minute()), lookup.zone, lookup.place->label};
    const BirthInstants instants = instantsOfBirth(year, month, day, hour);
    if (instants.momentsUt.empty()) {
        refuse(QString::fromStdString(instants.refusal), txtTimeOfBirth);
        return;
    }
    chosen = hour;
    QDialog::accept();
}

void BirthHourDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitToScreen();
    keepFrameOnScreen(this, false);
}

// The dialog at its content's size, or, on a screen whose free area cannot hold that, as
// large as the area allows, the content scrolling inside.
void BirthHourDialog::fitToScreen()
{
    client->adjustSize();
    if (!screen())
        return;
    const WindowFit fit = fitWindow(client->size(), roomOnScreen(this), scrollBarRoom(this));
    fittedSize = fit.size;
    sizeWindow(this, fit.size);
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_birthhourdialog.cpp"
