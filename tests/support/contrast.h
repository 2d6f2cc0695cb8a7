#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

// Contrast as WCAG 2 defines it: the ratio of the relative luminances of the
// lighter and the darker colour, each plus 0.05; 1 : 1 to 21 : 1.
inline double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// WCAG's large text, which needs 3 : 1 rather than 4.5 : 1: 18 points, or 14 points bold.
inline bool isLargeText(qreal points, bool bold)
{
    return points >= 18 || (bold && points >= 14);
}

// The colours a piece of text was drawn in, read from a rendering of it.
struct DrawnText
{
    QColor text;
    QColor background;
    double ratio = 1.0;
};

// The background is the colour most of the area has; the text, the colour that stands out
// from it the most: the full colour of a glyph's stem, where anti-aliasing has blended its
// edges with what lies behind. An area without text gives 1 : 1.
inline DrawnText drawnText(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    DrawnText drawn;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            drawn.background = QColor(it.key());
        }
    }
    drawn.text = drawn.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrastRatio(QColor(it.key()), drawn.background);
        if (ratio > drawn.ratio) {
            drawn.ratio = ratio;
            drawn.text = QColor(it.key());
        }
    }
    return drawn;
}

// The box round what is drawn in an area on its background (the area's commonest colour):
// every pixel that stands out from it by more than a faint edge of anti-aliasing.
inline QRect inkIn(const QImage &image, const QRect &area)
{
    const QColor background = drawnText(image, area).background;
    const QRect inside = area.intersected(image.rect());
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (contrastRatio(image.pixelColor(x, y), background) > 1.5)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}
