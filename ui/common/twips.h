#pragma once

#include <QRect>
#include <QSize>

// Layouts are drawn up in twips (1/1440 inch); at 96 dots per inch fifteen of
// them make one pixel. Qt's high-DPI scaling takes it from there.
constexpr int twips(int value)
{
    return value >= 0 ? (value + 7) / 15 : -((-value + 7) / 15);
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

constexpr QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}
