#include "catalogue/sunsign.h"

#include "catalogue/catalogue.h"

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

// The Sun's sign at the middle of the date's window.
SignIndex signAtMiddle(const DateSky &sky)
{
    if (!sky.change)
        return sky.sign;
    // At the very moment of the change the Sun stands on the later sign's edge, in that sign.
    return sky.change->moment > middleOfDate(sky.year, sky.month, sky.day) ? sky.change->from
                                                                           : sky.change->to;
}

} // namespace

std::string_view resolveSunSign(std::string_view month, std::int16_t day)
{
    for (std::size_t i = 0; i < MonthName.size(); ++i) {
        if (MonthName[i] == month) {
            const MonthRule &rule = monthRules[i];
            return day < rule.boundary ? rule.earlier : rule.later;
        }
    }
    return {};
}

int tableBoundary(int month)
{
    return month >= 1 && month <= 12 ? monthRules[std::size_t(month - 1)].boundary : 0;
}

SignIndex traditionalSignOf(const DateSky &sky)
{
    const std::string_view month = sky.month >= 1 && sky.month <= 12
        ? MonthName[std::size_t(sky.month - 1)]
        : std::string_view();
    // Every sign the table names is a row of SignName; a date out of the calendar has none.
    return findSign(resolveSunSign(month, std::int16_t(sky.day))).value_or(SignIndex{-1});
}

double middleOfDate(int year, int month, int day)
{
    return julianDateAtMidnight(year, month, day) + 11.0 / 24.0;
}

DateSignRule dateSignRule(const DateSky &sky)
{
    return sky.includes(traditionalSignOf(sky)) ? DateSignRule::Table : DateSignRule::Overruled;
}

SignIndex sunSignOfDate(const DateSky &sky)
{
    return dateSignRule(sky) == DateSignRule::Table ? traditionalSignOf(sky) : signAtMiddle(sky);
}

} // namespace modRomanAstrology
