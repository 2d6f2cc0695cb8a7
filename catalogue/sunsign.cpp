#include "catalogue/sunsign.h"

#include <array>

namespace modRomanAstrology {

namespace {

// The sign boundary of each month, in the order of MonthName.
struct MonthRule
{
    std::int16_t boundary; // first day of the later sign
    std::string_view earlier;
    std::string_view later;
};

constexpr std::array<MonthRule, MonthName.size()> monthRules{{
    {20, "Capricorn", "Aquarius"},
    {19, "Aquarius", "Pisces"},
    {21, "Pisces", "Aries"},
    {21, "Aries", "Taurus"},
    {21, "Taurus", "Gemini"},
    {21, "Gemini", "Cancer"},
    {21, "Cancer", "Leo"},
    {21, "Leo", "Virgo"},
    {21, "Virgo", "Libra"},
    {21, "Libra", "Scorpio"},
    {21, "Scorpio", "Sagittarius"},
    {21, "Sagittarius", "Capricorn"},
}};

} // namespace

std::string_view ResolveSunSign(std::string_view month, std::int16_t day)
{
    for (std::size_t i = 0; i < MonthName.size(); ++i) {
        if (MonthName[i] == month) {
            const MonthRule &rule = monthRules[i];
            return day < rule.boundary ? rule.earlier : rule.later;
        }
    }
    return {};
}

} // namespace modRomanAstrology
