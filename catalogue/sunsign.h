#pragma once

#include <cstdint>
#include <string_view>

namespace modRomanAstrology {

// The sun sign of a birth month ("January" ... "December", exact) and day.
// The day is not checked against the month; an unknown month gives "".
std::string_view ResolveSunSign(std::string_view month, std::int16_t day);

} // namespace modRomanAstrology
