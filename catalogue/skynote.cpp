#include "catalogue/skynote.h"

#include "catalogue/sunsign.h"

#include <cstdio>

namespace modRomanAstrology {

namespace {

std::string nameOf(SignIndex sign)
{
    return std::string(SignName[sign]);
}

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

// What the sky did, for the reading of the table's sign, and the sign the link offers.
SkyNote skyNote(const DateSky &sky, SignIndex tableSign)
{
    if (!sky.change) {
        return {"On this date the Sun was in " + nameOf(sky.sign)
                    + " all day, everywhere on Earth.",
                sky.sign};
    }
    const SignChange &change = *sky.change;
    const std::string from = nameOf(change.from);
    const std::string to = nameOf(change.to);
    // Told to the minute; where the rounded minute falls decides the words, so
    // that they and the time shown agree.
    const UtMinute when = ToUtMinute(change.moment);
    const double midnight = JulianDateAtMidnight(sky.year, sky.month, sky.day);
    const UtMinute dateBegins = ToUtMinute(midnight);
    const UtMinute dateEnds = ToUtMinute(midnight + 1.0);

    // The sign of most of the world: the one that held for the greater part
    // of the date wherever the change fell on its next or previous day.
    SignIndex mostOfTheWorld;
    std::string text;
    if (when >= dateEnds) {
        mostOfTheWorld = change.from;
        text = "On this date the Sun was in " + from + " in most of the world: it entered " + to
            + " at about " + timeOf(when, true) + '.';
    } else if (when < dateBegins) {
        mostOfTheWorld = change.to;
        text = "On this date the Sun was in " + to + " in most of the world: it had left " + from
            + " at about " + timeOf(when, true) + '.';
    } else {
        // The change fell within the date at Greenwich: which side of it a
        // birth lies on depends on the hour and place.
        const double middleOfTheWindow = midnight + 11.0 / 24.0;
        mostOfTheWorld = change.moment > middleOfTheWindow ? change.from : change.to;
        text = "On this date the Sun moved from " + from + " into " + to + " at about "
            + timeOf(when, false) + "; your sign depends on your hour and place of birth.";
    }
    SignIndex other = change.from == tableSign ? change.to : change.from;
    if (change.from != tableSign && change.to != tableSign)
        other = mostOfTheWorld;
    return {text, other};
}

} // namespace

std::string ReadSignCaption(SignIndex sign)
{
    return "Read " + nameOf(sign);
}

std::optional<SkyNote> SkyNoteFor(const DateSky &sky, SignIndex tableSign, SignIndex shownSign)
{
    if (!IsRow(tableSign) || !IsRow(shownSign))
        return std::nullopt;
    if (shownSign != tableSign) {
        // A reading the user chose from the note: always a way back.
        const std::string shown = nameOf(shownSign);
        const std::string table = nameOf(tableSign);
        if (sky.includes(shownSign)) {
            return SkyNote{"This is the reading for " + shown
                               + ", where the Sun stood on this date. The dates of the signs say "
                               + table + '.',
                           tableSign};
        }
        return SkyNote{"The Sun was not in " + shown + " on this date. The dates of the signs say "
                           + table + '.',
                       tableSign};
    }
    if (sky.sign == tableSign && (!sky.change || sky.change->to == tableSign))
        return std::nullopt;
    return skyNote(sky, tableSign);
}

} // namespace modRomanAstrology
