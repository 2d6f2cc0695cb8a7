#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

// The catalogue speaks std::string_view; Qt Test prints QString. Comparing
// through this conversion makes a failure show both texts.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The month names a reading request passes on, in calendar order.
inline QStringList calendarMonths()
{
    using namespace Qt::StringLiterals;
    return {u"January"_s, u"February"_s, u"March"_s, u"April"_s, u"May"_s, u"June"_s,
            u"July"_s, u"August"_s, u"September"_s, u"October"_s, u"November"_s, u"December"_s};
}
