#pragma once

#include "catalogue/skyondate.h"
#include "catalogue/sunsign.h"
#include "support/stringview.h"

#include <QStringList>

#include <cmath>

// The month names a reading request passes on, in calendar order.
inline QStringList calendarMonths()
{
    return toQStringList(modRomanAstrology::MonthName);
}

// A Sun that moves evenly and reaches a sign's edge at a chosen moment: the quick and the exact
// look agree, so what is tested is the rule that reads it, not the sky.
inline modRomanAstrology::SunTrack evenSun(double edge, double reachedAt)
{
    const auto longitude = [edge, reachedAt](double t) {
        const double degrees = std::fmod(edge + 0.9856 * (t - reachedAt), 360.0);
        return degrees < 0 ? degrees + 360.0 : degrees;
    };
    return {longitude, longitude, modRomanAstrology::QuickLongitudeError};
}
