#pragma once

#include "catalogue/catalogue.h"

#include <optional>
#include <string>

namespace modRomanAstrology {

// The planet row the deity page shows for a deity read under a sign. A deity
// with a planet of her own shows it: Mars, Venus, Mercury and Neptune the
// planets named for them, Diana, whom Rome took for the Moon, the Moon, and
// Juno the planet Venus, which some called her star. Every other deity shows
// the planet that rules the sign being read. So the page depends on the sign
// and the deity alone. A sign or deity outside its table has no planet.
std::optional<PlanetIndex> deityPlanet(SignIndex sign, DeityIndex deity);

// What ties that planet to the page, for a reader who wonders why Minerva's
// page names Mars: the deity's own star with the ancient writer who calls it
// so, or the sign's ruling planet, on Ptolemy's word or modern astrology's,
// and that the deity had none of her own. Empty where there is no planet.
std::string deityPlanetTie(SignIndex sign, DeityIndex deity);

} // namespace modRomanAstrology
