#include "reading/readingpages.h"

#include "catalogue/catalogue.h"
#include "catalogue/deityplanet.h"
#include "catalogue/deityreason.h"
#include "catalogue/festivals.h"
#include "catalogue/romandate.h"
#include "catalogue/skynote.h"

using namespace Qt::StringLiterals;

namespace modRomanAstrology {

namespace {

QString text(std::string_view value)
{
    return QString::fromLatin1(value.data(), qsizetype(value.size()));
}

// The birth date as the Romans wrote it, in Latin and in English, and on a second line the
// festival the calendar kept that day, if any. The Latin stands in italics; a screen reader
// hears the same words without the markup.
MarkedUpLine romanDateLine(const std::optional<BirthDate> &born)
{
    const RomanDateText date = born ? romanDateOf(born->year, born->month, born->day)
                                    : RomanDateText();
    if (date.latin.empty())
        return {};
    const QString latin = QString::fromStdString(date.latin);
    const QString english = QString::fromStdString(date.english);
    MarkedUpLine line{u"Born <i>"_s + latin.toHtmlEscaped() + u"</i>, "_s + english.toHtmlEscaped()
                          + u'.',
                      u"Born "_s + latin + u", "_s + english + u'.'};
    if (const std::optional<FestivalDay> festival = festivalOn(born->year, born->month,
                                                               born->day)) {
        QString feast = text(festival->feast.name) + u": "_s + text(festival->feast.what);
        if (festival->during)
            feast += u"; during the "_s + text(festival->during->name);
        feast += u'.';
        line.shown += u"<br>"_s + feast.toHtmlEscaped();
        line.spoken += u' ' + feast;
    }
    return line;
}

} // namespace

std::optional<SkyNote> skyNoteOf(const Reading &reading, SignIndex shown)
{
    if (!reading.Sky)
        return std::nullopt;
    if (const std::optional<BirthSky> &birth = reading.AtBirth) {
        // The hour and place settle the sign: what that rests on, and the other sign
        // only when the moment cannot tell the two apart.
        if (shown == birth->sign)
            return SkyNote{birth->note, birth->otherSign};
        if (shown == birth->otherSign)
            return SkyNote{"This is the reading for " + std::string(SignName[shown])
                               + ", the other sign that your hour and place of birth leave open; "
                               + std::string(SignName[birth->sign])
                               + "'s reading, with what it rests on, is one link away.",
                           birth->sign};
    }
    return skyNoteFor(*reading.Sky, shown);
}

SignPage signPageOf(const Reading &reading, SignIndex sign)
{
    SignPage page;
    page.sign = sign;
    page.name = text(SignName[sign]).toUpper();
    page.element = text(SignElement[sign]);
    page.rulingPlanet = text(SignRulingPlanet[sign]);
    page.luckyNumber = text(SignLuckyNumber[sign]);
    page.luckyColor = text(SignLuckyColor[sign]);
    page.luckyDay = text(SignLuckyDay[sign]);
    page.birthStone = text(SignBirthStone[sign]);
    page.quality = text(SignQuality[sign]);
    page.compatibility = text(SignCompatibility[sign]);
    page.famousPersons = text(SignFamousPersons[sign]);
    page.positiveTraits = text(SignPositiveTraits[sign]);
    page.negativeTraits = text(SignNegativeTraits[sign]);
    page.picture = rowOf(sign) + 1;
    page.pictureName = u"Sun sign picture: "_s + text(SignName[sign]);
    page.romanDate = romanDateLine(reading.Born);
    if (const std::optional<SkyNote> note = skyNoteOf(reading, sign)) {
        // The hour and place of birth are asked for only where they can matter: on a
        // date whose window holds a change of sign.
        page.skyNote = SkyNoteLines{
            QString::fromStdString(note->text),
            note->otherSign ? QString::fromStdString(readSignCaption(*note->otherSign)) : QString(),
            reading.Sky && reading.Sky->change};
    }
    return page;
}

DeityPage deityPageOf(std::optional<SignIndex> sign, DeityIndex deity)
{
    DeityPage page;
    page.deity = deity;
    page.name = text(DeityName[deity]).toUpper();
    // The planet belongs to the sign being read as well as to the deity.
    if (const std::optional<PlanetIndex> planet = sign ? deityPlanet(*sign, deity) : std::nullopt)
        page.planet = PlanetLines{text(PlanetName[*planet]), text(PlanetRomanName[*planet]),
                                  QString::fromStdString(deityPlanetTie(*sign, deity))};
    page.colors = text(DeityColors[deity]);
    page.symbols = text(DeitySymbols[deity]);
    page.gemsAndMetals = text(DeityGemsAndMetals[deity]);
    page.parents = text(DeityParents[deity]);
    page.spouse = text(DeitySpouse[deity]);
    page.children = text(DeityChildren[deity]);
    page.plants = text(DeityPlants[deity]);
    page.animals = text(DeityAnimals[deity]);
    page.perfumes = text(DeityPerfumes[deity]);
    page.appearance = text(DeityAppearance[deity]);
    page.interpretation = text(DeityInterpretation[deity]);
    page.picture = rowOf(deity) + 1;
    page.pictureName = u"Deity picture: "_s + text(DeityName[deity]);
    // Why this deity watches over this sign, and on whose word; heard as
    // "Why Vulcan: ...".
    if (const std::optional<DeityReasonText> reason = sign ? deityReason(*sign, deity)
                                                           : std::nullopt) {
        page.reason = text(reason->text);
        if (!page.reason.isEmpty())
            page.spokenReason = u"Why "_s + text(DeityName[deity]).section(u',', 0, 0) + u": "_s
                + page.reason;
    }
    return page;
}

std::optional<DeityPage> deityPageOf(const Reading &reading)
{
    if (reading.DeityCursor < 0 || std::size_t(reading.DeityCursor) >= reading.DeityList.size())
        return std::nullopt;
    return deityPageOf(reading.CurrentSign, reading.DeityList[std::size_t(reading.DeityCursor)]);
}

} // namespace modRomanAstrology
