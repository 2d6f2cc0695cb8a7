#pragma once

#include "catalogue/indices.h"
#include "catalogue/skyondate.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace modRomanAstrology {

// The month names the input page lists and the table of sign dates reads, in calendar order.
inline constexpr std::array<std::string_view, 12> MonthName{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// ResolveSunSign: the sign the traditional table of sign dates gives a birth
// month ("January" ... "December", exact) and day. Aquarius begins on 20
// January, Pisces on 19 February and every other sign on the 21st of its
// month, whatever the year. The day is not checked against the month; an
// unknown month gives "".
std::string_view resolveSunSign(std::string_view month, std::int16_t day);

// The table's first day of the sign it gives a month's later days (20 for
// January, 19 for February, 21 for the rest); 0 for a month out of 1 to 12.
int tableBoundary(int month);

// The table's sign for the date of a sky.
SignIndex traditionalSignOf(const DateSky &sky);

// The moment whose sign a date gets when the table's sign held nowhere on it:
// the middle of the date's window (windowOfDate), 11:00 UT. Of the two signs
// of a window that holds a change, the sign of that moment held for the
// greater part of the date across the world's time zones.
double middleOfDate(int year, int month, int day);

// How a date's sign was decided.
enum class DateSignRule {
    Table,     // the table's sign, in which the Sun stood at some moment of the date somewhere
    Overruled, // the Sun stood in the table's sign nowhere on Earth that date: its sign at 11:00 UT
};

DateSignRule dateSignRule(const DateSky &sky);

// The sun sign of a date of birth whose hour and place are not known: the
// table's sign wherever the Sun stood in it at some moment of that date
// somewhere on Earth, and the sign the Sun stood in at middleOfDate where it
// did not.
SignIndex sunSignOfDate(const DateSky &sky);

} // namespace modRomanAstrology
