#pragma once

#include <cstdint>

// Which of the two banners of the main window a start puts in front, from a
// random draw r with 0 <= r < 1: a die from 1 to 6, even for the fully
// branded edition, odd for co-branding.
enum class Banner { FullBrand, CoBrand };

struct BannerDraw
{
    std::int16_t number; // 1 to 6
    Banner banner;
};

BannerDraw bannerDrawFor(double r);
