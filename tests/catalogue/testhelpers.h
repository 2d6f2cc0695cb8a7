#pragma once

#include "catalogue/sunsign.h"
#include "support/stringview.h"

#include <QStringList>

// The month names a reading request passes on, in calendar order.
inline QStringList calendarMonths()
{
    return toQStringList(modRomanAstrology::MonthName);
}
