#pragma once

#include "reading/readingpages.h"

#include <array>

class QString;

// One row of a result page: its caption and the value beside it, where they stand (twips), the
// value's text before the first reading, whether it wraps, and the field of the page it shows.
// Adding a value to a page is one row here and one field of the page.
template<typename Page>
struct PageRow
{
    const char16_t *caption;
    int captionTop;
    int left;
    int top;
    int width;
    int height;
    const char16_t *placeholder;
    bool wraps;
    // The text the row shows, or null where the page leaves the row as it is.
    const QString *(*field)(const Page &);
    // What the value rests on, for its tooltip and a screen reader's description; null for a
    // value that speaks for itself.
    const QString *(*note)(const Page &) = nullptr;
};

// The rows of the sun-sign page and of the deity page, from the top.
extern const std::array<PageRow<modRomanAstrology::SignPage>, 10> SignRows;
extern const std::array<PageRow<modRomanAstrology::DeityPage>, 14> DeityRows;
