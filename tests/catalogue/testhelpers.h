#pragma once

#include "stringview.h"
#include "sunsign.h"

#include <QStringList>

// The month names a reading request passes on, in calendar order.
inline QStringList calendarMonths()
{
    return toQStringList(modRomanAstrology::MonthName);
}
