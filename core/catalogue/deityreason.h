#pragma once

#include "catalogue/catalogue.h"

#include <optional>
#include <string_view>

namespace modRomanAstrology {

// On what authority a deity watches over a sign.
enum class ReasonBasis {
    Manilius, // one of the guardian gods the poet Manilius gives the signs (Astronomica 2.439-447)
    PlanetHouse, // the sign is a house of the deity's planet (Ptolemy, Tetrabiblos 1.17)
    StarMyth,    // the sign's figure is the deity, as the star myths tell
    Modern,      // no ancient source pairs them: a modern association
};

struct DeityReasonText
{
    ReasonBasis basis;
    std::string_view text; // one or two sentences that name their authority
};

// Why the deity watches over the sign being read. Only the pairs the signs
// list have a reason; any other pair, or a sign or deity outside its table,
// has none.
std::optional<DeityReasonText> deityReason(SignIndex sign, DeityIndex deity);

} // namespace modRomanAstrology
