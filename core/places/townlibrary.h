#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace modRomanAstrology {

// A town of the atlas, as the GeoNames data set gives it.
struct Town
{
    QString name;        // "Dallas"
    QString region;      // "Texas"; may be empty
    QString countryCode; // ISO 3166, "US"
    QString country;     // the data set's own name, "United States of America"
    QByteArray zone;     // "America/Chicago"
    quint32 population = 0;
    QStringList otherNames; // what other languages call it: "Bombay" for Mumbai
};

// The towns of the world of 15,000 people or more, from Debian's libgeonames0 (GeoNames
// data, CC BY 4.0), loaded when first needed rather than at start-up (it brings GLib's GIO
// with it). Each town also carries the names the library's catalogues of English, French,
// German, Spanish, Italian, Dutch and Portuguese give it where they differ from its own.
// None when the library is not there; the atlas then knows countries, zones and offsets.
std::vector<Town> townsOfTheWorld();

} // namespace modRomanAstrology
