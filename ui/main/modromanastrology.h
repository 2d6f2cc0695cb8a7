#pragma once

#include "catalogue/deitylist.h"
#include "catalogue/skynote.h"
#include "catalogue/skyondate.h"

#include <cstdint>
#include <optional>
#include <string_view>

class frmMain;

// The reading on show and the two routines that write it into the main
// window.
namespace modRomanAstrology {

// A day of the Gregorian calendar as the user picked it.
struct BirthDate
{
    int year = 0;
    int month = 0; // January = 1
    int day = 0;

    friend bool operator==(const BirthDate &, const BirthDate &) = default;
};

// What the main window is reading; the window owns one, and a new window
// starts with none.
struct Reading
{
    // Sign name of the last reading request; empty before the first.
    std::string_view CurrentSign;
    // The date of birth of the last reading request; none before the first.
    // What the sky and the Roman calendar said on that day is read from it.
    std::optional<BirthDate> Born;
    // Where the Sun stood while that date lasted somewhere on Earth, worked
    // out once for each request; none before the first.
    std::optional<DateSky> Sky;
    // The current sign's deities; none before a reading and after leaving the
    // result page.
    DeityIndexList DeityList;
    // Position in DeityList of the deity on show.
    std::int16_t DeityCursor = 0;
};

// Fills the sun-sign page for signName, then the deity page, and takes the
// sign's deity list into reading. A name that is no sign's changes nothing.
void ShowSignPage(frmMain &window, Reading &reading, std::string_view signName);

// The note beside the sign on the sun-sign page for the sign on show, from
// the reading's date and sky: none without them, or when the sky agrees.
std::optional<SkyNote> SkyNoteOf(const Reading &reading, SignIndex shown);

// Fills the deity page for the deity at reading's cursor; a cursor that points
// at no deity of the list changes nothing.
void ShowDeityPage(frmMain &window, const Reading &reading);

} // namespace modRomanAstrology
