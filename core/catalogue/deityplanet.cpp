#include "catalogue/deityplanet.h"

#include <array>
#include <string_view>

namespace modRomanAstrology {

namespace {

// A deity's own planet and what makes it hers, or, for a deity who had none,
// the words that say so; by DeityIndex.
struct OwnPlanet
{
    std::string_view planet; // empty for a deity without one
    std::string_view tie;
};

// Cicero names the five wandering stars for their gods (De Natura Deorum
// 2.52-53) and gives the Moon to Diana (2.68-69); Pliny records that some
// called the star of Venus Juno's (Natural History 2.37).
constexpr std::array<OwnPlanet, DeityCount> ownPlanets{{
    {"Mars", "The planet the Romans called the star of Mars (Cicero, De Natura Deorum 2.52-53)"},
    {"", "Minerva had no planet of her own"},
    {"Venus", "The planet the Romans called the star of Venus (Cicero, De Natura Deorum 2.52-53)"},
    {"", "Castor and Pollux had no planet of their own, though the Twins in the sky are theirs"},
    {"Mercury",
     "The planet the Romans called the star of Mercury (Cicero, De Natura Deorum 2.52-53)"},
    {"", "Attis had no planet of his own"},
    {"", "Ceres had no planet of her own"},
    {"", "Adonis had no planet of his own"},
    {"", "Vulcan had no planet of his own"},
    {"Moon", "The Moon, which the Romans took for Diana (Cicero, De Natura Deorum 2.68-69)"},
    {"", "Pan had no planet of his own"},
    {"", "Vesta had no planet of her own"},
    {"Venus", "The planet Venus, which some called Juno's star (Pliny, Natural History 2.37)"},
    {"Neptune", "The planet found in 1846 and named for Neptune; the Romans knew no such planet"},
}};

// The planet whose house each sign is in Ptolemy (Tetrabiblos 1.17), by
// SignIndex: where a sign's ruling planet is another, modern astrology gave it.
constexpr std::array<std::string_view, SignCount> ptolemysRuler{
    "Mars",  "Venus", "Mercury", "Moon",   "Sun",    "Mercury",
    "Venus", "Mars",  "Jupiter", "Saturn", "Saturn", "Jupiter"};

const OwnPlanet &ownPlanetOf(DeityIndex deity)
{
    return ownPlanets[std::size_t(rowOf(deity))];
}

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
    const OwnPlanet &own = ownPlanetOf(deity);
    return planetNamed(own.planet.empty() ? SignRulingPlanet[sign] : own.planet);
}

std::string deityPlanetTie(SignIndex sign, DeityIndex deity)
{
    if (!deityPlanet(sign, deity))
        return {};
    const OwnPlanet &own = ownPlanetOf(deity);
    if (!own.planet.empty())
        return std::string(own.tie);
    const bool ancient = SignRulingPlanet[sign] == ptolemysRuler[std::size_t(rowOf(sign))];
    return std::string(SignName[sign]) + "'s ruling planet"
        + (ancient ? " (Ptolemy, Tetrabiblos 1.17)" : " in modern astrology") + "; "
        + std::string(own.tie);
}

} // namespace modRomanAstrology
