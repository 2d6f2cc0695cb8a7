#pragma once

#include "web/pages.h"

#include <QLatin1StringView>
#include <QString>
#include <QUrl>

// The licences the program and its works are under, and where their texts are to be read.
namespace modHelp {

struct Licence
{
    QLatin1StringView name;      // its SPDX name, as the package gives it
    QLatin1StringView title;     // its full name
    QLatin1StringView address;   // the text on the web
    QLatin1StringView installed; // the text on a Debian system: a path, absolute or from the
                                 // installed program's folder
};

// The program.
inline constexpr Licence ProgramLicence{
    QLatin1StringView("GPL-3.0-or-later"),
    QLatin1StringView("GNU General Public License, version 3 or later"),
    QLatin1StringView("https://www.gnu.org/licenses/gpl-3.0.html"),
    // Debian's own copy, to which the package's copyright file points.
    QLatin1StringView("/usr/share/common-licenses/GPL-3")};

// Its pictures and its prose: the artwork, the reading's texts, the manual page.
inline constexpr Licence WorksLicence{
    QLatin1StringView("CC-BY-SA-4.0"),
    QLatin1StringView("Creative Commons Attribution-ShareAlike 4.0 International"),
    QLatin1StringView("https://creativecommons.org/licenses/by-sa/4.0/legalcode"),
    // The package's copyright file, which holds the whole text.
    QLatin1StringView(ORVANTA_DOC_FROM_PROGRAM "/copyright")};

// The licence's text as this computer holds it, where it does; else its address. programFolder:
// the folder the running program was started from.
QUrl licenceText(const Licence &licence, const QString &programFolder);

} // namespace modHelp
