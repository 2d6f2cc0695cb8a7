#include "places/placeatlas.h"

#include "places/foldedname.h"
#include "places/placealiases.h"
#include "places/refusalquote.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace modRomanAstrology {

namespace {

// "Kolkata" of "Asia/Kolkata", "Buenos Aires" of "America/Argentina/Buenos_Aires".
QString zoneCityOf(const QByteArray &zoneId)
{
    QString city = QString::fromLatin1(zoneId.mid(zoneId.lastIndexOf('/') + 1));
    city.replace(u'_', u' ');
    return city;
}

QString countryName(const QString &code, const QString &fallback)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    return territory == QLocale::AnyTerritory ? fallback : QLocale::territoryToString(territory);
}

// The zones the areas of the world are divided into; tzdata's own names for their cities
// stand for the zones, not for towns.
bool isContinentZone(const QByteArray &id)
{
    static const QList<QByteArray> areas{"Africa/", "America/",  "Antarctica/",
                                         "Asia/",   "Atlantic/", "Australia/",
                                         "Europe/", "Indian/",   "Pacific/"};
    return std::any_of(areas.cbegin(), areas.cend(),
                       [&](const QByteArray &area) { return id.startsWith(area); });
}

// The fixed offsets the list offers: whole hours, and the half and quarter hours of the
// world's zones, past and present. Any other within the range may still be typed.
std::vector<int> listedOffsets()
{
    std::vector<int> offsets;
    for (int hour = -12; hour <= 14; ++hour)
        offsets.push_back(hour * 3600);
    for (const int minutes : {-9 * 60 - 30, -3 * 60 - 30, -2 * 60 - 30, 3 * 60 + 30, 4 * 60 + 30,
                              5 * 60 + 30, 5 * 60 + 45, 6 * 60 + 30, 8 * 60 + 45, 9 * 60 + 30,
                              10 * 60 + 30, 12 * 60 + 45, 13 * 60 + 45})
        offsets.push_back(minutes * 60);
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

} // namespace

PlaceAtlas::PlaceAtlas(std::vector<Town> towns, ZoneNames zones)
    : zoneNames(std::move(zones))
{
    for (Town &town : towns)
        town.zone = zoneNames.linkTarget.value(town.zone, town.zone);
    addTowns(towns);
    addCountries();
    addZones();
    addOffsets();
    addOtherNames(towns);
    index();
}

PlaceAtlas PlaceAtlas::load()
{
    return PlaceAtlas(townsOfTheWorld(), ZoneNames::read());
}

void PlaceAtlas::addTowns(const std::vector<Town> &towns)
{
    for (const Town &town : towns) {
        const QString country = countryName(town.countryCode, town.country);
        QString label = town.name;
        if (!town.region.isEmpty())
            label += u", "_s + town.region;
        label += u", "_s + country;
        entries.push_back({label, town.zone, PlaceKind::Town, town.population});
        townCountry.push_back(town.countryCode);
        townNames.push_back(foldedName(town.name));
        zonePopulation[town.zone] += town.population;
        countryPopulation[town.countryCode] += town.population;
        countryZonePopulation[town.countryCode + QLatin1StringView(town.zone)] += town.population;
    }
}

void PlaceAtlas::addCountries()
{
    // Qt reads zone.tab for the countries' zones; a pipe there would never answer.
    if (!isRegularFile(ZoneInfoFolder + u"/zone.tab"_s))
        return;
    for (int t = 1; t <= int(QLocale::LastTerritory); ++t) {
        const auto territory = QLocale::Territory(t);
        const QList<QByteArray> zones = QTimeZone::availableTimeZoneIds(territory);
        if (zones.isEmpty())
            continue;
        const QString code = QLocale::territoryToCode(territory);
        const QString country = QLocale::territoryToString(territory);
        if (zones.size() == 1) {
            countryEntry.insert(code, std::uint32_t(entries.size()));
            entries.push_back(
                {country, zones.front(), PlaceKind::Country, countryPopulation.value(code)});
            continue;
        }
        severalZones.insert(foldedName(country), code);
        for (const QByteArray &zone : zones) {
            const QByteArray canonical = zoneNames.linkTarget.value(zone, zone);
            const quint64 population = countryZonePopulation.value(code
                                                                   + QLatin1StringView(canonical));
            const auto at = std::uint32_t(entries.size());
            entries.push_back(
                {country + u": "_s + zoneCityOf(zone), zone, PlaceKind::CountryZone, population});
            countryZones[code].push_back(at);
        }
    }
}

void PlaceAtlas::addZones()
{
    QList<QByteArray> ids;
    if (isRegularFile(ZoneInfoFolder + u"/zone.tab"_s))
        ids = QTimeZone::availableTimeZoneIds();
    for (const QByteArray &id : std::as_const(zoneNames.byLowerCase)) {
        if (!zoneNames.linkTarget.contains(id))
            ids.append(id);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QSet<QString> townsByZone;
    for (std::size_t i = 0; i < townNames.size(); ++i)
        townsByZone.insert(townNames[i] + u'\n' + QLatin1StringView(entries[i].zoneId));
    for (const QByteArray &id : std::as_const(ids)) {
        if (!id.contains('/') || id.startsWith("posix/") || id.startsWith("right/"))
            continue;
        const quint64 population = zonePopulation.value(id);
        entries.push_back({QString::fromLatin1(id), id, PlaceKind::Zone, population});
        const QString city = zoneCityOf(id);
        if (isContinentZone(id)
            && !townsByZone.contains(foldedName(city) + u'\n' + QLatin1StringView(id)))
            entries.push_back({city, id, PlaceKind::ZoneCity, population});
    }
}

void PlaceAtlas::addOffsets()
{
    entries.push_back({u"UTC"_s, "UTC", PlaceKind::Offset, 0});
    for (const int seconds : listedOffsets()) {
        const QString label = offsetLabel(seconds);
        entries.push_back(
            {label, seconds == 0 ? QByteArray("UTC") : label.toLatin1(), PlaceKind::Offset, 0});
    }
}

// The largest town of a country (any, when code is empty) whose folded name starts with
// name (or is it, when whole).
std::optional<std::uint32_t> PlaceAtlas::largestTown(const QString &name, const QString &code,
                                                     const QByteArray &zone, bool whole) const
{
    std::optional<std::uint32_t> best;
    for (std::uint32_t i = 0; i < townCountry.size(); ++i) {
        if ((!code.isEmpty() && townCountry[i] != code)
            || (!zone.isEmpty() && entries[i].zoneId != zone))
            continue;
        const QString &town = townNames[i];
        if ((whole ? town != name : !town.startsWith(name)))
            continue;
        if (!best || entries[i].population > entries[*best].population)
            best = i;
    }
    return best;
}

void PlaceAtlas::addOtherNames(const std::vector<Town> &towns)
{
    for (std::uint32_t i = 0; i < towns.size(); ++i) {
        for (const QString &name : towns[i].otherNames)
            others.push_back({i, name});
    }
    for (const TownAlias &alias : TownAliases) {
        if (const auto town = largestTown(foldedName(alias.town), alias.code.toString(), {}, true))
            others.push_back({*town, alias.name.toString()});
    }
    for (const CountryAlias &alias : CountryAliases) {
        const QString code = alias.code.toString();
        if (const auto single = countryEntry.constFind(code); single != countryEntry.cend())
            others.push_back({*single, alias.name.toString()});
        for (const std::uint32_t zone : countryZones.value(code))
            others.push_back({zone, alias.name.toString()});
        if (countryZones.contains(code))
            severalZones.insert(foldedName(alias.name), code);
    }
    addOldZoneCities();
}

// tzdata's older names of its cities ("Asia/Calcutta" for Asia/Kolkata, "Europe/Kiev" for
// Europe/Kyiv) as older names of the towns, unless a town of the atlas has that name itself
// (Asia/Chongqing is a link to Asia/Shanghai, but Chongqing is a city of its own).
void PlaceAtlas::addOldZoneCities()
{
    const QSet<QString> names(townNames.cbegin(), townNames.cend());
    for (auto link = zoneNames.linkTarget.cbegin(); link != zoneNames.linkTarget.cend(); ++link) {
        if (!isContinentZone(link.key()) || !isContinentZone(link.value()))
            continue;
        const QString old = foldedName(zoneCityOf(link.key()));
        const QString now = foldedName(zoneCityOf(link.value()));
        if (old == now || names.contains(old))
            continue;
        std::optional<std::uint32_t> target = largestTown(now, {}, link.value(), false);
        for (std::uint32_t i = std::uint32_t(townCountry.size()); !target && i < entries.size();
             ++i) {
            if (entries[i].kind == PlaceKind::ZoneCity && entries[i].zoneId == link.value())
                target = i;
        }
        if (target)
            others.push_back({*target, zoneCityOf(link.key())});
    }
}

namespace {

bool startsAWord(QStringView text, qsizetype at)
{
    if (at == 0)
        return true;
    const QChar before = text[at - 1];
    return before == u' ' || before == u'/' || before == u'-' || before == u'(';
}

// The name of a label, before its first ", " or ": ": "paris" of "paris, texas, united states".
qsizetype nameLengthOf(QStringView folded)
{
    qsizetype end = folded.size();
    for (const QStringView separator : {u", ", u": "}) {
        const qsizetype at = folded.indexOf(separator);
        if (at >= 0)
            end = std::min(end, at);
    }
    return end;
}

} // namespace

void PlaceAtlas::index()
{
    texts.reserve(entries.size() + others.size());
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        texts.push_back(foldedName(entries[i].label));
        textPlace.push_back(i);
        longest = std::max(longest, entries[i].label.size());
    }
    for (const auto &[place, name] : others) {
        texts.push_back(foldedName(name));
        textPlace.push_back(place);
    }
    for (std::uint32_t t = 0; t < texts.size(); ++t) {
        const QString &text = texts[t];
        nameLengths.push_back(std::uint16_t(std::min<qsizetype>(nameLengthOf(text), 0xffff)));
        for (qsizetype at = 0; at < text.size() && at < 0xffff; ++at) {
            if (text[at] != u' ' && startsAWord(text, at))
                keys.push_back({t, std::uint16_t(at)});
        }
        rememberName(t);
    }
    std::sort(keys.begin(), keys.end(),
              [this](const Key &a, const Key &b) { return keyText(a) < keyText(b); });
}

// The indexes of whole labels and names: the larger place wins a name.
void PlaceAtlas::rememberName(std::uint32_t text)
{
    const std::uint32_t place = textPlace[text];
    auto keepLarger = [&](QHash<QString, std::uint32_t> &index, const QString &key) {
        const auto found = index.constFind(key);
        if (found == index.cend() || entries[*found].population < entries[place].population)
            index.insert(key, place);
    };
    const bool other = text >= entries.size();
    if (!other)
        keepLarger(byLabel, texts[text]);
    keepLarger(other ? byOtherName : byName, texts[text].left(nameLengths[text]));
}

QStringView PlaceAtlas::keyText(const Key &key) const
{
    return QStringView(texts[key.text]).mid(key.from);
}

// The best way each place was found by a text: its whole name, its own or another, then the
// start of its own name, of another, then a later word (0 to 4; 0xff: not found), and the text
// it was found by.
void PlaceAtlas::rankMatches(const QString &wanted, std::vector<std::uint8_t> &rank,
                             std::vector<std::uint32_t> &foundBy) const
{
    auto key = std::lower_bound(keys.cbegin(), keys.cend(), wanted,
                                [this](const Key &k, const QString &w) { return keyText(k) < w; });
    for (; key != keys.cend() && keyText(*key).startsWith(wanted); ++key) {
        const bool whole = key->from == 0
            && (wanted.size() == nameLengths[key->text]
                || wanted.size() == texts[key->text].size());
        const bool other = key->text >= entries.size();
        const auto r = std::uint8_t(key->from != 0 ? 4 : whole ? 0 : 1 + other);
        const std::uint32_t place = textPlace[key->text];
        if (r < rank[place]) {
            rank[place] = r;
            foundBy[place] = key->text;
        }
    }
}

std::vector<PlaceMatch> PlaceAtlas::complete(QStringView typed, std::size_t limit) const
{
    const QString wanted = foldedName(typed);
    if (wanted.isEmpty() || limit == 0)
        return {};
    std::vector<std::uint8_t> rank(entries.size(), 0xff);
    std::vector<std::uint32_t> foundBy(entries.size());
    rankMatches(wanted, rank, foundBy);
    std::vector<std::uint32_t> found;
    for (std::uint32_t i = 0; i < rank.size(); ++i) {
        if (rank[i] != 0xff)
            found.push_back(i);
    }
    // The larger place first among those found the same way.
    auto better = [&](std::uint32_t a, std::uint32_t b) {
        if (rank[a] != rank[b])
            return rank[a] < rank[b];
        if (entries[a].population != entries[b].population)
            return entries[a].population > entries[b].population;
        return entries[a].label < entries[b].label;
    };
    const std::size_t shown = std::min(limit, found.size());
    std::partial_sort(found.begin(), found.begin() + qsizetype(shown), found.end(), better);
    std::vector<PlaceMatch> matches;
    for (std::size_t i = 0; i < shown; ++i) {
        const std::uint32_t text = foundBy[found[i]];
        matches.push_back(
            {&entries[found[i]],
             text >= entries.size() ? others[text - entries.size()].second : QString()});
    }
    return matches;
}

// "Paris, Texas": a town of that name, or by another name, whose region and country hold
// a word beginning with each later part.
std::optional<std::uint32_t> PlaceAtlas::townByParts(const QStringList &parts) const
{
    std::optional<std::uint32_t> best;
    auto key = std::lower_bound(keys.cbegin(), keys.cend(), parts.front(),
                                [this](const Key &k, const QString &w) { return keyText(k) < w; });
    for (; key != keys.cend() && keyText(*key).startsWith(parts.front()); ++key) {
        const std::uint32_t place = textPlace[key->text];
        if (key->from != 0 || nameLengths[key->text] != parts.front().size()
            || entries[place].kind != PlaceKind::Town)
            continue;
        const QString rest = texts[place].mid(nameLengths[place]);
        const bool all = std::all_of(parts.cbegin() + 1, parts.cend(), [&](const QString &part) {
            for (qsizetype at = rest.indexOf(part); at >= 0; at = rest.indexOf(part, at + 1)) {
                if (startsAWord(rest, at) || rest[at - 1] == u',')
                    return true;
            }
            return false;
        });
        if (all && (!best || entries[place].population > entries[*best].population))
            best = place;
    }
    return best;
}

// "United States has several time zones: choose the one of the place of birth, such as
// “United States: New York”." The example is the zone with the most people.
QString PlaceAtlas::severalZonesRefusal(const QString &code) const
{
    const std::vector<std::uint32_t> zones = countryZones.value(code);
    const auto largest = std::max_element(zones.cbegin(), zones.cend(), [this](auto a, auto b) {
        return entries[a].population < entries[b].population;
    });
    const QString country = entries[*largest].label.section(u": "_s, 0, 0);
    return u"%1 has several time zones: type the town of birth, or choose its zone from the "
           "list, such as \u201c%2\u201d."_s.arg(country, entries[*largest].label);
}

// The place a text names, not yet its zone.
PlaceLookup PlaceAtlas::placeNamed(const QString &text) const
{
    if (const std::optional<OffsetReading> offset = readOffset(text)) {
        if (!offset->refusal.isEmpty())
            return {{}, {}, offset->refusal};
        // "UTC" alone is UTC; an offset written out keeps its digits: "UTC+00:00".
        const bool written = text.contains(QRegularExpression(u"\\d"_s));
        const QString label = written ? offsetLabel(offset->seconds) : u"UTC"_s;
        return {Place{label, offset->seconds == 0 ? "UTC" : offsetLabel(offset->seconds).toLatin1(),
                      PlaceKind::Offset, 0},
                {},
                {}};
    }
    const QString folded = foldedName(text);
    if (const auto found = byLabel.constFind(folded); found != byLabel.cend())
        return {entries[*found], {}, {}};
    if (const std::optional<QByteArray> zone = zoneNames.find(text))
        return {Place{QString::fromLatin1(*zone), *zone, PlaceKind::Zone, 0}, {}, {}};
    if (const auto several = severalZones.constFind(folded); several != severalZones.cend())
        return {{}, {}, severalZonesRefusal(*several)};
    const QStringList parts = folded.split(u", "_s);
    if (parts.size() > 1) {
        if (const std::optional<std::uint32_t> town = townByParts(parts))
            return {entries[*town], {}, {}};
    }
    // By its name or by another: the larger of the two.
    const auto own = byName.constFind(folded);
    const auto other = byOtherName.constFind(folded);
    if (own != byName.cend() || other != byOtherName.cend()) {
        const bool takeOther = own == byName.cend()
            || (other != byOtherName.cend()
                && entries[*other].population > entries[*own].population);
        return {entries[takeOther ? *other : *own], {}, {}};
    }
    return {{},
            {},
            u"%1 is not a place this atlas or the time zone database knows: type a town, a "
            "country, a time zone or an offset such as UTC+05:30."_s.arg(quotedTyped(text))};
}

PlaceLookup PlaceAtlas::find(QStringView typed) const
{
    const QString text = typed.trimmed().toString();
    if (text.isEmpty()) {
        return {{},
                {},
                u"Type the place of birth: a town, a country, a time zone or an offset "
                "such as UTC+05:30."_s};
    }
    PlaceLookup lookup = placeNamed(text);
    if (!lookup.place)
        return lookup;
    ZoneChoice zone = checkedZone(lookup.place->zoneId);
    if (!zone.refusal.isEmpty())
        return {{}, {}, zone.refusal};
    lookup.zone = zone.zone;
    return lookup;
}

} // namespace modRomanAstrology
