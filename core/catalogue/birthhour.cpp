#include "catalogue/birthhour.h"

#include "catalogue/skynote.h"

#include "catalogue/signcatalogue.h"
#include "catalogue/sunsign.h"
#include "places/zonefiles.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace modRomanAstrology {

namespace {

constexpr qint64 SecondsPerDay = 86400;
// Julian day number of 1 January 1970, the day Qt's seconds count from.
constexpr qint64 EpochDayNumber = 2440588;

// A local date and time as seconds on a clock that never changes: the local
// time read as if it were UTC, which is what "local - offset = UT" works on.
qint64 clockSeconds(const QDate &date, const QTime &time)
{
    return (date.toJulianDay() - EpochDayNumber) * SecondsPerDay
        + time.msecsSinceStartOfDay() / 1000;
}

double julianDateOf(qint64 utSeconds)
{
    return julianDateAtMidnight(1970, 1, 1) + double(utSeconds) / double(SecondsPerDay);
}

QDateTime utcAt(qint64 utSeconds)
{
    return QDateTime::fromSecsSinceEpoch(utSeconds, Qt::UTC);
}

int offsetAt(const QTimeZone &zone, qint64 utSeconds)
{
    return zone.offsetFromUtc(utcAt(utSeconds));
}

std::string dateText(const QDate &date)
{
    return std::to_string(date.day()) + ' ' + std::string(MonthName[std::size_t(date.month() - 1)])
        + ' ' + std::to_string(date.year());
}

// "01:00", or "23:50:39" where a change of clocks fell on an odd second (as
// local mean times did).
std::string clockText(qint64 clock)
{
    const qint64 second = ((clock % SecondsPerDay) + SecondsPerDay) % SecondsPerDay;
    char text[12];
    if (second % 60 == 0)
        std::snprintf(text, sizeof text, "%02d:%02d", int(second / 3600), int(second / 60 % 60));
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(second / 3600),
                      int(second / 60 % 60), int(second % 60));
    return text;
}

QDate clockDate(qint64 clock)
{
    const qint64 day = clock >= 0 ? clock / SecondsPerDay
                                  : -((-clock + SecondsPerDay - 1) / SecondsPerDay);
    return QDate::fromJulianDay(day + EpochDayNumber);
}

// The place as the user chose it, with its zone where the place does not say it: "Dallas,
// Texas, United States (America/Chicago)", "Europe/Paris", "UTC-05:00".
std::string placeText(const BirthHour &hour)
{
    const QString zone = zoneLabel(hour.zone);
    if (hour.place.isEmpty() || hour.place.compare(zone, Qt::CaseInsensitive) == 0
        || hour.place.compare(QLatin1StringView(hour.zone.id()), Qt::CaseInsensitive) == 0)
        return zone.toStdString();
    return (hour.place + u" ("_s + zone + u')').toStdString();
}

// A change of the zone's offset: the moment, and the offsets before and after.
struct ClockChange
{
    qint64 utSeconds = 0;
    int before = 0;
    int after = 0;
};

// Every change of offset within two days either side of a local clock time:
// far more than any zone's offset (under fifteen hours) can move it.
std::vector<ClockChange> changesAround(const QTimeZone &zone, qint64 clock, int *offsetBefore)
{
    const qint64 from = clock - 2 * SecondsPerDay;
    const qint64 to = clock + 2 * SecondsPerDay;
    int previous = offsetAt(zone, from);
    *offsetBefore = previous;
    std::vector<ClockChange> changes;
    if (!zone.hasTransitions())
        return changes;
    for (const QTimeZone::OffsetData &data : zone.transitions(utcAt(from), utcAt(to))) {
        const int after = data.offsetFromUtc;
        if (after != previous)
            changes.push_back({data.atUtc.toSecsSinceEpoch(), previous, after});
        previous = after;
    }
    return changes;
}

// "that night" for a change of clocks between 18:00 and 06:00, as nearly all are.
bool atNight(qint64 clock)
{
    const qint64 hour = ((clock % SecondsPerDay) + SecondsPerDay) % SecondsPerDay / 3600;
    return hour >= 18 || hour < 6;
}

// "In Europe/London the clocks skipped from 01:00 to 02:00 on the night of 26 March 2000,
// so 01:30 did not exist on them: please give the time again."
std::string refusalFor(const BirthHour &hour, const ClockChange &change, const QDate &date,
                       const QTime &time)
{
    const qint64 wentFrom = change.utSeconds + change.before;
    const qint64 wentTo = change.utSeconds + change.after;
    const QDate fromDate = clockDate(wentFrom);
    const QDate toDate = clockDate(wentTo);
    std::string when;
    if (fromDate == toDate) {
        when = "from " + clockText(wentFrom) + " to " + clockText(wentTo)
            + (atNight(wentFrom) ? " on the night of " : " on ") + dateText(fromDate);
    } else {
        when = "from " + clockText(wentFrom) + " on " + dateText(fromDate) + " to "
            + clockText(wentTo) + " on " + dateText(toDate);
    }
    std::string born = clockText(clockSeconds(date, time));
    if (fromDate != toDate)
        born += " on " + dateText(date);
    return "In " + placeText(hour) + " the clocks skipped " + when + ", so " + born
        + " did not exist on them: please give the time again.";
}

} // namespace

BirthInstants instantsOfBirth(int year, int month, int day, const BirthHour &hour)
{
    const QDate date(year, month, day);
    const QTime time(hour.time.hour(), hour.time.minute());
    const qint64 clock = clockSeconds(date, time);

    // Each offset in force near that time gives one candidate moment; it is a
    // real moment when the zone had that offset then. QDateTime(date, time,
    // zone) would instead move a skipped time and pick one of a repeated pair.
    int firstOffset = 0;
    const std::vector<ClockChange> changes = changesAround(hour.zone, clock, &firstOffset);
    std::set<int> offsets{firstOffset};
    for (const ClockChange &change : changes)
        offsets.insert(change.after);
    std::set<qint64> moments;
    for (const int offset : offsets) {
        const qint64 ut = clock - offset;
        if (offsetAt(hour.zone, ut) == offset)
            moments.insert(ut);
    }

    BirthInstants instants;
    for (const qint64 ut : moments)
        instants.momentsUt.push_back(julianDateOf(ut));
    if (!instants.momentsUt.empty())
        return instants;
    for (const ClockChange &change : changes) {
        if (change.after > change.before && clock >= change.utSeconds + change.before
            && clock < change.utSeconds + change.after) {
            instants.refusal = refusalFor(hour, change, date, time);
            return instants;
        }
    }
    // Not reached with the database's zones; said plainly all the same.
    instants.refusal = clockText(clock) + " on " + dateText(date) + " did not exist on the "
        + "clocks of " + placeText(hour) + ": please give the time again.";
    return instants;
}

namespace {

SignIndex signAt(const SunTrack &sun, double julianDateUt)
{
    const int sign = int(std::floor(sun.exact(julianDateUt) / 30.0));
    return SignIndex{std::clamp(sign, 0, 11)};
}

// "02:00 UT", with the UT date when it differs from the local date of birth.
std::string utText(double julianDateUt, const DateSky &sky)
{
    const UtMinute when = toUtMinute(julianDateUt);
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", when.hour, when.minute);
    std::string text = std::string(time) + " UT";
    if (when.year != sky.year || when.month != sky.month || when.day != sky.day)
        text += " on " + dateText(QDate(when.year, when.month, when.day));
    return text;
}

// Minutes as the note counts them: between the two moments as it tells them,
// each rounded to its minute, so that the words and the times shown agree.
long minutesBetween(double from, double to)
{
    return std::lround(to * 1440.0) - std::lround(from * 1440.0);
}

// "22 minutes", "1 hour and 5 minutes", "24 hours and 22 minutes".
std::string durationText(long minutes)
{
    minutes = std::abs(minutes);
    const long hours = minutes / 60;
    const long rest = minutes % 60;
    auto count = [](long n, const char *one) {
        return std::to_string(n) + ' ' + one + (n == 1 ? "" : "s");
    };
    if (hours == 0)
        return count(rest, "minute");
    if (rest == 0)
        return count(hours, "hour");
    return count(hours, "hour") + " and " + count(rest, "minute");
}

// Within two minutes of the change, as the note tells the times: the hour of
// birth is rarely known better than that.
bool tooCloseToCall(double moment, const SignChange &change)
{
    return std::abs(minutesBetween(moment, change.moment)) * 60 <= TooCloseToCallSeconds;
}

// Where the exact Sun crossed from one sign into the next between two moments a few minutes
// apart, halving the time until it is known to a tenth of a second.
SignChange crossingBetween(const SunTrack &sun, double before, double after)
{
    const SignIndex from = signAt(sun, before);
    const SignIndex to = signAt(sun, after);
    while ((after - before) * SecondsPerDay > 0.1) {
        const double middle = (before + after) / 2;
        (signAt(sun, middle) == from ? before : after) = middle;
    }
    return {(before + after) / 2, from, to};
}

// The change of sign the moment is too close to call against: the date's, or one just
// outside the date's window, which a birth near the window's edge can be close to too.
std::optional<SignChange> closeChange(const DateSky &sky, const SunTrack &sun, double moment)
{
    if (sky.change && tooCloseToCall(moment, *sky.change))
        return sky.change;
    // Wide enough for the margin and the minute each time is rounded to.
    const double reach = (TooCloseToCallSeconds + 60) / double(SecondsPerDay);
    if (signAt(sun, moment - reach) == signAt(sun, moment + reach))
        return std::nullopt;
    const SignChange change = crossingBetween(sun, moment - reach, moment + reach);
    if (!tooCloseToCall(moment, change))
        return std::nullopt;
    return change;
}

// Where the Sun stood at one moment, and how long before or after it changed sign.
std::string sunAt(const DateSky &sky, double moment, SignIndex sign)
{
    if (!sky.change)
        return "the Sun stood in " + signNameText(sign) + '.';
    const SignChange &change = *sky.change;
    const long minutes = minutesBetween(moment, change.moment);
    if (minutes > 0) {
        return "the Sun stood in " + signNameText(sign) + ", and entered " + signNameText(change.to)
            + ' ' + durationText(minutes) + " later.";
    }
    return "the Sun stood in " + signNameText(sign) + ", which it had entered from "
        + signNameText(change.from) + ' ' + durationText(minutes) + " earlier.";
}

// Both readings, the one on show and the other a link away.
std::string bothReadings(SignIndex shown, SignIndex other)
{
    return " This is the reading for " + signNameText(shown) + "; " + signNameText(other)
        + "'s is one link away.";
}

const char *const TooClose = ": too close to call, as few hours of birth are known to the minute.";

// "02:20 UT, 2 minutes before the Sun entered Leo at 02:22 UT: too close to call ..."
std::string tooCloseText(const DateSky &sky, double moment, const SignChange &change)
{
    const long minutes = minutesBetween(moment, change.moment);
    const std::string entered = "the Sun entered " + signNameText(change.to);
    if (minutes == 0)
        return utText(moment, sky) + ", the minute " + entered + TooClose;
    return utText(moment, sky) + ", " + durationText(minutes)
        + (minutes > 0 ? " before " : " after ") + entered + " at " + utText(change.moment, sky)
        + TooClose;
}

std::string bornText(const DateSky &sky, const BirthHour &hour)
{
    return "Born at " + clockText(hour.time.hour() * 3600 + hour.time.minute() * 60) + " in "
        + placeText(hour) + " on " + dateText(QDate(sky.year, sky.month, sky.day));
}

// One moment of birth: where the Sun stood, and whether that is too close to its change of sign.
struct SunMoment
{
    double ut;
    SignIndex sign;
    std::optional<SignChange> tooClose; // the change it is too close to
};

SunMoment sunMoment(const DateSky &sky, const SunTrack &sun, double ut)
{
    return {ut, signAt(sun, ut), closeChange(sky, sun, ut)};
}

// The clocks were set back: the hour came twice, and both moments count.
std::string twiceHourText(const DateSky &sky, const SunMoment &first, const SunMoment &last)
{
    std::string text = ", an hour that came twice there, at " + utText(first.ut, sky)
        + " and again at " + utText(last.ut, sky) + ": ";
    if (first.tooClose || last.tooClose) {
        const SunMoment &close = first.tooClose ? first : last;
        text += std::string(first.tooClose ? "the first time was " : "the second time was ")
            + tooCloseText(sky, close.ut, *close.tooClose);
    } else if (last.sign != first.sign) {
        text += "the Sun stood in " + signNameText(first.sign) + " the first time and in "
            + signNameText(last.sign) + " the second.";
    } else {
        text += "the Sun stood in " + signNameText(first.sign) + " both times.";
    }
    return text;
}

} // namespace

BirthSky skyAtBirth(const DateSky &sky, const BirthHour &hour, const BirthInstants &instants)
{
    return skyAtBirth(sky, hour, instants, realSun());
}

BirthSky skyAtBirth(const DateSky &sky, const BirthHour &hour, const BirthInstants &instants,
                    const SunTrack &sun)
{
    BirthSky result;
    if (instants.momentsUt.empty())
        return result;
    const SunMoment first = sunMoment(sky, sun, instants.momentsUt.front());
    const SunMoment last = sunMoment(sky, sun, instants.momentsUt.back());
    result.sign = first.sign;
    if (first.tooClose || last.tooClose) {
        const SignChange &change = first.tooClose ? *first.tooClose : *last.tooClose;
        result.otherSign = change.from == result.sign ? change.to : change.from;
    } else if (last.sign != result.sign)
        result.otherSign = last.sign;

    std::string text = bornText(sky, hour);
    if (instants.momentsUt.size() == 1) {
        text += ", "
            + (first.tooClose ? tooCloseText(sky, first.ut, *first.tooClose)
                              : utText(first.ut, sky) + ": " + sunAt(sky, first.ut, first.sign));
    } else {
        text += twiceHourText(sky, first, last);
    }
    if (result.otherSign)
        text += bothReadings(result.sign, *result.otherSign);
    result.note = withUtExplained(std::move(text));
    return result;
}

} // namespace modRomanAstrology
