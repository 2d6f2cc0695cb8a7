#include "sunsign.h"

#include <array>

namespace modRomanAstrology {

namespace {

struct MonthRule
{
    std::string_view month;
    std::int16_t boundary; // first day of the later sign
    std::string_view earlier;
    std::string_view later;
};

constexpr std::array<MonthRule, 12> monthRules{{
    {"January", 20, "Capricorn", "Aquarius"},
    {"February", 19, "Aquarius", "Pisces"},
    {"March", 21, "Pisces", "Aries"},
    {"April", 21, "Aries", "Taurus"},
    {"May", 21, "Taurus", "Gemini"},
    {"June", 21, "Gemini", "Cancer"},
    {"July", 21, "Cancer", "Leo"},
    {"August", 21, "Leo", "Virgo"},
    {"September", 21, "Virgo", "Libra"},
    {"October", 21, "Libra", "Scorpio"},
    {"November", 21, "Scorpio", "Sagittarius"},
    {"December", 21, "Sagittarius", "Capricorn"},
}};

} // namespace

std::string_view ResolveSunSign(std::string_view month, std::int16_t day)
{
    for (const MonthRule &rule : monthRules) {
        if (rule.month == month)
            return day < rule.boundary ? rule.earlier : rule.later;
    }
    return {};
}

} // namespace modRomanAstrology
