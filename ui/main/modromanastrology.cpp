#include "main/modromanastrology.h"

#include "catalogue/catalogue.h"
#include "main/frmmain.h"

namespace modRomanAstrology {

void fillSignPage(frmMain &window, Reading &reading, SignIndex sign)
{
    if (!isRow(sign))
        return;
    window.showSignPage(signPageOf(reading, sign));
    reading.DeityList = deitiesOfSign(sign);
    fillDeityPage(window, reading);
}

void fillDeityPage(frmMain &window, const Reading &reading)
{
    if (const std::optional<DeityPage> page = deityPageOf(reading))
        window.showDeityPage(*page);
}

} // namespace modRomanAstrology
