#include "catalogue/catalogue.h"

namespace modRomanAstrology {

std::optional<SignIndex> findSign(std::string_view name)
{
    for (const SignIndex sign : AllSigns) {
        if (SignName[sign] == name)
            return sign;
    }
    return std::nullopt;
}

} // namespace modRomanAstrology
