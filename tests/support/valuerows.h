#pragma once

#include <QString>

#include <array>

using namespace Qt::StringLiterals;

// The rows of the two result pages as the window lays them out, top to bottom: each value
// label by its object name and the caption label on its row. The sun-sign page counts its
// captions down from lblCaption_29, the deity page up from lblCaption_0.
struct ValueRow
{
    QString value;
    QString caption;
};

inline const std::array<ValueRow, 24> &valueRows()
{
    static const std::array<ValueRow, 24> rows = [] {
        std::array<ValueRow, 24> made;
        for (int row = 0; row < 10; ++row)
            made[std::size_t(row)] = {u"lblResult_"_s + QString::number(row),
                                      u"lblCaption_"_s + QString::number(29 - row)};
        for (int row = 0; row < 14; ++row)
            made[std::size_t(10 + row)] = {u"lblResult_"_s + QString::number(10 + row),
                                           u"lblCaption_"_s + QString::number(row)};
        return made;
    }();
    return rows;
}
