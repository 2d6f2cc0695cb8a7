#include "catalogue/sunsign.h"

namespace modRomanAstrology {

double middleOfDate(int year, int month, int day)
{
    return julianDateAtMidnight(year, month, day) + 11.0 / 24.0;
}

SignIndex sunSignOfDate(const DateSky &sky)
{
    if (!sky.change)
        return sky.sign;
    // At the very moment of the change the Sun stands on the later sign's edge, in that sign.
    return sky.change->moment > middleOfDate(sky.year, sky.month, sky.day) ? sky.change->from
                                                                           : sky.change->to;
}

} // namespace modRomanAstrology
