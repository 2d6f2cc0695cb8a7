#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace modRomanAstrology {

// A day as the stone calendars number it: the month (January = 1) and the day of the month in
// a February of 28 days. The calendars leave the leap year's added day out.
struct CalendarDay
{
    int month = 0;
    int day = 0;

    friend constexpr bool operator==(const CalendarDay &, const CalendarDay &) = default;
};

// A public festival or the games of the Roman calendar, on one day or on several days in a row.
struct Festival
{
    std::string_view
        name; // in Latin, as the calendars (or, where they are silent, the authors) give it
    CalendarDay first;
    CalendarDay last;        // the same as first for a feast of one day
    std::string_view what;   // one line: what it was and for whom
    std::string_view source; // where its date is recorded

    friend constexpr bool operator==(const Festival &, const Festival &) = default;
};

inline constexpr std::size_t FestivalCount = 61;

// The festivals of the calendar of the late Republic, in calendar order (see festivals.cpp).
extern const std::array<Festival, FestivalCount> Festivals;

// What the calendar kept on a day: the festival of that day and, when the day falls within
// games or a festival of several days, those as well.
struct FestivalDay
{
    Festival feast;                 // the festival of the fewest days that covers the day
    std::optional<Festival> during; // the longer one around it, if any

    friend bool operator==(const FestivalDay &, const FestivalDay &) = default;
};

// The festival kept on a day of the year (January = 1), or nothing. The year matters only
// after the leap year's added day in February (see romanDateOf): from 26 February on, such a
// February keeps each festival one day later, and the added day keeps none of its own.
std::optional<FestivalDay> festivalOn(int year, int month, int day);

} // namespace modRomanAstrology
