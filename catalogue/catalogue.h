#pragma once

#include "catalogue/picturekeys.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The program's fixed knowledge: thirteen sign columns, two planet columns and
// twelve deity columns, held as parallel tables of text. Every table has one
// slot more than it has rows; that spare slot reads as the empty string.
namespace modRomanAstrology {

using SignIndex = int;    // Aries = 0 ... Pisces = 11
using DeityIndex = int;   // Mars = 0 ... Neptune = 13
using PlanetIndex = int;  // Sun = 0 ... Pluto = 10

inline constexpr int SignCount = 12;
inline constexpr int DeityCount = 14;
inline constexpr int PlanetCount = 11;

template<std::size_t Slots>
struct Column
{
    // Not named "slots": Qt defines that word as a macro.
    std::array<std::string_view, Slots> cells;

    static constexpr int slotCount() { return int(Slots); }
    static constexpr int spareSlot() { return int(Slots) - 1; }

    // Every row holds text and the spare slot is empty.
    constexpr bool isComplete() const
    {
        for (std::size_t slot = 0; slot + 1 < Slots; ++slot) {
            if (cells[slot].empty())
                return false;
        }
        return cells[Slots - 1].empty();
    }

    // A read inside the table (the spare slot included) yields its text;
    // anything outside is refused.
    constexpr std::optional<std::string_view> read(int slot) const
    {
        if (slot < 0 || slot >= int(Slots))
            return std::nullopt;
        return cells[std::size_t(slot)];
    }
};

using SignColumn = Column<SignCount + 1>;
using DeityColumn = Column<DeityCount + 1>;
using PlanetColumn = Column<PlanetCount + 1>;

// Sign columns, in the order the catalogue lists them.
extern const SignColumn SignName;
extern const SignColumn SignElement;
extern const SignColumn SignRulingPlanet;
extern const SignColumn SignPositiveTraits;
extern const SignColumn SignNegativeTraits;
extern const SignColumn SignLuckyNumber;
extern const SignColumn SignLuckyColor;
extern const SignColumn SignLuckyDay;
extern const SignColumn SignCompatibility;
extern const SignColumn SignFamousPersons;
extern const SignColumn SignBirthStone;
extern const SignColumn SignQuality;
extern const SignColumn SignDeityIndexList;

// Planet columns.
extern const PlanetColumn PlanetName;
extern const PlanetColumn PlanetRomanName;

// Deity columns.
extern const DeityColumn DeityName;
extern const DeityColumn DeityInterpretation;
extern const DeityColumn DeityColors;
extern const DeityColumn DeityGemsAndMetals;
extern const DeityColumn DeityPerfumes;
extern const DeityColumn DeityPlants;
extern const DeityColumn DeityAnimals;
extern const DeityColumn DeityChildren;
extern const DeityColumn DeitySpouse;
extern const DeityColumn DeityParents;
extern const DeityColumn DeitySymbols;
extern const DeityColumn DeityAppearance;

// Names of the pictures, by row: the key of each sign and deity picture.
static_assert(SignPictureKey.size() == SignCount);
static_assert(DeityPictureKey.size() == DeityCount);

// The tables are complete at compile time, so there is nothing left to load;
// the page fillers still call this before every display, and any number of
// calls leaves every slot as it was.
void LoadCatalogues();

// The row whose SignName equals name exactly (case-sensitive, no trimming).
std::optional<SignIndex> FindSign(std::string_view name);

} // namespace modRomanAstrology
