/*
 * Tests the place atlas that birth-place entry completes from. initTestCase builds one AtlasLoader
 * and keeps a pointer to its PlaceAtlas; every later test reads through that pointer, so it must
 * run first. find() turns typed text into a PlaceLookup that holds either a place with its label,
 * zone id and QTimeZone, or a refusal sentence. complete() returns ranked matches with larger
 * namesakes first. The remaining tests check foldedName normalisation, how quotedTyped quotes
 * refused input, that checkedZone accepts every zone in the atlas, and that the loader built the
 * atlas off the test's thread.
 */
#include "places/atlasloader.h"
#include "places/foldedname.h"
#include "places/placeatlas.h"
#include "places/refusalquote.h"
#include "places/zonefiles.h"

#include <QDateTime>
#include <QTest>

#include <memory>
#include <thread>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

// The places a person types, against the data they come from: each expected zone and label
// below is the GeoNames record that Debian's libgeonames0 0.3.0 holds for the town (name |
// region | country | zone | population, as geonames_get_city() gives it), a line of this
// machine's tzdata.zi ("Z" a zone, "L" a link), or ISO 3166 and tzdata's zone.tab for a
// country; never the program's own output.
class tst_PlaceAtlas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typedPlacesFindTheirZones_data();
    void typedPlacesFindTheirZones();
    void namesakesComeLargerFirst_data();
    void namesakesComeLargerFirst();
    void aCountryOfSeveralZonesSuggestsItsMostPopulous();
    void refusalsQuoteWhatWasTypedShortAndIsolated_data();
    void refusalsQuoteWhatWasTypedShortAndIsolated();
    void everyPlaceIsAZoneTheDatabaseKnows();
    void namesFoldWithoutAccentsOrCase_data();
    void namesFoldWithoutAccentsOrCase();
    void theAtlasIsBuiltOffTheAskingThread();

private:
    // Owns the atlas; it is never reset in these tests, so the pointer below stays valid for the
    // whole run.
    std::unique_ptr<AtlasLoader> loader;
    const PlaceAtlas *atlas = nullptr;
};

void tst_PlaceAtlas::initTestCase()
{
    loader = std::make_unique<AtlasLoader>();
    // A pointer taken from the reference the loader hands out; the loader keeps ownership.
    atlas = &loader->atlas();
    // The towns are there: without libgeonames0 the rows below cannot hold.
    QVERIFY2(atlas->places().size() > 24000, qPrintable(QString::number(atlas->places().size())));
}

void tst_PlaceAtlas::typedPlacesFindTheirZones_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label"); // empty: refused
    // The zone id as a QByteArray, the form Place::zoneId holds; it is empty and never compared in
    // refusal rows.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("says"); // part of the refusal

    // Towns: "Dallas | Texas | US | America/Chicago | 1300092" and so on.
    QTest::newRow("a town") << u"Dallas"_s << u"Dallas, Texas, United States"_s
                            << "America/Chicago"_ba << QString();
    // Typed in small letters, yet the label keeps the catalogue's capitals and accent.
    QTest::newRow("Lyon") << u"lyon"_s << u"Lyon, Auvergne-Rh\u00f4ne-Alpes, France"_s
                          << "Europe/Paris"_ba << QString();
    QTest::newRow("Manchester") << u"Manchester"_s << u"Manchester, England, United Kingdom"_s
                                << "Europe/London"_ba << QString();
    QTest::newRow("Osaka") << u"Osaka"_s << u"Osaka, \u014csaka, Japan"_s << "Asia/Tokyo"_ba
                           << QString();
    QTest::newRow("Bengaluru") << u"Bengaluru"_s << u"Bengaluru, Karnataka, India"_s
                               << "Asia/Kolkata"_ba << QString();
    QTest::newRow("Porto Alegre") << u"Porto Alegre"_s
                                  << u"Porto Alegre, Rio Grande do Sul, Brazil"_s
                                  << "America/Sao_Paulo"_ba << QString();
    // The accentless spelling matches because typed text and names are folded alike.
    QTest::newRow("without its accent")
        << u"Sao Paulo"_s << u"S\u00e3o Paulo, S\u00e3o Paulo, Brazil"_s << "America/Sao_Paulo"_ba
        << QString();
    // Text after the comma picks the Texas town over the larger French one.
    QTest::newRow("a namesake by its region")
        << u"Paris, Texas"_s << u"Paris, Texas, United States"_s << "America/Chicago"_ba
        << QString();
    // With no region given, the more populous namesake wins.
    QTest::newRow("the larger namesake")
        << u"Paris"_s << u"Paris, \u00cele-de-France Region, France"_s << "Europe/Paris"_ba
        << QString();
    // A full label as completion shows it resolves back to itself.
    QTest::newRow("a label in full") << u"London, Ontario, Canada"_s << u"London, Ontario, Canada"_s
                                     << "America/Toronto"_ba << QString();
    // Older names: tzdata.zi "L Asia/Kolkata Asia/Calcutta", "L Europe/Kyiv Europe/Kiev",
    // "L Asia/Ho_Chi_Minh Asia/Saigon"; the catalogues of libgeonames-common (fr "Bombay",
    // nl "Peking", fr "Bangalore"); the short table for Madras.
    QTest::newRow("Calcutta") << u"Calcutta"_s << u"Kolkata, State of West Bengal, India"_s
                              << "Asia/Kolkata"_ba << QString();
    QTest::newRow("Kiev") << u"Kiev"_s << u"Kyiv, Kyiv City, Ukraine"_s << "Europe/Kyiv"_ba
                          << QString();
    QTest::newRow("Saigon") << u"Saigon"_s << u"Ho Chi Minh City, Ho Chi Minh City, Vietnam"_s
                            << "Asia/Ho_Chi_Minh"_ba << QString();
    // A former name resolves to the current place, whose label uses today's name.
    QTest::newRow("Bombay") << u"Bombay"_s << u"Mumbai, Maharashtra, India"_s << "Asia/Kolkata"_ba
                            << QString();
    QTest::newRow("Peking") << u"Peking"_s << u"Beijing, Beijing Municipality, China"_s
                            << "Asia/Shanghai"_ba << QString();
    QTest::newRow("Madras") << u"Madras"_s << u"Chennai, Tamil Nadu, India"_s << "Asia/Kolkata"_ba
                            << QString();
    QTest::newRow("Bangalore") << u"Bangalore"_s << u"Bengaluru, Karnataka, India"_s
                               << "Asia/Kolkata"_ba << QString();
    // Countries (zone.tab: GB Europe/London, NL Europe/Amsterdam, CI Africa/Abidjan, MK
    // Europe/Skopje, MM Asia/Yangon), by the names people use.
    QTest::newRow("UK") << u"UK"_s << u"United Kingdom"_s << "Europe/London"_ba << QString();
    // England and Scotland resolve to the country entry, not to a region.
    QTest::newRow("England") << u"England"_s << u"United Kingdom"_s << "Europe/London"_ba
                             << QString();
    QTest::newRow("Scotland") << u"scotland"_s << u"United Kingdom"_s << "Europe/London"_ba
                              << QString();
    QTest::newRow("Holland") << u"Holland"_s << u"Netherlands"_s << "Europe/Amsterdam"_ba
                             << QString();
    QTest::newRow("Ivory Coast") << u"Ivory Coast"_s << u"Ivory Coast"_s << "Africa/Abidjan"_ba
                                 << QString();
    // The typographic apostrophe folds to a plain one, so it matches "Ivory Coast" the same way.
    QTest::newRow("C\u00f4te d'Ivoire")
        << u"C\u00f4te d\u2019Ivoire"_s << u"Ivory Coast"_s << "Africa/Abidjan"_ba << QString();
    QTest::newRow("North Macedonia")
        << u"North Macedonia"_s << u"Macedonia"_s << "Europe/Skopje"_ba << QString();
    QTest::newRow("Burma") << u"Burma"_s << u"Myanmar"_s << "Asia/Yangon"_ba << QString();
    // A colon with no space folds to ": ", which matches the "Country: Town" zone entries.
    QTest::newRow("a country's zone, without its space")
        << u"United States:Chicago"_s << u"United States: Chicago"_s << "America/Chicago"_ba
        << QString();
    // A country with several zones is refused, and the refusal names the most populous zone entry
    // as an example.
    QTest::newRow("USA alone") << u"USA"_s << QString() << QByteArray()
                               << u"\u201cUnited States: New York\u201d"_s;
    // Zones by name, in any case: tzdata.zi "Z America/Argentina/Buenos_Aires",
    // "Z Etc/GMT+5 -5 - -05", "L America/Argentina/Buenos_Aires America/Buenos_Aires".
    QTest::newRow("a zone, with its underscore")
        << u"Buenos_Aires"_s << u"Buenos Aires, Buenos Aires F.D., Argentina"_s
        << "America/Argentina/Buenos_Aires"_ba << QString();
    QTest::newRow("a zone in small letters")
        << u"etc/gmt+5"_s << u"Etc/GMT+5"_s << "Etc/GMT+5"_ba << QString();
    // A link name is kept as typed, not replaced by the zone it links to.
    QTest::newRow("an old zone name") << u"america/buenos_aires"_s << u"America/Buenos_Aires"_s
                                      << "America/Buenos_Aires"_ba << QString();
    QTest::newRow("posix/ is a plain copy") << u"posix/Europe/London"_s << u"posix/Europe/London"_s
                                            << "posix/Europe/London"_ba << QString();
    // The refusal points to the same zone without its right/ prefix.
    QTest::newRow("right/ counts leap seconds")
        << u"right/Europe/London"_s << QString() << QByteArray()
        << u"counts leap seconds, which no clock of everyday time does: choose Europe/London"_s;
    // Offsets: one rule, UTC-12:00 to UTC+14:00, in any case and spelling.
    QTest::newRow("utc-05:00") << u"utc-05:00"_s << u"UTC-05:00"_s << "UTC-05:00"_ba << QString();
    QTest::newRow("GMT+5:30") << u"GMT+5:30"_s << u"UTC+05:30"_s << "UTC+05:30"_ba << QString();
    QTest::newRow("UTC-12:00") << u"UTC-12:00"_s << u"UTC-12:00"_s << "UTC-12:00"_ba << QString();
    QTest::newRow("UTC+14:00") << u"UTC+14:00"_s << u"UTC+14:00"_s << "UTC+14:00"_ba << QString();
    // Minutes that are not a whole hour or half hour are accepted as given.
    QTest::newRow("UTC+00:20, Amsterdam 1937")
        << u"UTC+00:20"_s << u"UTC+00:20"_s << "UTC+00:20"_ba << QString();
    // A negative zero gets a plus sign in its label, and its zone id is plain "UTC".
    QTest::newRow("UTC-00:00") << u"UTC-00:00"_s << u"UTC+00:00"_s << "UTC"_ba << QString();
    // The bounds are inclusive: UTC-12:00 and UTC+14:00 pass, and one hour beyond either is
    // refused.
    QTest::newRow("UTC-13:00") << u"UTC-13:00"_s << QString() << QByteArray()
                               << u"offsets from UTC run from UTC-12:00 to UTC+14:00"_s;
    QTest::newRow("UTC-14:00") << u"UTC-14:00"_s << QString() << QByteArray()
                               << u"offsets from UTC run from UTC-12:00 to UTC+14:00"_s;
    // Out-of-range hours and minutes get the same range message.
    QTest::newRow("UTC+99:99") << u"UTC+99:99"_s << QString() << QByteArray()
                               << u"offsets from UTC run from UTC-12:00 to UTC+14:00"_s;
    // Garbage.
    QTest::newRow("nowhere") << u"Qwxzzy"_s << QString() << QByteArray()
                             << u"is not a place this atlas or the time zone database knows"_s;
    // A path is treated as an unknown name, not opened as a file.
    QTest::newRow("a path") << u"../etc/passwd"_s << QString() << QByteArray()
                            << u"is not a place"_s;
    // Blank-only text counts as nothing typed and gets the prompt rather than an unknown-place
    // refusal.
    QTest::newRow("nothing") << u"  "_s << QString() << QByteArray()
                             << u"Type the place of birth"_s;
}

void tst_PlaceAtlas::typedPlacesFindTheirZones()
{
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(QByteArray, zone);
    QFETCH(QString, says);

    const PlaceLookup lookup = atlas->find(typed);
    // Comparing labels first covers both outcomes: a refusal row expects an empty label, so an
    // unexpected match fails here.
    QCOMPARE(lookup.place ? lookup.place->label : QString(), label);
    if (!lookup.place) {
        // Only a substring is pinned, so the rest of the sentence may change.
        QVERIFY2(lookup.refusal.contains(says), qPrintable(lookup.refusal));
        return;
    }
    // A found place comes with its zone id, a valid QTimeZone and no refusal, all three together.
    QCOMPARE(lookup.place->zoneId, zone);
    QVERIFY(lookup.zone.isValid());
    QVERIFY(lookup.refusal.isEmpty());
}

void tst_PlaceAtlas::namesakesComeLargerFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("first"); // the first completions, in order

    // Paris FR 2,138,551 and Paris TX 24,782; London GB 8,961,989 and London ON 346,765;
    // Springfield MO 166,810, MA 154,341, IL 116,565.
    QTest::newRow("Paris") << u"Paris"_s
                           << QStringList{u"Paris, \u00cele-de-France Region, France"_s,
                                          u"Paris, Texas, United States"_s};
    QTest::newRow("London") << u"london"_s
                            << QStringList{u"London, England, United Kingdom"_s,
                                           u"London, Ontario, Canada"_s};
    QTest::newRow("Springfield") << u"Springfield"_s
                                 << QStringList{u"Springfield, Missouri, United States"_s,
                                                u"Springfield, Massachusetts, United States"_s,
                                                u"Springfield, Illinois, United States"_s};
    QTest::newRow("the start of a name")
        << u"Kolk"_s << QStringList{u"Kolkata, State of West Bengal, India"_s};
    // The country's zone entries complete in population order.
    QTest::newRow("a country of several zones")
        << u"United States"_s
        << QStringList{u"United States: New York"_s, u"United States: Chicago"_s,
                       u"United States: Los Angeles"_s};
}

void tst_PlaceAtlas::namesakesComeLargerFirst()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, first);
    QStringList offered;
    // At most twelve matches are asked for; only the leading ones are compared, so later entries
    // may vary.
    for (const PlaceMatch &match : atlas->complete(typed, 12))
        offered.append(match.place->label);
    // Checked first so that a short list reports every offered label instead of a bare mismatch
    // from mid().
    QVERIFY2(offered.size() >= first.size(), qPrintable(offered.join(u" | "_s)));
    QCOMPARE(offered.mid(0, first.size()), first);
}

void tst_PlaceAtlas::aCountryOfSeveralZonesSuggestsItsMostPopulous()
{
    const PlaceLookup lookup = atlas->find(u"United States"_s);
    QVERIFY(!lookup.place);
    // The whole sentence is fixed here, including the most populous zone entry offered as the
    // example.
    QCOMPARE(lookup.refusal,
             u"United States has several time zones: type the town of birth, or choose its zone "
             "from the list, such as \u201cUnited States: New York\u201d."_s);
}

void tst_PlaceAtlas::refusalsQuoteWhatWasTypedShortAndIsolated_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");
    // The quote wraps the text in curly quotes and in the Unicode first-strong isolate and
    // pop-isolate marks, so right-to-left text cannot reorder the sentence around it.
    QTest::newRow("short") << u"Qwxzzy"_s << u"\u201c\u2068Qwxzzy\u2069\u201d"_s;
    // 200 characters are cut to 40, with the ellipsis placed inside the isolation marks.
    QTest::newRow("200 characters")
        << QString(200, u'x') << u"\u201c\u2068"_s + QString(40, u'x') + u"\u2026\u2069\u201d"_s;
    // Word text is cut at a word boundary within the 40-character limit: eight words, 39
    // characters, then the ellipsis.
    QTest::newRow("2,000 words") << u"word "_s.repeated(
        2000) << u"\u201c\u2068word word word word word word word word\u2026\u2069\u201d"_s;
    QTest::newRow("right to left")
        << u"\u05d9\u05e8\u05d5\u05e9\u05dc\u05d9\u05dd X"_s
        << u"\u201c\u2068\u05d9\u05e8\u05d5\u05e9\u05dc\u05d9\u05dd X\u2069\u201d"_s;
    // A newline and the Unicode line separator each become a single space.
    QTest::newRow("lines") << u"a\nb\u2028c"_s << u"\u201c\u2068a b c\u2069\u201d"_s;
}

void tst_PlaceAtlas::refusalsQuoteWhatWasTypedShortAndIsolated()
{
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    // quotedTyped is checked on its own and again as the opening of find()'s refusal; the refusal
    // stays under 250 characters even for input of 10,000 characters.
    QCOMPARE(quotedTyped(typed), quoted);
    const PlaceLookup lookup = atlas->find(typed);
    QVERIFY(!lookup.place);
    QVERIFY2(lookup.refusal.startsWith(quoted), qPrintable(lookup.refusal));
    QVERIFY(lookup.refusal.size() < 250);
}

// The list the dialog completes from, as a whole: every entry a zone Qt can use, and no label
// longer than the place box takes.
void tst_PlaceAtlas::everyPlaceIsAZoneTheDatabaseKnows()
{
    // A set, so each distinct zone id is checked only once however many places share it.
    QSet<QByteArray> zones;
    for (const Place &place : atlas->places()) {
        // longestLabel must bound every label, so the place box sized by it fits them all.
        QVERIFY2(place.label.size() <= atlas->longestLabel(), qPrintable(place.label));
        zones.insert(place.zoneId);
    }
    for (const QByteArray &zone : std::as_const(zones)) {
        // Every zone in the atlas must pass checkedZone with no refusal and a valid QTimeZone.
        const ZoneChoice choice = checkedZone(zone);
        QVERIFY2(choice.refusal.isEmpty() && choice.zone.isValid(), zone.constData());
    }
}

void tst_PlaceAtlas::namesFoldWithoutAccentsOrCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folded");
    // Folding lowercases and strips combining accents.
    QTest::newRow("accents") << u"S\u00e3o Paulo"_s << u"sao paulo"_s;
    // Letters with no decomposition, such as the stroked L, still fold to plain letters.
    QTest::newRow("letters without accents") << u"\u0141\u00f3d\u017a"_s << u"lodz"_s;
    QTest::newRow("apostrophes") << u"C\u00f4te d\u2019Ivoire"_s << u"cote d'ivoire"_s;
    // Underscores, as in zone ids, become spaces.
    QTest::newRow("underscore") << u"Buenos_Aires"_s << u"buenos aires"_s;
    QTest::newRow("colon without its space")
        << u"United States:Chicago"_s << u"united states: chicago"_s;
    // Runs of blanks collapse to one, blanks before a comma go, and the ends are trimmed.
    QTest::newRow("blanks") << u"  New   York , NY "_s << u"new york, ny"_s;
}

void tst_PlaceAtlas::namesFoldWithoutAccentsOrCase()
{
    QFETCH(QString, name);
    QFETCH(QString, folded);
    QCOMPARE(foldedName(name), folded);
}

void tst_PlaceAtlas::theAtlasIsBuiltOffTheAskingThread()
{
    // By the time tests run, the loader reports ready, and the thread id it recorded differs from
    // the one running the test.
    QVERIFY(loader->ready());
    QVERIFY(loader->builtOn() != std::this_thread::get_id());
}

// No application object is created; every test here runs without a QApplication or
// QCoreApplication instance.
QTEST_APPLESS_MAIN(tst_PlaceAtlas)
#include "tst_placeatlas.moc"
