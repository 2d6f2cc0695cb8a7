#include "catalogue/catalogue.h"

namespace modRomanAstrology {

void LoadCatalogues()
{
    // Nothing to do: every table is constant-initialised before main() runs.
}

std::optional<SignIndex> FindSign(std::string_view name)
{
    for (const SignIndex sign : AllSigns) {
        if (SignName[sign] == name)
            return sign;
    }
    return std::nullopt;
}

} // namespace modRomanAstrology
