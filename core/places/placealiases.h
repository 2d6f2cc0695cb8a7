#pragma once

#include <QStringView>

#include <array>

namespace modRomanAstrology {

// Names people use for a country that neither the time zone database nor Qt gives it.
struct CountryAlias
{
    QStringView name;
    QStringView code; // ISO 3166-1 alpha-2
};

// Older names of towns that neither tzdata's old zone names nor the atlas's catalogues
// hold, each with the town's name today and its country.
struct TownAlias
{
    QStringView name;
    QStringView town;
    QStringView code;
};

// Sources: ISO 3166-1 and its newsletters for the countries' official short names (the
// constituent countries of the United Kingdom: ISO 3166-2:GB, ENG, SCT, WLS, NIR); the
// renamings as announced by the states concerned, with their years.
// clang-format off
inline constexpr std::array CountryAliases{
    CountryAlias{u"UK", u"GB"}, CountryAlias{u"Great Britain", u"GB"}, CountryAlias{u"Britain", u"GB"},
    CountryAlias{u"England", u"GB"}, CountryAlias{u"Scotland", u"GB"}, CountryAlias{u"Wales", u"GB"},
    CountryAlias{u"Northern Ireland", u"GB"},
    CountryAlias{u"USA", u"US"}, CountryAlias{u"US", u"US"}, CountryAlias{u"United States of America", u"US"},
    CountryAlias{u"Holland", u"NL"}, CountryAlias{u"The Netherlands", u"NL"},
    CountryAlias{u"C\u00f4te d'Ivoire", u"CI"},           // ISO 3166-1 short name
    CountryAlias{u"North Macedonia", u"MK"},              // renamed 2019 (Prespa agreement)
    CountryAlias{u"Burma", u"MM"},                        // Myanmar since 1989
    CountryAlias{u"Czech Republic", u"CZ"},               // Czechia, ISO short name since 2016
    CountryAlias{u"Swaziland", u"SZ"},                    // Eswatini since 2018
    CountryAlias{u"T\u00fcrkiye", u"TR"},                 // ISO short name since 2022
    CountryAlias{u"Zaire", u"CD"},                        // until 1997
    CountryAlias{u"Ceylon", u"LK"},                       // Sri Lanka since 1972
    CountryAlias{u"Siam", u"TH"},                         // Thailand since 1939
    CountryAlias{u"Persia", u"IR"},                       // Iran since 1935
};
inline constexpr std::array TownAliases{
    TownAlias{u"Madras", u"Chennai", u"IN"},       // renamed 1996 (Madras State Act)
    TownAlias{u"Bombay", u"Mumbai", u"IN"},        // renamed 1995
    TownAlias{u"Bangalore", u"Bengaluru", u"IN"},  // renamed 2014
    TownAlias{u"Poona", u"Pune", u"IN"},           // renamed 1978
    TownAlias{u"Peking", u"Beijing", u"CN"},       // Hanyu Pinyin spelling since 1958
    TownAlias{u"Canton", u"Guangzhou", u"CN"},
    TownAlias{u"Leningrad", u"Saint Petersburg", u"RU"}, // renamed 1991
    TownAlias{u"Saigon", u"Ho Chi Minh City", u"VN"},    // renamed 1976
};
// clang-format on

} // namespace modRomanAstrology
