#include "catalogue/deityplanet.h"

#include <string_view>

namespace modRomanAstrology {

namespace {

constexpr DeityIndex Diana{9};
constexpr std::string_view DianaPlanet = "Moon";

std::optional<PlanetIndex> planetNamed(std::string_view name)
{
    for (const PlanetIndex planet : AllPlanets) {
        if (PlanetName[planet] == name)
            return planet;
    }
    return std::nullopt;
}

} // namespace

std::optional<PlanetIndex> deityPlanet(SignIndex sign, DeityIndex deity)
{
    if (!isRow(sign) || !isRow(deity))
        return std::nullopt;
    if (deity == Diana)
        return planetNamed(DianaPlanet);
    if (const std::optional<PlanetIndex> namesake = planetNamed(DeityName[deity]))
        return namesake;
    return planetNamed(SignRulingPlanet[sign]);
}

} // namespace modRomanAstrology
