#include "catalogue/deityplanet.h"

#include <string_view>

namespace modRomanAstrology {

namespace {

constexpr DeityIndex Diana = 9;
constexpr std::string_view DianaPlanet = "Moon";

std::optional<PlanetIndex> planetNamed(std::string_view name)
{
    for (PlanetIndex planet = 0; planet < PlanetCount; ++planet) {
        if (PlanetName.cells[std::size_t(planet)] == name)
            return planet;
    }
    return std::nullopt;
}

} // namespace

std::optional<PlanetIndex> DeityPlanet(SignIndex sign, DeityIndex deity)
{
    if (sign < 0 || sign >= SignCount || deity < 0 || deity >= DeityCount)
        return std::nullopt;
    if (deity == Diana)
        return planetNamed(DianaPlanet);
    if (const std::optional<PlanetIndex> namesake = planetNamed(DeityName.cells[std::size_t(deity)]))
        return namesake;
    return planetNamed(SignRulingPlanet.cells[std::size_t(sign)]);
}

} // namespace modRomanAstrology
