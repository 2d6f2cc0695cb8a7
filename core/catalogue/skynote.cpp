#include "catalogue/skynote.h"

#include "catalogue/signcatalogue.h"
#include "catalogue/sunsign.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <limits>

namespace modRomanAstrology {

namespace {

constexpr double HoursPerDay = 24.0;

// "02:22 UT on 23 July", or "02:22 UT" alone.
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

// Parts of the world by the offset of their clocks from UT, in hours, as the
// standard time of their zones sets them (summer time moves them by an hour).
struct Region
{
    double limit;
    std::string_view name;
};

constexpr double Beyond = std::numeric_limits<double>::infinity();

// Where clocks run behind an offset from -12 to 0: the first row whose limit the
// offset lies above.
constexpr std::array<Region, 6> WestOf{{
    {-3, "the Americas and the Pacific"},
    {-5, "most of the Americas and the Pacific"},
    {-7, "central and western North America and the Pacific"},
    {-9, "western North America and the Pacific"},
    {-10, "Alaska, Hawaii and the Pacific"},
    {-Beyond, "Hawaii and the islands of the central Pacific"},
}};

// Where clocks run ahead of an offset from 0 to +14: the first row whose limit the
// offset lies below.
constexpr std::array<Region, 9> EastOf{{
    {1, "Europe, Africa, Asia and Australia"},
    {2, "eastern Europe, Africa, Asia and Australia"},
    {3, "Russia, East Africa, Asia and Australia"},
    {5, "most of Asia, Australia and the Pacific"},
    {7, "South and East Asia, Australia and the Pacific"},
    {9, "East Asia, Australia and the Pacific"},
    {11, "eastern Australia, New Zealand and the Pacific"},
    {12, "New Zealand and the islands of the Pacific"},
    {Beyond, "Tonga, Samoa and the Line Islands"},
}};

std::string_view westOf(double offset)
{
    for (const Region &region : WestOf) {
        if (offset > region.limit)
            return region.name;
    }
    return WestOf.back().name;
}

std::string_view eastOf(double offset)
{
    for (const Region &region : EastOf) {
        if (offset < region.limit)
            return region.name;
    }
    return EastOf.back().name;
}

// When the Sun changed sign in the date's window, and which sign held where on the date.
// A date lasts from 00:00 to 24:00 of local time, which at a zone k hours ahead of UT is
// from -k to 24 - k hours of the date at Greenwich: a change after the date's end there
// leaves the whole date in the first sign, one before its beginning in the second.
std::string changeOnDate(const DateSky &sky)
{
    const SignChange &change = *sky.change;
    const std::string from = signNameText(change.from);
    const std::string to = signNameText(change.to);
    const UtMinute when = toUtMinute(change.moment);
    const double hours = (change.moment - julianDateAtMidnight(sky.year, sky.month, sky.day))
        * HoursPerDay;
    switch (whenChangeFell(sky, when)) {
    case ChangeFell::DayAfter:
        return "The Sun entered " + to + " at " + timeOf(when, true) + ": on this date it stood in "
            + from + " all day, except late in the day in "
            + std::string(westOf(HoursPerDay - hours)) + '.';
    case ChangeFell::DayBefore:
        return "The Sun left " + from + " at " + timeOf(when, true) + ": on this date it stood in "
            + to + " all day, except early in the day in " + std::string(eastOf(-hours)) + '.';
    case ChangeFell::OnTheDate: break;
    }
    return "The Sun entered " + to + " at " + timeOf(when, false)
        + " on this date: births before that moment fall under " + from + ", later ones under " + to
        + '.';
}

// The traditional dates' span of their sign for the date: "from 21 October", "until 19 January".
std::string tableSpan(const DateSky &sky)
{
    const int boundary = tableBoundary(sky.month);
    const std::string month(MonthName[std::size_t(sky.month - 1)]);
    return sky.day >= boundary ? "from " + std::to_string(boundary) + ' ' + month
                               : "until " + std::to_string(boundary - 1) + ' ' + month;
}

// When the Sun reached the traditional dates' sign, or left it, on a date it stood in it
// nowhere: "entered Scorpio at 23:14 UT on 23 October".
std::string whenSunHadTableSign(const DateSky &sky, SignIndex table, const SunTrack &sun)
{
    const double middle = middleOfDate(sky.year, sky.month, sky.day);
    const bool ahead = (rowOf(table) - rowOf(sky.sign) + SignCount) % SignCount <= SignCount / 2;
    const SignIndex entered = ahead ? table : SignIndex{(rowOf(table) + 1) % SignCount};
    const UtMinute when = toUtMinute(momentSunEnters(entered, middle, sun));
    return std::string(ahead ? "entered " : "left ") + signNameText(table) + " at "
        + timeOf(when, true);
}

// On the reading of the date's sign.
std::string dateSignNote(const DateSky &sky, SignIndex shown, const SunTrack &sun)
{
    if (dateSignRule(sky) == DateSignRule::Table)
        return "The traditional dates give " + signNameText(shown) + ". " + changeOnDate(sky);
    const SignIndex table = traditionalSignOf(sky);
    std::string text = "The traditional dates give " + signNameText(table) + ' ' + tableSpan(sky)
        + ", but on this date the Sun stood in ";
    const std::string reached = " (it " + whenSunHadTableSign(sky, table, sun) + ").";
    if (!sky.change)
        return text + signNameText(shown) + " all day everywhere on Earth" + reached;
    return text + "it nowhere on Earth" + reached + ' ' + changeOnDate(sky);
}

// On another sign's reading: on what it rests, and the date's own reading.
std::string otherSignNote(const DateSky &sky, SignIndex shown, SignIndex dateSign,
                          const SunTrack &sun)
{
    const std::string ofDate = dateSignRule(sky) == DateSignRule::Table
        ? "the traditional dates give " + signNameText(dateSign) + '.'
        : "this date's reading is " + signNameText(dateSign) + '.';
    if (sky.change && sky.includes(shown)) {
        const UtMinute when = toUtMinute(sky.change->moment);
        const bool withDate = whenChangeFell(sky, when) != ChangeFell::OnTheDate;
        return "This is the reading for " + signNameText(shown)
            + ", where the Sun stood on this date "
            + (shown == sky.change->from ? "until " : "from ") + timeOf(when, withDate) + "; "
            + ofDate;
    }
    const SignIndex table = traditionalSignOf(sky);
    if (shown == table) {
        return "This is the reading for " + signNameText(table)
            + ", which the traditional dates give " + tableSpan(sky) + "; the Sun "
            + whenSunHadTableSign(sky, table, sun) + ", so " + ofDate;
    }
    return "The Sun was not in " + signNameText(shown) + " on this date; " + ofDate;
}

} // namespace

// The note's first "UT" says what it is, once: "02:00 UT (Greenwich time)".
std::string withUtExplained(std::string text)
{
    for (std::size_t at = text.find(" UT"); at != std::string::npos;
         at = text.find(" UT", at + 1)) {
        const std::size_t end = at + 3;
        if (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end]))) {
            text.insert(end, " (Greenwich time)");
            break;
        }
    }
    return text;
}

std::string readSignCaption(SignIndex sign)
{
    return "Read " + signNameText(sign);
}

std::optional<SkyNote> skyNoteFor(const DateSky &sky, SignIndex shownSign)
{
    return skyNoteFor(sky, shownSign, realSun());
}

std::optional<SkyNote> skyNoteFor(const DateSky &sky, SignIndex shownSign, const SunTrack &sun)
{
    if (!isRow(shownSign) || !isRow(sky.sign) || !isRow(traditionalSignOf(sky)))
        return std::nullopt;
    const SignIndex dateSign = sunSignOfDate(sky);
    if (shownSign != dateSign)
        return SkyNote{withUtExplained(otherSignNote(sky, shownSign, dateSign, sun)), dateSign};
    if (dateSignRule(sky) == DateSignRule::Overruled)
        return SkyNote{withUtExplained(dateSignNote(sky, dateSign, sun)), traditionalSignOf(sky)};
    if (!sky.change)
        return std::nullopt;
    return SkyNote{withUtExplained(dateSignNote(sky, dateSign, sun)),
                   dateSign == sky.change->from ? sky.change->to : sky.change->from};
}

} // namespace modRomanAstrology
