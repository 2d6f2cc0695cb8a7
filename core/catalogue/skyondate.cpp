#include "catalogue/skyondate.h"

#include "catalogue/observeddeltat.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace modRomanAstrology {

namespace {

constexpr double SignWidth = 30.0; // degrees
constexpr double MinutesPerDay = 1440.0;
constexpr double Mjd0 = 2400000.5; // Julian date of the start of the modified Julian date
constexpr double J2000 = ERFA_DJ00;

// Degrees, brought into [0, 360).
double normalised(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

SignIndex signAt(double longitude)
{
    return SignIndex{int(normalised(longitude) / SignWidth) % SignCount};
}

// Terrestrial Time as a Julian date, split in two for ERFA's precision.
struct Tt
{
    double part1;
    double part2;
};

Tt terrestrialTime(double julianDateUt)
{
    // The polynomials take the decimal year at mid-month; a year running on
    // smoothly gives the same values without a step at each month's end.
    const double year = 2000.0 + (julianDateUt - J2000) / ERFA_DJY;
    return {J2000, julianDateUt - J2000 + deltaT(year) / ERFA_DAYSEC};
}

// ERFA's C interface takes its vectors by plain pointer, so the direction is a copy.
double longitudeOnEclipticOfDate(const Tt &tt, std::array<double, 3> direction)
{
    double toEcliptic[3][3];
    eraEcm06(tt.part1, tt.part2, toEcliptic);
    double ecliptic[3];
    eraRxp(toEcliptic, direction.data(), ecliptic);
    return std::atan2(ecliptic[1], ecliptic[0]) * ERFA_DR2D;
}

// The moment the exact Sun reaches boundary, by the secant method from moment, where the
// quick look puts it. The first step goes by the quick look's pace, rate (degrees a day);
// from the second on, the pace of the exact Sun between the last two looks is good to a few
// parts in a million over so short a time, so a step of seconds leaves an error far below one.
double sunReaches(const SunTrack &sun, double boundary, double moment, double rate)
{
    double previousMoment = 0;
    double previousAhead = 0;
    for (int look = 0; look < 8; ++look) {
        const double ahead = std::remainder(sun.exact(moment) - boundary, 360.0);
        if (look > 0 && moment != previousMoment && ahead != previousAhead)
            rate = (ahead - previousAhead) / (moment - previousMoment);
        previousMoment = moment;
        previousAhead = ahead;
        const double step = ahead / rate;
        moment -= step;
        if (std::abs(step) < (look == 0 ? 1e-6 : 2.0 / ERFA_DAYSEC))
            break;
    }
    return moment;
}

// Espenak and Meeus's polynomials alone.
double polynomialDeltaT(double y)
{
    // Espenak and Meeus, "Polynomial Expressions for Delta T", NASA eclipse web site
    // (eclipse.gsfc.nasa.gov/SEcat5/deltatpoly.html), for the Five Millennium Canon of
    // Solar Eclipses. Only the pieces that the dates of 1900 to 2050 reach.
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t
            - 0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t
            - 0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t
            + 0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

} // namespace

double deltaT(double y)
{
    // Where the Earth's turning was measured, the measurement: between two New Years, on the
    // straight line joining them.
    const double last = ObservedDeltaTFirstYear + double(ObservedDeltaT.size() - 1);
    if (y >= ObservedDeltaTFirstYear && y < last) {
        const double at = y - ObservedDeltaTFirstYear;
        const auto year = std::size_t(at);
        return ObservedDeltaT[year]
            + (at - double(year)) * (ObservedDeltaT[year + 1] - ObservedDeltaT[year]);
    }
    if (y >= last && y < ObservedDeltaTLastYear) {
        return ObservedDeltaT.back()
            + (y - last) / (ObservedDeltaTLastYear - last)
            * (ObservedDeltaTLast - ObservedDeltaT.back());
    }
    // Before 1962 the polynomials are themselves fits to the measurements (within a few
    // tenths of a second). After the series they run ahead of the Earth (3.4 s by its end), so
    // they are taken from where the series ends, the difference fading out by 2050, where
    // their last stretch ends.
    if (y < ObservedDeltaTFirstYear)
        return polynomialDeltaT(y);
    const double ahead = polynomialDeltaT(ObservedDeltaTLastYear) - ObservedDeltaTLast;
    const double fading = std::clamp((2050.0 - y) / (2050.0 - ObservedDeltaTLastYear), 0.0, 1.0);
    return polynomialDeltaT(y) - ahead * fading;
}

double sunLongitude(double julianDateUt)
{
    const Tt tt = terrestrialTime(julianDateUt);
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(tt.part1, tt.part2, heliocentric, barycentric);

    // The Sun seen from the Earth, where it was when its light set out (about
    // 8.3 minutes before): its own small motion about the barycentre counts.
    const double lightTime = eraPm(heliocentric[0]) * ERFA_AULT / ERFA_DAYSEC; // days
    double toSun[3];
    for (int i = 0; i < 3; ++i)
        toSun[i] = -heliocentric[0][i] - lightTime * (barycentric[1][i] - heliocentric[1][i]);
    double distance = 0;
    double natural[3];
    eraPn(toSun, &distance, natural);

    // Annual aberration, from the Earth's velocity about the barycentre in units of c.
    double velocity[3];
    for (int i = 0; i < 3; ++i)
        velocity[i] = barycentric[1][i] * ERFA_AULT / ERFA_DAYSEC;
    const double lorentz = std::sqrt(1.0 - eraPdp(velocity, velocity));
    std::array<double, 3> apparent;
    eraAb(natural, velocity, distance, lorentz, apparent.data());

    // On the mean ecliptic and equinox of date; nutation moves the equinox
    // along the ecliptic by the nutation in longitude.
    double nutationInLongitude = 0;
    double nutationInObliquity = 0;
    eraNut00b(tt.part1, tt.part2, &nutationInLongitude, &nutationInObliquity);
    return normalised(longitudeOnEclipticOfDate(tt, apparent) + nutationInLongitude * ERFA_DR2D);
}

double quickSunLongitude(double julianDateUt)
{
    const Tt tt = terrestrialTime(julianDateUt);
    double barycentreOfEarthAndMoon[2][3];
    eraPlan94(tt.part1, tt.part2, 3, barycentreOfEarthAndMoon);
    const std::array<double, 3> toSun{-barycentreOfEarthAndMoon[0][0],
                                      -barycentreOfEarthAndMoon[0][1],
                                      -barycentreOfEarthAndMoon[0][2]};
    constexpr double aberration = 20.4898 / 3600.0; // degrees, the Sun seen behind its place
    return normalised(longitudeOnEclipticOfDate(tt, toSun) - aberration);
}

const SunTrack &realSun()
{
    static const SunTrack sun{quickSunLongitude, sunLongitude, QuickLongitudeError};
    return sun;
}

double julianDateAtMidnight(int year, int month, int day)
{
    double start = 0;
    double mjd = 0;
    eraCal2jd(year, month, day, &start, &mjd);
    return start + mjd;
}

DateWindow windowOfDate(int year, int month, int day)
{
    const double midnight = julianDateAtMidnight(year, month, day);
    return {midnight - 14.0 / 24.0, midnight + 1.0 + 12.0 / 24.0};
}

UtMinute toUtMinute(double julianDateUt)
{
    const double minutes = std::round((julianDateUt - Mjd0) * MinutesPerDay);
    const double mjdDay = std::floor(minutes / MinutesPerDay);
    const int minuteOfDay = int(minutes - mjdDay * MinutesPerDay);
    UtMinute moment;
    double fraction = 0;
    eraJd2cal(Mjd0, mjdDay, &moment.year, &moment.month, &moment.day, &fraction);
    moment.hour = minuteOfDay / 60;
    moment.minute = minuteOfDay % 60;
    return moment;
}

DateSky skyOnDate(int year, int month, int day)
{
    return skyOnDate(year, month, day, realSun());
}

DateSky skyOnDate(int year, int month, int day, const SunTrack &sun)
{
    DateSky sky{year, month, day, SignIndex{}, std::nullopt};
    const DateWindow window = windowOfDate(year, month, day);

    // Two quick looks, at the window's edges. The Sun only moves forward, so
    // when both lie well inside one sign the whole window does too.
    const double first = sun.quick(window.start);
    const double last = first + normalised(sun.quick(window.end) - first);
    const double margin = sun.quickError;
    const double boundary = SignWidth * std::ceil((first - margin) / SignWidth);
    if (boundary > last + margin) {
        sky.sign = signAt(boundary - SignWidth / 2);
        return sky;
    }

    // Near a sign's edge: the moment the exact Sun reaches it, from where the
    // quick look puts it.
    const double rate = (last - first) / (window.end - window.start); // degrees a day
    const double moment = sunReaches(sun, boundary, window.start + (boundary - first) / rate, rate);
    const SignIndex before = signAt(boundary - SignWidth / 2);
    const SignIndex after = signAt(boundary + SignWidth / 2);
    if (moment <= window.start) {
        sky.sign = after;
    } else if (moment >= window.end) {
        sky.sign = before;
    } else {
        sky.sign = before;
        sky.change = SignChange{moment, before, after};
    }
    return sky;
}

double momentSunEnters(SignIndex sign, double near)
{
    return momentSunEnters(sign, near, realSun());
}

double momentSunEnters(SignIndex sign, double near, const SunTrack &sun)
{
    // The Sun's mean pace, near enough for the first guess; the secant search does the rest.
    constexpr double meanRate = 360.0 / 365.2422; // degrees a day
    const double edge = SignWidth * rowOf(sign);
    const double behind = std::remainder(edge - sun.quick(near), 360.0);
    return sunReaches(sun, edge, near + behind / meanRate, meanRate);
}

} // namespace modRomanAstrology
