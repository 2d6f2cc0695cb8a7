#include "catalogue/skynote.h"

#include "catalogue/signcatalogue.h"
#include "catalogue/sunsign.h"

#include <cstdio>

namespace modRomanAstrology {

namespace {

// "02:26 UT on 23 July", or "02:26 UT" alone.
std::string timeOf(const UtMinute &moment, bool withDate)
{
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", moment.hour, moment.minute);
    std::string text = std::string(time) + " UT";
    if (withDate) {
        text += " on " + std::to_string(moment.day) + ' '
            + std::string(MonthName[std::size_t(moment.month - 1)]);
    }
    return text;
}

// Where the change fell, told to the minute: on the date itself at Greenwich,
// or on the day before or after. The rounded minute decides, so that the words
// and the time shown agree.
enum class ChangeFell { DayBefore, OnTheDate, DayAfter };

ChangeFell whenChangeFell(const DateSky &sky, const UtMinute &when)
{
    const double midnight = julianDateAtMidnight(sky.year, sky.month, sky.day);
    if (when >= toUtMinute(midnight + 1.0))
        return ChangeFell::DayAfter;
    if (when < toUtMinute(midnight))
        return ChangeFell::DayBefore;
    return ChangeFell::OnTheDate;
}

// On the reading of the date's sign: what the sky did, and that the sign shown
// is the one of most of the world.
std::string dateSignNote(const DateSky &sky, SignIndex dateSign)
{
    const SignChange &change = *sky.change;
    const std::string from = signNameText(change.from);
    const std::string to = signNameText(change.to);
    const UtMinute when = toUtMinute(change.moment);
    switch (whenChangeFell(sky, when)) {
    case ChangeFell::DayAfter:
        return "On this date the Sun was in " + from + " in most of the world: it entered " + to
            + " at about " + timeOf(when, true) + '.';
    case ChangeFell::DayBefore:
        return "On this date the Sun was in " + to + " in most of the world: it had left " + from
            + " at about " + timeOf(when, true) + '.';
    case ChangeFell::OnTheDate: break;
    }
    return "On this date the Sun moved from " + from + " into " + to + " at about "
        + timeOf(when, false) + ", so it was in " + signNameText(dateSign)
        + " in most of the world; your hour and place of birth settle which was yours.";
}

// On the reading of the other sign of the change: on what it rests.
std::string otherSignNote(const DateSky &sky, SignIndex shown, SignIndex dateSign)
{
    const SignChange &change = *sky.change;
    const UtMinute when = toUtMinute(change.moment);
    const bool withDate = whenChangeFell(sky, when) != ChangeFell::OnTheDate;
    return "This is the reading for " + signNameText(shown) + ", which the Sun "
        + (shown == change.from ? "left" : "entered") + " at about " + timeOf(when, withDate)
        + "; in most of the world it was in " + signNameText(dateSign) + " on this date.";
}

} // namespace

std::string readSignCaption(SignIndex sign)
{
    return "Read " + signNameText(sign);
}

std::optional<SkyNote> skyNoteFor(const DateSky &sky, SignIndex shownSign)
{
    if (!isRow(shownSign) || !isRow(sky.sign))
        return std::nullopt;
    const SignIndex dateSign = sunSignOfDate(sky);
    if (shownSign == dateSign) {
        if (!sky.change)
            return std::nullopt;
        return SkyNote{dateSignNote(sky, dateSign),
                       dateSign == sky.change->from ? sky.change->to : sky.change->from};
    }
    if (sky.includes(shownSign))
        return SkyNote{otherSignNote(sky, shownSign, dateSign), dateSign};
    // A reading no link of the page leads to; still, the way back.
    return SkyNote{"The Sun was not in " + signNameText(shownSign)
                       + " on this date; in most of the world "
                         "it was in "
                       + signNameText(dateSign) + '.',
                   dateSign};
}

} // namespace modRomanAstrology
