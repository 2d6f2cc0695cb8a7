#pragma once

#include "catalogue/indices.h"
#include "catalogue/skyondate.h"

#include <array>
#include <string_view>

namespace modRomanAstrology {

// The month names the input page lists, in calendar order.
inline constexpr std::array<std::string_view, 12> MonthName{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// The moment whose sign a date of birth gets when its hour and place are not
// known: the middle of the date's window (windowOfDate), 11:00 UT. On a date
// whose window holds a change of sign, the sign of that moment is the one that
// held for the greater part of the date, in most of the world.
double middleOfDate(int year, int month, int day);

// ResolveSunSign: the sun sign of a date of birth, the sign the Sun stood in at
// middleOfDate, read from the sky of that date.
//
// No table of dates stands behind it as a fallback: the old one (every sign
// from the 21st of its month) put ten signs one to three days early, and every
// date the input page offers (1900 to 2050) is one the sky is worked out for,
// so a table could only ever give a wrong answer beside a right one.
SignIndex sunSignOfDate(const DateSky &sky);

} // namespace modRomanAstrology
