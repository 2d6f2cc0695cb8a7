#include "catalogue/romandate.h"

#include "catalogue/sunsign.h"

#include <array>
#include <string_view>

namespace modRomanAstrology {

namespace {

// The months as the calendars abbreviate them after Kal., Non. and Id. (the adjective agrees
// with Kalendae, Nonae, Idus: Kalendae Maiae, Idus Martiae).
constexpr std::array<std::string_view, 12> LatinMonth{
    "Ian.", "Feb.", "Mart.", "Apr.", "Mai.", "Iun.",
    "Iul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec.",
};

// Inclusive counts run from 3 (two days before is "pridie") to 19 (14 January, "a.d. XIX Kal.
// Feb.", in a month of 31 days whose Ides fall on the 13th). In figures, so that the English
// and "counting both ends" share the one line of the date below the sun-sign page.
constexpr std::array<std::string_view, 20> Ordinal{
    "",     "",     "",     "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",  "9th",
    "10th", "11th", "12th", "13th", "14th", "15th", "16th", "17th", "18th", "19th",
};

enum class Marker { Kalends, Nones, Ides };

constexpr std::string_view latinMarker(Marker marker)
{
    switch (marker) {
    case Marker::Kalends: return "Kal.";
    case Marker::Nones: return "Non.";
    case Marker::Ides: return "Id.";
    }
    return {};
}

constexpr std::string_view englishMarker(Marker marker)
{
    switch (marker) {
    case Marker::Kalends: return "Kalends";
    case Marker::Nones: return "Nones";
    case Marker::Ides: return "Ides";
    }
    return {};
}

int daysInMonth(int year, int month)
{
    constexpr std::array<int, 12> length{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    return length[std::size_t(month - 1)];
}

// Capital numerals with the subtractive IV and IX the calendars use (XIV, XIX).
std::string romanNumeral(int number)
{
    std::string numeral(std::size_t(number / 10), 'X');
    constexpr std::array<std::string_view, 10> ones{"",  "I",  "II",  "III",  "IV",
                                                    "V", "VI", "VII", "VIII", "IX"};
    numeral += ones[std::size_t(number % 10)];
    return numeral;
}

// The day named by its count back to a marker of a month: 1 is the marker itself, 2 the day
// before ("pridie"), 3 and on "ante diem" with the count, both ends included, which the English
// says: a reader counting the days between would come out one short.
RomanDateText named(int count, Marker marker, int month)
{
    const std::string_view latinMonth = LatinMonth[std::size_t(month - 1)];
    const std::string_view englishMonth = MonthName[std::size_t(month - 1)];
    const std::string markerAndMonth = std::string(latinMarker(marker)) + ' '
        + std::string(latinMonth);
    const std::string englishMarkerAndMonth = "the " + std::string(englishMarker(marker)) + " of "
        + std::string(englishMonth);
    if (count == 1)
        return {markerAndMonth, englishMarkerAndMonth};
    if (count == 2)
        return {"pridie " + markerAndMonth, "the day before " + englishMarkerAndMonth};
    return {"a.d. " + romanNumeral(count) + ' ' + markerAndMonth,
            "the " + std::string(Ordinal[std::size_t(count)]) + " day before "
                + englishMarkerAndMonth + ", counting both ends"};
}

} // namespace

RomanDateText romanDateOf(int year, int month, int day)
{
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return {};

    // The Nones fall on the 7th and the Ides on the 15th in March, May, July and October; in
    // every other month on the 5th and the 13th.
    const bool lateNones = month == 3 || month == 5 || month == 7 || month == 10;
    const int nones = lateNones ? 7 : 5;
    const int ides = nones + 8;

    if (day == 1)
        return named(1, Marker::Kalends, month);
    if (day <= nones)
        return named(nones - day + 1, Marker::Nones, month);
    if (day <= ides)
        return named(ides - day + 1, Marker::Ides, month);

    const int nextMonth = month % 12 + 1;
    if (month == 2 && isLeapYear(year)) {
        // The leap year doubles the sixth day before the Kalends of March. Of the two usual
        // readings of which day is the added one, this follows Celsus (Digest 50.16.98 pr.:
        // "posterior dies intercalatur, non prior"): 24 February stays a.d. VI Kal. Mart., the
        // 25th is the added day, a.d. bis VI Kal. Mart., and from the 26th (a.d. V) the count
        // runs on as in a common year, one day later. Up to the 24th nothing changes.
        constexpr int standingSixth = 24;
        if (day == standingSixth + 1) {
            RomanDateText added = named(6, Marker::Kalends, nextMonth);
            added.latin.insert(std::string_view("a.d. ").size(), "bis ");
            added.english += ", held twice in a leap year";
            return added;
        }
        if (day > standingSixth)
            return named(29 - day + 2, Marker::Kalends, nextMonth);
        return named(28 - day + 2, Marker::Kalends, nextMonth);
    }
    return named(daysInMonth(year, month) - day + 2, Marker::Kalends, nextMonth);
}

} // namespace modRomanAstrology
