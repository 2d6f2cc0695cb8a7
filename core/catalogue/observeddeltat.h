#pragma once

#include <array>

namespace modRomanAstrology {

// TT - UT1 as observed, in seconds, at 0h UTC on 1 January of each year from 1962 to 2022
// (ObservedDeltaT[0] is 1962), and on 29 November 2022, the last day of the series used.
// Worked out from the International Earth Rotation and Reference Systems Service's daily
// series "EOP (IERS) 14 C04" (file eopc04_IAU2000.62-now, Paris Observatory, as Debian 12's
// python3-astropy 5.2.1 ships it) as TT - UT1 = 32.184 s + (TAI - UTC) - (UT1 - UTC), with
// TAI - UTC from ERFA's eraDat (which holds the drifting UTC of 1962-1971 as well). The values
// agree to 0.001 s with the U.S. Naval Observatory's monthly table deltat.data from 1973 on.
inline constexpr double ObservedDeltaTFirstYear = 1962.0;
// clang-format off
inline constexpr std::array<double, 61> ObservedDeltaT{
    33.9972, 34.4735, 35.0307, 35.7424, 36.5444, 37.4320, 38.2952, 39.2049, 40.1806, 41.1695, // 1962
    42.2295, 43.3734, 44.4847, 45.4761, 46.4582, 47.5200, 48.5347, 49.5856, 50.5390, 51.3804, // 1972
    52.1665, 52.9566, 53.7883, 54.3426, 54.8706, 55.3223, 55.8195, 56.3001, 56.8553, 57.5652, // 1982
    58.3092, 59.1219, 59.9845, 60.7853, 61.6287, 62.2951, 62.9659, 63.4675, 63.8286, 64.0908, // 1992
    64.2999, 64.4734, 64.5737, 64.6877, 64.8451, 65.1464, 65.4573, 65.7769, 66.0700, 66.3246, // 2002
    66.6030, 66.9069, 67.2810, 67.6440, 68.1025, 68.5927, 68.9676, 69.2201, 69.3611, 69.3594, // 2012
    69.2945,                                                                                   // 2022
};
// clang-format on
// The series' last day, 29 November 2022, as a decimal year, and its value.
inline constexpr double ObservedDeltaTLastYear = 2022.0 + 332.0 / 365.0;
inline constexpr double ObservedDeltaTLast = 69.2032;

} // namespace modRomanAstrology
