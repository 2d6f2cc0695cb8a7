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

// A whole table of texts, in its order.
template<typename Table>
QStringList toQStringList(const Table &table)
{
    QStringList texts;
    for (const std::string_view text : table)
        texts.append(toQString(text));
    return texts;
}
