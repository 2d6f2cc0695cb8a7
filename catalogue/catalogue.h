#pragma once

#include "catalogue/deitylist.h"
#include "catalogue/indices.h"
#include "catalogue/picturekeys.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The program's fixed knowledge: thirteen sign columns, two planet columns and
// twelve deity columns, held as parallel tables of text. Every table has one
// slot more than it has rows; that spare slot reads as the empty string.
namespace modRomanAstrology {

// A column of one of the tables, read by that table's own index.
template<typename Index>
struct Column
{
    // Not named "slots": Qt defines that word as a macro.
    std::array<std::string_view, RowCount<Index> + 1> cells;

    static constexpr int slotCount() { return RowCount<Index> + 1; }
    static constexpr int spareSlot() { return RowCount<Index>; }

    // Every row holds text and the spare slot is empty.
    constexpr bool isComplete() const
    {
        for (int slot = 0; slot < spareSlot(); ++slot) {
            if (cells[std::size_t(slot)].empty())
                return false;
        }
        return cells[std::size_t(spareSlot())].empty();
    }

    // The text of a row; only rows of this table are read (IsRow).
    constexpr std::string_view operator[](Index row) const { return cells[std::size_t(RowOf(row))]; }

    // A read inside the table (the spare slot included) yields its text;
    // anything outside is refused.
    constexpr std::optional<std::string_view> read(int slot) const
    {
        if (slot < 0 || slot >= slotCount())
            return std::nullopt;
        return cells[std::size_t(slot)];
    }
};

using SignColumn = Column<SignIndex>;
using DeityColumn = Column<DeityIndex>;
using PlanetColumn = Column<PlanetIndex>;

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

// The deities of a sign: its SignDeityIndexList, parsed as the catalogue is
// compiled.
const DeityIndexList &SignDeities(SignIndex sign);

// The row whose SignName equals name exactly (case-sensitive, no trimming).
std::optional<SignIndex> FindSign(std::string_view name);

} // namespace modRomanAstrology
