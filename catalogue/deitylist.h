#pragma once

#include "catalogue/catalogue.h"

#include <optional>
#include <string_view>
#include <vector>

namespace modRomanAstrology {

// Splits a deity index list at every "/": "0/1/" gives "0", "1" and a trailing
// empty item. The items view into text, which must outlive them; the sign
// catalogue's lists live for the whole run. An empty text gives no items.
std::vector<std::string_view> SplitDeityList(std::string_view text);

// A plain decimal deity index ("0" ... "13": digits only, no sign, no blanks,
// no leading zero). Anything else, the empty trailing item included, is refused.
std::optional<DeityIndex> ToDeityIndex(std::string_view item);

} // namespace modRomanAstrology
