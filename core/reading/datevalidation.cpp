#include "reading/datevalidation.h"

#include "catalogue/romandate.h"

bool isLeapYear(int year)
{
    return modRomanAstrology::isLeapYear(year);
}

DateProblem checkBirthDate(int dayPosition, int monthPosition, int year)
{
    constexpr int february = 1;
    const int day = dayPosition + 1;
    if (monthPosition == february) {
        const int lastDay = isLeapYear(year) ? 29 : 28;
        if (day > lastDay)
            return DateProblem::FebruaryTooLong;
    }
    switch (monthPosition) {
    case 3:
    case 5:
    case 8:
    case 10: // April, June, September, November
        if (day > 30)
            return DateProblem::ThirtyDayMonthOver;
        break;
    default: break;
    }
    return DateProblem::None;
}
