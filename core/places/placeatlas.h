#pragma once

#include "places/townlibrary.h"
#include "places/zonefiles.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

namespace modRomanAstrology {

// What a place of the atlas is.
enum class PlaceKind : std::uint8_t {
    Town,        // "Dallas, Texas, United States"
    Country,     // a country of one zone, "France"
    CountryZone, // one zone of a country of several, "United States: Chicago"
    Zone,        // a zone's name, "America/Chicago"
    ZoneCity,    // the city a zone is named for, where the atlas has no town of that name: "Adak"
    Offset,      // "UTC+05:30"
};

struct Place
{
    QString label;     // as the list shows it and the note names it
    QByteArray zoneId; // what QTimeZone takes: an IANA name or "UTC+05:30"
    PlaceKind kind = PlaceKind::Town;
    quint64 population = 0; // a town's; a country's or a zone's is that of its towns
};

// One entry of the completion list: the place, and the other name it was found by, if any
// ("Bombay" for Mumbai).
struct PlaceMatch
{
    const Place *place = nullptr;
    QString foundAs;
};

// What a typed place names: a place, or the sentence that says why there is none.
struct PlaceLookup
{
    std::optional<Place> place;
    QTimeZone zone; // its zone, checked (see checkedZone)
    QString refusal;
};

// The places a person may give as a place of birth: the towns of the world, countries, the
// zones by name and by city, and offsets from UTC; each found by its name without regard to
// case or accents, or by another name (an older one, another language's, tzdata's old zone
// names). Built once, in a few tenths of a second, then searched in microseconds.
class PlaceAtlas
{
public:
    PlaceAtlas(std::vector<Town> towns, ZoneNames zones);

    // Everything the system gives: the towns from libgeonames, the zones from tzdata.
    static PlaceAtlas load();

    // What to offer for a text being typed, best first: the places whose name is the text,
    // then those whose name begins with it, then those with a word that begins with it; the
    // larger first within each.
    std::vector<PlaceMatch> complete(QStringView typed, std::size_t limit) const;

    // The place a finished text names, with its zone: a label of the list, a town by its name
    // (and region or country: "Paris, Texas"), the larger of namesakes, another name, a
    // zone's name in any case, or an offset. A country of several zones is refused with its
    // most populous one as the example, and so is a zone checkedZone refuses.
    PlaceLookup find(QStringView typed) const;

    const std::vector<Place> &places() const { return entries; }
    // The longest label, in characters: nothing longer can name a place.
    qsizetype longestLabel() const { return longest; }

private:
    // A place found from the start of a word of its label or of another name of it.
    struct Key
    {
        std::uint32_t text; // in texts
        std::uint16_t from; // where the word starts
    };

    void addTowns(const std::vector<Town> &towns);
    void addCountries();
    void addZones();
    void addOffsets();
    void addOtherNames(const std::vector<Town> &towns);
    void addOldZoneCities();
    void index();
    void rememberName(std::uint32_t text);
    QStringView keyText(const Key &key) const;
    void rankMatches(const QString &wanted, std::vector<std::uint8_t> &rank,
                     std::vector<std::uint32_t> &foundBy) const;
    std::optional<std::uint32_t> largestTown(const QString &name, const QString &code,
                                             const QByteArray &zone, bool whole) const;
    std::optional<std::uint32_t> townByParts(const QStringList &parts) const;
    PlaceLookup placeNamed(const QString &text) const;
    QString severalZonesRefusal(const QString &code) const;

    std::vector<Place> entries; // the towns first, in the order of townNames
    std::vector<std::pair<std::uint32_t, QString>> others; // a place, another name of it
    ZoneNames zoneNames;

    // While building: each town's folded name and country, and how many people live in
    // each zone, country, and zone of a country.
    std::vector<QString> townNames;
    std::vector<QString> townCountry;
    QHash<QByteArray, quint64> zonePopulation;
    QHash<QString, quint64> countryPopulation;
    QHash<QString, quint64> countryZonePopulation;
    QHash<QString, std::uint32_t> countryEntry;              // a country of one zone
    QHash<QString, std::vector<std::uint32_t>> countryZones; // the zones of one of several
    QHash<QString, QString> severalZones; // a folded name of a country of several zones, its code

    // The index: every label and other name folded (labels first, each at its place's
    // index), the place and the length of the name of each, the word starts sorted, and the
    // whole labels and names.
    std::vector<QString> texts;
    std::vector<std::uint32_t> textPlace;
    std::vector<std::uint16_t> nameLengths;
    std::vector<Key> keys;
    QHash<QString, std::uint32_t> byLabel;
    QHash<QString, std::uint32_t> byName;
    QHash<QString, std::uint32_t> byOtherName;
    qsizetype longest = 0;
};

} // namespace modRomanAstrology
