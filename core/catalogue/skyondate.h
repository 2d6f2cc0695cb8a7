#pragma once

#include "catalogue/catalogue.h"

#include <functional>
#include <optional>

// Where the Sun stood on a date of birth: the sign or signs it was in while
// that date lasted somewhere on Earth, and the moment it changed sign.
//
// Moments are Julian dates of Universal Time. The UT meant is UT1, the time of
// the Earth's turning; civil time (UTC) keeps within a second of it, which is
// far below the minute the program tells moments to.
namespace modRomanAstrology {

// The time during which the date lasts somewhere on Earth: from 00:00 of the
// date at UTC+14, where it begins first, to 24:00 of the date at UTC-12, where
// it ends last; that is from 10:00 UT the day before to 12:00 UT the day
// after. The start belongs to the window, the end does not.
struct DateWindow
{
    double start = 0;
    double end = 0;
};

DateWindow windowOfDate(int year, int month, int day);

// The Sun crossing from one sign into the next.
struct SignChange
{
    double moment = 0; // Julian date, UT
    SignIndex from{};
    SignIndex to{};

    friend bool operator==(const SignChange &, const SignChange &) = default;
};

// What the sky did on one date of the Gregorian calendar. The Sun moves about
// two degrees in a window of fifty hours and the signs are thirty degrees
// wide, so it changes sign at most once.
struct DateSky
{
    int year = 0;
    int month = 0; // January = 1
    int day = 0;
    SignIndex sign{}; // where the Sun stood when the date began
    std::optional<SignChange> change;

    // True when the Sun stood in that sign at some moment of the window.
    bool includes(SignIndex s) const { return s == sign || (change && s == change->to); }

    friend bool operator==(const DateSky &, const DateSky &) = default;
};

// The Sun's apparent geocentric ecliptic longitude, referred to the true
// equinox and ecliptic of date, in degrees from 0 to 360 at a moment of UT.
// Worked out with ERFA: the Earth's position and velocity (eraEpv00), the
// light time, the annual aberration (eraAb), the ecliptic of date (eraEcm06,
// IAU 2006 precession) and nutation in longitude (eraNut00b).
double sunLongitude(double julianDateUt);

// The same, rough and about fifty times faster: from ERFA's orbit of the
// Earth-Moon barycentre (eraPlan94), without nutation, with the aberration
// taken as constant. Within QuickLongitudeError of sunLongitude from 1899 to
// 2051 (the largest difference found is about 31 arcseconds).
double quickSunLongitude(double julianDateUt);
inline constexpr double QuickLongitudeError = 90.0 / 3600.0; // degrees

// TT - UT in seconds at a decimal year: as observed from 1962 to the end of 2022
// (ObservedDeltaT, catalogue/observeddeltat.h, which names its source), and
// from the polynomials of Espenak and Meeus for the Five Millennium Canon of
// Solar Eclipses before and after, joined to the observations without a step.
double deltaT(double decimalYear);

// How the Sun moved, for finding sign changes: a quick longitude within
// quickError degrees of the exact one, consulted first, and the exact one,
// used only near a sign's edge.
struct SunTrack
{
    std::function<double(double)> quick;
    std::function<double(double)> exact;
    double quickError = 0;
};

// The real Sun, as the two functions above give it.
const SunTrack &realSun();

// The sign(s) the Sun stood in while the date lasted anywhere on Earth, and
// the moment of any change of sign in that time. Made for 1900 to 2050.
DateSky skyOnDate(int year, int month, int day);
DateSky skyOnDate(int year, int month, int day, const SunTrack &sun);

// The moment the Sun entered a sign, the nearest such moment to near (Julian
// dates of UT): for the few days around a date's window that the notes on the
// sky look beyond it.
double momentSunEnters(SignIndex sign, double near);
double momentSunEnters(SignIndex sign, double near, const SunTrack &sun);

// A moment of UT rounded to the nearest minute, as the calendar gives it.
struct UtMinute
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    friend auto operator<=>(const UtMinute &, const UtMinute &) = default;
};

UtMinute toUtMinute(double julianDateUt);

// Julian date of 00:00 UT on a date of the Gregorian calendar.
double julianDateAtMidnight(int year, int month, int day);

} // namespace modRomanAstrology
