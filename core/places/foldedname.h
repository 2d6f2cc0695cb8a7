#pragma once

#include <QString>
#include <QStringView>

namespace modRomanAstrology {

// A name as a search compares it: without accents or case ("São Paulo" and "sao paulo" are
// one), with the letters that have no accent to drop spelt plainly ("Łódź" as "lodz"), every
// apostrophe as ' ("Côte d’Ivoire" as "cote d'ivoire"), an underscore as a space
// ("Buenos_Aires"), one space after a comma or colon ("United States:Chicago") and no
// other run of blanks.
QString foldedName(QStringView name);

} // namespace modRomanAstrology
