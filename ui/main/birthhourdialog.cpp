#include "main/birthhourdialog.h"

#include "common/colours.h"
#include "common/fittedwindow.h"
#include "common/fonts.h"
#include "common/twips.h"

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
#include <QStringListModel>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

namespace {

const QColor White(255, 255, 255);
const QColor LightYellow(255, 255, 128);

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

} // namespace

BirthHourDialog::BirthHourDialog(int year, int month, int day, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , year(year)
    , month(month)
    , day(day)
{
    setObjectName(u"BirthHourDialog"_s);
    setWindowTitle(u"Hour and place of birth"_s);
    setModal(true);
    setFont(verdana(8.25));
    fillBackground(this, WindowAmber);

    // The list is built here, when the dialog opens, and goes with it.
    places = placeNames();

    createFields();
    createMessage();
    createButtons();
    createLayout();

    setTabOrder(txtTimeOfBirth, cboPlaceOfBirth);
    setTabOrder(cboPlaceOfBirth, cmdShowSign);
    setTabOrder(cmdShowSign, cmdCancel);
    txtTimeOfBirth->setFocus();
}

void BirthHourDialog::createFields()
{
    txtTimeOfBirth = new TimeOfBirthEdit(QTime(12, 0), this);
    txtTimeOfBirth->setObjectName(u"txtTimeOfBirth"_s);
    txtTimeOfBirth->setDisplayFormat(u"HH:mm"_s);
    txtTimeOfBirth->setAccessibleName(u"Time of birth"_s);
    lblTime = addCaption(this, u"lblTime"_s, u"&Time of birth"_s, txtTimeOfBirth);

    QStringList labels;
    labels.reserve(qsizetype(places.size()));
    for (const PlaceName &place : places)
        labels.append(place.label);
    auto *model = new QStringListModel(labels, this);

    cboPlaceOfBirth = new QComboBox(this);
    cboPlaceOfBirth->setObjectName(u"cboPlaceOfBirth"_s);
    cboPlaceOfBirth->setEditable(true);
    cboPlaceOfBirth->setInsertPolicy(QComboBox::NoInsert);
    cboPlaceOfBirth->setModel(model);
    cboPlaceOfBirth->setMaxVisibleItems(12);
    cboPlaceOfBirth->setMinimumContentsLength(28);
    cboPlaceOfBirth->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboPlaceOfBirth->setAccessibleName(u"Place of birth"_s);
    // Any part of a name finds it: "Paris" finds "Europe/Paris", "New York"
    // finds "United States: New York".
    auto *completer = new QCompleter(model, cboPlaceOfBirth);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(12);
    completer->popup()->setFont(font());
    cboPlaceOfBirth->setCompleter(completer);
    // It starts on the computer's own zone.
    cboPlaceOfBirth->setCurrentIndex(-1);
    cboPlaceOfBirth->setEditText(QString::fromLatin1(QTimeZone::systemTimeZoneId()));
    lblPlace = addCaption(this, u"lblPlace"_s, u"&Place of birth"_s, cboPlaceOfBirth);
}

void BirthHourDialog::createLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(180), twips(180), twips(180), twips(180));
    layout->setSpacing(twips(120));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(twips(120));
    grid->setVerticalSpacing(twips(90));
    grid->addWidget(lblTime, 0, 0);
    grid->addWidget(txtTimeOfBirth, 0, 1, Qt::AlignLeft);
    grid->addWidget(lblPlace, 1, 0);
    grid->addWidget(cboPlaceOfBirth, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(lblMessage);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdShowSign);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    constrainToLayout(layout);
}

void BirthHourDialog::createMessage()
{
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(u"lblMessage"_s);
    lblMessage->setWordWrap(true);
    lblMessage->setFont(verdana(8.25, true));
    setTextColour(lblMessage, LightYellow);
    lblMessage->setMinimumWidth(twips(5400));
    lblMessage->hide();
}

void BirthHourDialog::createButtons()
{
    cmdShowSign = new QPushButton(u"Show my sign"_s, this);
    cmdShowSign->setObjectName(u"cmdShowSign"_s);
    cmdShowSign->setFont(verdana(8.25, true));
    cmdShowSign->setDefault(true);
    cmdShowSign->setAutoDefault(true);
    connect(cmdShowSign, &QPushButton::clicked, this, &BirthHourDialog::accept);

    cmdCancel = new QPushButton(u"Cancel"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    cmdCancel->setFont(verdana(8.25, true));
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &BirthHourDialog::reject);
}

BirthHour BirthHourDialog::birthHour() const
{
    return chosen;
}

std::optional<QByteArray> BirthHourDialog::chosenZone()
{
    const QString typed = cboPlaceOfBirth->currentText().trimmed();
    if (const auto zone = findPlace(places, typed))
        return zone;
    if (typed.isEmpty()) {
        refuse(u"Type the place of birth: a country, a city, a time zone or an offset such as "
               "UTC+05:30."_s,
               cboPlaceOfBirth);
        return std::nullopt;
    }
    // A country with several zones: its name alone does not say which.
    const QString prefix = typed + u": "_s;
    for (const PlaceName &place : places) {
        if (place.label.startsWith(prefix, Qt::CaseInsensitive)) {
            refuse(place.label.left(typed.size())
                       + u" has several time zones: choose the one of the place of birth from "
                         "the list, such as \u201c"_s
                       + place.label + u"\u201d."_s,
                   cboPlaceOfBirth);
            return std::nullopt;
        }
    }
    refuse(u"\u201c"_s + typed
               + u"\u201d is not a place the time zone database knows: type a country, a city, "
                 "a time zone or an offset such as UTC+05:30."_s,
           cboPlaceOfBirth);
    return std::nullopt;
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
}

void BirthHourDialog::accept()
{
    // A sentence from an earlier try no longer describes the fields.
    txtTimeOfBirth->setAccessibleDescription(QString());
    cboPlaceOfBirth->setAccessibleDescription(QString());
    const std::optional<QByteArray> zoneId = chosenZone();
    if (!zoneId)
        return;
    const QTime time = txtTimeOfBirth->time();
    const BirthHour hour{QTime(time.hour(), time.minute()), QTimeZone(*zoneId)};
    const BirthInstants instants = instantsOfBirth(year, month, day, hour);
    if (instants.momentsUt.empty()) {
        refuse(QString::fromStdString(instants.refusal), txtTimeOfBirth);
        return;
    }
    chosen = hour;
    QDialog::accept();
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_birthhourdialog.cpp"
