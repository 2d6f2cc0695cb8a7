#include "catalogue/deitylist.h"

namespace modRomanAstrology {

std::vector<std::string_view> SplitDeityList(std::string_view text)
{
    std::vector<std::string_view> items;
    if (text.empty())
        return items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = text.find('/', start);
        if (slash == std::string_view::npos) {
            items.push_back(text.substr(start));
            return items;
        }
        items.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
}

std::optional<DeityIndex> ToDeityIndex(std::string_view item)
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

} // namespace modRomanAstrology
