#pragma once

#include "catalogue/catalogue.h"

#include <optional>

namespace modRomanAstrology {

// The planet row the deity page shows for a deity read under a sign. A deity
// who gives a planet its name shows that planet (Mars, Venus, Mercury,
// Neptune); Diana, whom Rome took for the Moon, shows the Moon; every other
// deity shows the planet that rules the sign being read. So the page depends
// on the sign and the deity alone. A sign or deity outside its table has no
// planet.
std::optional<PlanetIndex> deityPlanet(SignIndex sign, DeityIndex deity);

} // namespace modRomanAstrology
