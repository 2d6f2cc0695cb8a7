#include "catalogue/catalogue.h"

namespace modRomanAstrology {

void LoadCatalogues()
{
    // Nothing to do: every table is constant-initialised before main() runs.
}

std::optional<SignIndex> FindSign(std::string_view name)
{
    for (SignIndex i = 0; i < SignCount; ++i) {
        if (SignName.cells[std::size_t(i)] == name)
            return i;
    }
    return std::nullopt;
}

} // namespace modRomanAstrology
