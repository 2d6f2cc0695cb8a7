#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/skyondate.h"

#include <optional>
#include <string>

namespace modRomanAstrology {

// The few words the sun-sign page adds beside the sign when the sky and the
// dates of the signs disagree, and the sign its link reads.
struct SkyNote
{
    std::string text;
    SignIndex otherSign{};

    friend bool operator==(const SkyNote &, const SkyNote &) = default;
};

// The note for a reading of the date the sky belongs to. tableSign is the sign
// the dates of the signs give the date, shownSign the sign whose reading is on
// show. On the table's reading: nothing when the Sun stood in that sign for
// the whole date everywhere on Earth; otherwise what the sky did, told without
// the hour and place of birth, which the program does not know, and a link to
// the other sign. On another sign's reading: the way back to the table's.
std::optional<SkyNote> SkyNoteFor(const DateSky &sky, SignIndex tableSign, SignIndex shownSign);

// The link's caption for a sign: "Read Cancer".
std::string ReadSignCaption(SignIndex sign);

} // namespace modRomanAstrology
