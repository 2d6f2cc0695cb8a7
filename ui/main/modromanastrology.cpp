#include "main/modromanastrology.h"

#include "catalogue/catalogue.h"
#include "catalogue/deitylist.h"
#include "catalogue/deityplanet.h"
#include "catalogue/festivals.h"
#include "catalogue/romandate.h"
#include "catalogue/deityreason.h"
#include "catalogue/sunsign.h"
#include "common/clickablelabel.h"
#include "common/twips.h"
#include "main/frmmain.h"
#include "main/picturebox.h"
#include "main/traitsbox.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace modRomanAstrology {

namespace {

QString text(std::string_view value)
{
    return QString::fromLatin1(value.data(), qsizetype(value.size()));
}

// Value labels that are sized to their text follow it; wrapped ones keep their box.
// A screen reader hears the value with its caption, as "Element: Fire".
void setValue(frmMain &window, int index, const QString &value)
{
    QLabel *label = window.lblResult[std::size_t(index)];
    label->setText(value);
    if (!label->wordWrap())
        label->adjustSize();
    label->setAccessibleName(window.spokenValue(index, value));
}

void setValue(frmMain &window, int index, std::string_view value)
{
    setValue(window, index, text(value));
}

// The birth date as the Romans wrote it, in Latin and in English, and on a second line the
// festival the calendar kept that day, if any. The Latin stands in italics; a screen reader
// hears the same words without the markup.
void showRomanDate(frmMain &window, const std::optional<BirthDate> &born)
{
    QLabel *label = window.lblRomanDate;
    const RomanDateText date = born ? RomanDate(born->year, born->month, born->day) : RomanDateText();
    if (date.latin.empty()) {
        label->clear();
        label->setAccessibleName(QString());
        return;
    }
    const QString latin = QString::fromStdString(date.latin);
    const QString english = QString::fromStdString(date.english);
    QString shown = u"Born <i>"_s + latin.toHtmlEscaped() + u"</i>, "_s + english.toHtmlEscaped() + u'.';
    QString spoken = u"Born "_s + latin + u", "_s + english + u'.';
    if (const std::optional<FestivalDay> festival = FestivalOn(born->year, born->month, born->day)) {
        QString line = text(festival->feast.name) + u": "_s + text(festival->feast.what);
        if (festival->during)
            line += u"; during the "_s + text(festival->during->name);
        line += u'.';
        shown += u"<br>"_s + line.toHtmlEscaped();
        spoken += u' ' + line;
    }
    label->setText(shown);
    label->setAccessibleName(spoken);
}

// The note and its link beside the sign, the link just under the note's last line;
// both hidden when there is nothing to say.
void showSkyNote(frmMain &window, const std::optional<SkyNote> &note)
{
    QLabel *text = window.lblSkyNote;
    ClickableLabel *link = window.lblOtherSign;
    if (!note) {
        text->hide();
        link->hide();
        return;
    }
    text->setText(QString::fromStdString(note->text));
    text->resize(text->width(), text->heightForWidth(text->width()));
    link->setText(QString::fromStdString(ReadSignCaption(note->otherSign)));
    link->adjustSize();
    link->move(text->x(), text->geometry().bottom() + 1 + twips(60));
    text->show();
    link->show();
}

} // namespace

std::optional<SkyNote> SkyNoteOf(const Reading &reading, SignIndex shown)
{
    if (!reading.Born || !reading.Sky || reading.Born->month < 1 || reading.Born->month > 12)
        return std::nullopt;
    const std::string_view month = MonthName[std::size_t(reading.Born->month - 1)];
    const std::optional<SignIndex> table =
        FindSign(ResolveSunSign(month, std::int16_t(reading.Born->day)));
    if (!table)
        return std::nullopt;
    return SkyNoteFor(*reading.Sky, *table, shown);
}

void ShowSignPage(frmMain &window, Reading &reading, std::string_view signName)
{
    const std::optional<SignIndex> row = FindSign(signName);
    if (!row)
        return;
    const std::size_t i = std::size_t(*row);

    setValue(window, 0, text(SignName.cells[i]).toUpper());
    setValue(window, 1, SignElement.cells[i]);
    setValue(window, 2, SignRulingPlanet.cells[i]);
    setValue(window, 3, SignLuckyNumber.cells[i]);
    setValue(window, 4, SignLuckyColor.cells[i]);
    setValue(window, 5, SignLuckyDay.cells[i]);
    setValue(window, 6, SignBirthStone.cells[i]);
    setValue(window, 7, SignQuality.cells[i]);
    setValue(window, 8, SignCompatibility.cells[i]);
    setValue(window, 9, SignFamousPersons.cells[i]);
    window.txtTraits[0]->setPlainText(text(SignPositiveTraits.cells[i]));
    window.txtTraits[1]->setPlainText(text(SignNegativeTraits.cells[i]));
    window.picSunSign->setSource(window.IMG1.source(RowOf(*row) + 1));
    window.picSunSign->setAccessibleName(u"Sun sign picture: "_s + text(SignName.cells[i]));
    showRomanDate(window, reading.Born);
    showSkyNote(window, SkyNoteOf(reading, *row));

    reading.DeityList = SignDeities(*row);
    ShowDeityPage(window, reading);
}

void ShowDeityPage(frmMain &window, const Reading &reading)
{
    if (reading.DeityCursor < 0 || std::size_t(reading.DeityCursor) >= reading.DeityList.size())
        return;
    const std::optional<DeityIndex> deity = reading.DeityList[std::size_t(reading.DeityCursor)];
    const std::size_t d = std::size_t(*deity);

    setValue(window, 10, text(DeityName.cells[d]).toUpper());
    // The planet belongs to the sign being read as well as to the deity; without
    // a sign of its own the page keeps the planet it shows.
    const std::optional<SignIndex> sign = FindSign(reading.CurrentSign);
    if (const std::optional<PlanetIndex> planet = sign ? DeityPlanet(*sign, *deity) : std::nullopt) {
        setValue(window, 11, PlanetName.cells[std::size_t(*planet)]);
        setValue(window, 12, PlanetRomanName.cells[std::size_t(*planet)]);
    }
    setValue(window, 13, DeityColors.cells[d]);
    setValue(window, 14, DeitySymbols.cells[d]);
    setValue(window, 15, DeityGemsAndMetals.cells[d]);
    setValue(window, 16, DeityParents.cells[d]);
    setValue(window, 17, DeitySpouse.cells[d]);
    setValue(window, 18, DeityChildren.cells[d]);
    setValue(window, 19, DeityPlants.cells[d]);
    setValue(window, 20, DeityAnimals.cells[d]);
    setValue(window, 21, DeityPerfumes.cells[d]);
    setValue(window, 22, DeityAppearance.cells[d]);
    setValue(window, 23, DeityInterpretation.cells[d]);
    window.imgRoman->setSource(window.IMG2.source(RowOf(*deity) + 1));
    window.imgRoman->setAccessibleName(u"Deity picture: "_s + text(DeityName.cells[d]));

    // Why this deity watches over this sign, and on whose word; heard as
    // "Why Vulcan: ...".
    const std::optional<DeityReasonText> reason = sign ? DeityReason(*sign, *deity) : std::nullopt;
    const QString why = reason ? text(reason->text) : QString();
    window.lblDeityReason->setText(why);
    window.lblDeityReason->setAccessibleName(
        why.isEmpty() ? QString()
                      : u"Why "_s + text(DeityName.cells[d]).section(u',', 0, 0) + u": "_s + why);
    window.updatePageNotes();
}

} // namespace modRomanAstrology
