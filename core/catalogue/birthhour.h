#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/skyondate.h"

#include <QByteArray>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>
#include <string>
#include <vector>

// The hour and place of birth, when the user gives them: the local time made
// UT by the rules of the zone at the time (from the system's time zone
// database, through QTimeZone), and the sign of that moment.
namespace modRomanAstrology {

// An hour and place of birth as the user gives them. Never stored anywhere.
struct BirthHour
{
    QTime time;     // hours and minutes, local
    QTimeZone zone; // an IANA zone from the system's tzdata, or a fixed offset (UTC+05:30)
    QString place;  // the place as the user chose it, "Dallas, Texas, United States"; empty:
                    // the zone names it
    friend bool operator==(const BirthHour &, const BirthHour &) = default;
};

// The local time of birth made UT with the zone's rules of the time (summer
// time, changes of offset, local mean time before standard time, zones that
// moved across the date line).
struct BirthInstants
{
    std::vector<double> momentsUt; // Julian dates of UT; none when the time never happened there,
                                   // two when it happened twice (clocks set back), earlier first
    std::string refusal;           // only when momentsUt is empty: one sentence naming the change
                                   // of clocks, e.g. "In Europe/London the clocks skipped from
                                   // 01:00 to 02:00 on the night of 26 March 2000, so 01:30 did
                                   // not exist on them: please give the time again."
};
BirthInstants instantsOfBirth(int year, int month, int day, const BirthHour &hour);

// What the hour and place settle: the sign to show, the sentence the sun-sign
// page's note shows, and, when the answer is within two minutes of the change
// (too close to call) or the repeated hour falls in two signs, the other sign,
// kept one link away.
struct BirthSky
{
    SignIndex sign{};
    std::string note;
    std::optional<SignIndex> otherSign;
    friend bool operator==(const BirthSky &, const BirthSky &) = default;
};
// instants must hold at least one moment (the dialog refuses a time that never happened).
BirthSky skyAtBirth(const DateSky &sky, const BirthHour &hour, const BirthInstants &instants);
// The same with a Sun of the caller's (a test's): the sign is read from sun.exact.
BirthSky skyAtBirth(const DateSky &sky, const BirthHour &hour, const BirthInstants &instants,
                    const SunTrack &sun);

// The hour of birth is good to about a minute at best: a birth this close to
// the Sun's change of sign is too close to call.
inline constexpr double TooCloseToCallSeconds = 120;

} // namespace modRomanAstrology
