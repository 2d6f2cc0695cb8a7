#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/skyondate.h"

#include <optional>
#include <string>

namespace modRomanAstrology {

// The few words the sun-sign page adds beside the sign when the date's sky
// leaves room for another sign, and the sign its link reads.
struct SkyNote
{
    std::string text;
    std::optional<SignIndex> otherSign; // none: no link to another reading

    friend bool operator==(const SkyNote &, const SkyNote &) = default;
};

// The note for a reading of the date the sky belongs to, without the hour and
// place of birth, shownSign being the sign whose reading is on show.
//
// On the reading of the date's sign (sunSignOfDate): nothing when the Sun
// stood in it for the whole date everywhere on Earth. Where the Sun changed
// sign while the date lasted, the note starts from the sign shown (the one
// the traditional dates give), tells when the Sun changed and where on Earth
// which sign held, and links to the other sign. Where the Sun stood in the
// traditional dates' sign nowhere that date, it says so and links to that
// sign. On any other sign's reading: what it rests on, and the way back.
//
// Moments beyond the date's window (when the Sun reached the traditional
// dates' sign) are looked up on sun.
std::optional<SkyNote> skyNoteFor(const DateSky &sky, SignIndex shownSign);
std::optional<SkyNote> skyNoteFor(const DateSky &sky, SignIndex shownSign, const SunTrack &sun);

// A note's first "UT" said what it is, once: "02:00 UT (Greenwich time)".
std::string withUtExplained(std::string text);

// The link's caption for a sign: "Read Cancer".
std::string readSignCaption(SignIndex sign);

// The caption of the link that asks for the hour and place of birth.
inline constexpr std::string_view BirthHourCaption = "Hour of birth...";

} // namespace modRomanAstrology
