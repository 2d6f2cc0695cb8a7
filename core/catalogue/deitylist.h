#pragma once

#include "catalogue/indices.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace modRomanAstrology {

// The most deities one sign lists: Virgo's three.
inline constexpr std::size_t MostDeitiesOfASign = 3;

// The deities of a sign in the order the deity page presents them, the first
// shown first; nothing else, so Next and Back step over real entries only.
class DeityIndexList
{
public:
    constexpr DeityIndexList() = default;
    constexpr DeityIndexList(std::initializer_list<DeityIndex> deities)
    {
        for (const DeityIndex deity : deities)
            append(deity);
    }

    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr DeityIndex operator[](std::size_t position) const { return items[position]; }
    constexpr const DeityIndex *begin() const { return items.data(); }
    constexpr const DeityIndex *end() const { return items.data() + count; }

    constexpr void clear() { count = 0; }

    // False, and nothing added, when the list is full.
    constexpr bool append(DeityIndex deity)
    {
        if (count == items.size())
            return false;
        items[count++] = deity;
        return true;
    }

    friend constexpr bool operator==(const DeityIndexList &a, const DeityIndexList &b)
    {
        if (a.count != b.count)
            return false;
        for (std::size_t i = 0; i < a.count; ++i) {
            if (a.items[i] != b.items[i])
                return false;
        }
        return true;
    }

private:
    std::array<DeityIndex, MostDeitiesOfASign> items{};
    std::size_t count = 0;
};

// A plain decimal deity index ("0" ... "13": digits only, no sign, no blanks,
// no leading zero). Anything else is refused.
constexpr std::optional<DeityIndex> toDeityIndex(std::string_view item)
{
    if (item.empty() || item.size() > 2)
        return std::nullopt;
    if (item.size() > 1 && item.front() == '0')
        return std::nullopt;
    int value = 0;
    for (const char c : item) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value >= DeityCount)
        return std::nullopt;
    return DeityIndex{value};
}

// A deity index list in its text form, one or more deity indices each
// followed by "/", as in "0/1/" or "13/", read into its deities. Nothing for
// any other text: an empty one, an item that is no deity index, a last item
// without its "/", more deities than a sign has.
constexpr std::optional<DeityIndexList> ParseDeityList(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    DeityIndexList list;
    while (!text.empty()) {
        const std::size_t slash = text.find('/');
        if (slash == std::string_view::npos)
            return std::nullopt;
        const std::optional<DeityIndex> deity = toDeityIndex(text.substr(0, slash));
        if (!deity || !list.append(*deity))
            return std::nullopt;
        text.remove_prefix(slash + 1);
    }
    return list;
}

} // namespace modRomanAstrology
