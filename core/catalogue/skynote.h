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
// place of birth, shownSign being the sign whose reading is on show. On the
// reading of the date's sign (sunSignOfDate): nothing when the Sun stood in
// it for the whole date everywhere on Earth; otherwise when the Sun changed
// sign, that the sign shown is the one of most of the world, and a link to the
// other sign. On the other sign's reading: what it rests on, and the way back.
std::optional<SkyNote> skyNoteFor(const DateSky &sky, SignIndex shownSign);

// The link's caption for a sign: "Read Cancer".
std::string readSignCaption(SignIndex sign);

// The caption of the link that asks for the hour and place of birth.
inline constexpr std::string_view BirthHourCaption = "Hour of birth...";

} // namespace modRomanAstrology
