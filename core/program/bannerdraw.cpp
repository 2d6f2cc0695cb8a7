#include "program/bannerdraw.h"

#include <algorithm>
#include <cmath>

BannerDraw bannerDrawFor(double r)
{
    // Clamped, so a draw at or past either end still lands on the die.
    const auto number = std::int16_t(std::clamp(int(std::floor(6.0 * r)), 0, 5) + 1);
    return {number, number % 2 == 0 ? Banner::FullBrand : Banner::CoBrand};
}
