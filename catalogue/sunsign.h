#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace modRomanAstrology {

// The month names the input page lists and the sun-sign rule reads, in calendar order.
inline constexpr std::array<std::string_view, 12> MonthName{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// The sun sign of a birth month ("January" ... "December", exact) and day.
// The day is not checked against the month; an unknown month gives "".
std::string_view ResolveSunSign(std::string_view month, std::int16_t day);

} // namespace modRomanAstrology
