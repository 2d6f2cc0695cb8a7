#pragma once

#include "catalogue/indices.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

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

    // The text of a row; only rows of this table are read (isRow).
    constexpr std::string_view operator[](Index row) const
    {
        return cells[std::size_t(rowOf(row))];
    }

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

} // namespace modRomanAstrology
