#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

// The row numbers of the three catalogues. Each is a type of its own: a deity's
// number passed where a sign's is wanted does not compile, nor does a plain int
// (SignIndex{4} is Leo, DeityIndex{4} is Mercury, PlanetIndex{4} the Earth).
namespace modRomanAstrology {

enum class SignIndex : int {};   // Aries = 0 ... Pisces = 11
enum class DeityIndex : int {};  // Mars = 0 ... Neptune = 13
enum class PlanetIndex : int {}; // Sun = 0 ... Pluto = 10

inline constexpr int SignCount = 12;
inline constexpr int DeityCount = 14;
inline constexpr int PlanetCount = 11;

// How many rows the table of an index has; only the three indices have one.
template<typename Index>
struct IndexTable;
template<>
struct IndexTable<SignIndex>
{
    static constexpr int rows = SignCount;
};
template<>
struct IndexTable<DeityIndex>
{
    static constexpr int rows = DeityCount;
};
template<>
struct IndexTable<PlanetIndex>
{
    static constexpr int rows = PlanetCount;
};

template<typename Index>
inline constexpr int RowCount = IndexTable<Index>::rows;

// The row number itself, for arithmetic and for a table's slots.
template<typename Index, int = RowCount<Index>>
constexpr int rowOf(Index index)
{
    return static_cast<int>(index);
}

// True for a row of the index's table.
template<typename Index, int = RowCount<Index>>
constexpr bool isRow(Index index)
{
    return rowOf(index) >= 0 && rowOf(index) < RowCount<Index>;
}

// Every row of a table, in order: for (const SignIndex sign : AllSigns).
template<typename Index>
constexpr std::array<Index, RowCount<Index>> everyRow()
{
    std::array<Index, RowCount<Index>> rows{};
    for (int row = 0; row < RowCount<Index>; ++row)
        rows[static_cast<std::size_t>(row)] = Index{row};
    return rows;
}

inline constexpr auto AllSigns = everyRow<SignIndex>();
inline constexpr auto AllDeities = everyRow<DeityIndex>();
inline constexpr auto AllPlanets = everyRow<PlanetIndex>();

// The three numberings do not mix, and a plain number is none of them.
static_assert(
    !std::is_convertible_v<SignIndex, DeityIndex> && !std::is_convertible_v<DeityIndex, SignIndex>);
static_assert(!std::is_convertible_v<
                  SignIndex, PlanetIndex> && !std::is_convertible_v<PlanetIndex, SignIndex>);
static_assert(!std::is_convertible_v<
                  DeityIndex, PlanetIndex> && !std::is_convertible_v<PlanetIndex, DeityIndex>);
static_assert(
    !std::is_convertible_v<
        int,
        SignIndex> && !std::is_convertible_v<int, DeityIndex> && !std::is_convertible_v<int, PlanetIndex>);

} // namespace modRomanAstrology
