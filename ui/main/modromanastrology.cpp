#include "main/modromanastrology.h"

#include "catalogue/catalogue.h"
#include "main/frmmain.h"

namespace modRomanAstrology {

void ShowSignPage(frmMain &window, Reading &reading, std::string_view signName)
{
    const std::optional<SignIndex> sign = FindSign(signName);
    if (!sign)
        return;
    window.showSignPage(SignPageOf(reading, *sign));
    reading.DeityList = SignDeities(*sign);
    ShowDeityPage(window, reading);
}

void ShowDeityPage(frmMain &window, const Reading &reading)
{
    if (const std::optional<DeityPage> page = DeityPageOf(reading))
        window.showDeityPage(*page);
}

} // namespace modRomanAstrology
