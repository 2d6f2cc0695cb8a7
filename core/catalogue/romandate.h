#pragma once

#include <string>
#include <string_view>

namespace modRomanAstrology {

// Gregorian: every fourth year, but not 1900 or 2100; 2000 is one. The birth-date check and
// the Roman date both count February by it.
constexpr bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A day of the month written as the Romans wrote it, in the abbreviated Latin of the stone
// calendars ("a.d. XI Kal. Mai.") and in plain English ("the 11th day before the Kalends of
// May, counting both ends").
struct RomanDateText
{
    std::string latin;
    std::string english;

    friend bool operator==(const RomanDateText &, const RomanDateText &) = default;
};

// The Roman date of a day of the year (January = 1). The day of the month is named as it
// stands, counted back from the next Kalends, Nones or Ides of the Julian months; the year
// matters only for February of a leap year, which doubles the sixth day before the Kalends of
// March. A day that does not exist (31 April, 29 February 1999) gives two empty texts.
RomanDateText romanDateOf(int year, int month, int day);

// How to read the count, said at more length beside every date than the date's own line can:
// a reader counting the days between would come out one short, and the leap day needs its
// reading named.
inline constexpr std::string_view RomanDateNote
    = "The Romans counted both ends: the 19th day before the Kalends of February is 14 January, "
      "counting 14 January and the Kalends themselves. In a leap year the 6th day before the "
      "Kalends of March came twice; following the jurist Celsus, the later of the two, "
      "25 February, is the added day.";

} // namespace modRomanAstrology
