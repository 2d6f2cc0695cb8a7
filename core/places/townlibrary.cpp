#include "places/townlibrary.h"

#include "places/foldedname.h"
#include "places/zonefiles.h"

#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace modRomanAstrology {

namespace {

// libgeonames0's functions (geonames.h): a city is a GVariant, the tuple
// (id, name, region code, region, country code, country, zone, population, latitude,
// longitude), which its getters read.
struct Geonames
{
    int (*count)() = nullptr;
    void *(*city)(int) = nullptr;
    void (*release)(void *) = nullptr;
    const char *(*name)(void *) = nullptr;
    const char *(*region)(void *) = nullptr;
    const char *(*country)(void *) = nullptr;
    const char *(*countryCode)(void *) = nullptr;
    const char *(*zone)(void *) = nullptr;
    unsigned (*population)(void *) = nullptr;
    // GLib's, for the city's GeoNames id, which the catalogues of other names are keyed by.
    const char *(*typeString)(void *) = nullptr;
    void *(*child)(void *, std::size_t) = nullptr;
    const char *(*string)(void *, std::size_t *) = nullptr;
    void (*unref)(void *) = nullptr;

    bool load();
    QByteArray idOf(void *city) const;
};

template<typename Function>
bool resolve(QLibrary &library, const char *symbol, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(symbol));
    return function != nullptr;
}

bool Geonames::load()
{
    // Never unloaded: GLib's types, once registered, must stay.
    QLibrary geonames(u"geonames"_s, 0);
    QLibrary glib(u"glib-2.0"_s, 0);
    if (!geonames.load() || !glib.load())
        return false;
    return resolve(geonames, "geonames_get_n_cities", count)
        && resolve(geonames, "geonames_get_city", city)
        && resolve(geonames, "geonames_city_free", release)
        && resolve(geonames, "geonames_city_get_name", name)
        && resolve(geonames, "geonames_city_get_state", region)
        && resolve(geonames, "geonames_city_get_country", country)
        && resolve(geonames, "geonames_city_get_country_code", countryCode)
        && resolve(geonames, "geonames_city_get_timezone", zone)
        && resolve(geonames, "geonames_city_get_population", population)
        && resolve(glib, "g_variant_get_type_string", typeString)
        && resolve(glib, "g_variant_get_child_value", child)
        && resolve(glib, "g_variant_get_string", string) && resolve(glib, "g_variant_unref", unref);
}

// The id only where the city is the tuple described above; nothing otherwise.
QByteArray Geonames::idOf(void *city) const
{
    if (QByteArrayView(typeString(city)) != "(sssssssudd)")
        return {};
    void *first = child(city, 0);
    const QByteArray id(string(first, nullptr));
    unref(first);
    return id;
}

// A GNU message catalogue (.mo): each original string with its translation, here a GeoNames
// id with a town's name. Empty when the file is not a catalogue.
QHash<QByteArray, QString> readCatalogue(const QString &path)
{
    QHash<QByteArray, QString> names;
    QFile file(path);
    if (!isRegularFile(path, 32 * 1024 * 1024) || !file.open(QIODevice::ReadOnly))
        return names;
    const QByteArray data = file.readAll();
    auto word = [&](qsizetype at) -> quint32 {
        return at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
    };
    if (word(0) != 0x950412de)
        return names; // not one, or of the other byte order, which Debian does not ship
    const quint32 count = word(8);
    const quint32 originals = word(12);
    const quint32 translations = word(16);
    auto text = [&](quint32 table, quint32 i) -> QByteArrayView {
        const quint32 length = word(table + 8 * i);
        const quint32 offset = word(table + 8 * i + 4);
        if (qsizetype(offset) + qsizetype(length) > data.size())
            return {};
        return QByteArrayView(data.constData() + offset, length);
    };
    for (quint32 i = 0; i < count && qsizetype(translations + 8 * i) < data.size(); ++i)
        names.insert(text(originals, i).toByteArray(), QString::fromUtf8(text(translations, i)));
    return names;
}

// The languages whose names for towns abroad English long shared ("Bombay", "Peking",
// "Calcutta", "Rangoon"), besides English itself.
const char *const OtherNameLanguages[] = {"en", "fr", "de", "es", "it", "nl", "pt"};

std::vector<QHash<QByteArray, QString>> otherNameCatalogues()
{
    std::vector<QHash<QByteArray, QString>> catalogues;
    for (const char *language : OtherNameLanguages) {
        catalogues.push_back(readCatalogue(
            u"/usr/share/locale/%1/LC_MESSAGES/geonames.mo"_s.arg(QLatin1StringView(language))));
    }
    return catalogues;
}

void addOtherNames(Town &town, const QByteArray &id,
                   const std::vector<QHash<QByteArray, QString>> &catalogues)
{
    if (id.isEmpty())
        return;
    QStringList folded{foldedName(town.name)};
    for (const QHash<QByteArray, QString> &catalogue : catalogues) {
        const QString other = catalogue.value(id);
        const QString key = foldedName(other);
        if (other.isEmpty() || folded.contains(key))
            continue;
        folded.append(key);
        town.otherNames.append(other);
    }
}

} // namespace

std::vector<Town> townsOfTheWorld()
{
    Geonames geonames;
    if (!geonames.load())
        return {};
    const std::vector<QHash<QByteArray, QString>> catalogues = otherNameCatalogues();
    const int count = std::clamp(geonames.count(), 0, 1'000'000);
    std::vector<Town> towns;
    towns.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        void *city = geonames.city(i);
        if (!city)
            continue;
        Town town{QString::fromUtf8(geonames.name(city)),
                  QString::fromUtf8(geonames.region(city)),
                  QString::fromUtf8(geonames.countryCode(city)),
                  QString::fromUtf8(geonames.country(city)),
                  QByteArray(geonames.zone(city)),
                  geonames.population(city),
                  {}};
        addOtherNames(town, geonames.idOf(city), catalogues);
        geonames.release(city);
        if (!town.name.isEmpty() && !town.zone.isEmpty())
            towns.push_back(std::move(town));
    }
    return towns;
}

} // namespace modRomanAstrology
