/*
 * Checks the catalogue's sign, planet and deity tables with Qt Test, one private slot per
 * property, reading the const tables directly so no test depends on another's state. Helpers in
 * the anonymous namespace turn table cells into QString, visit all 27 columns by name through
 * forEachColumn, and re-read each sign's deity index list from its text apart from the catalogue's
 * own deitiesOfSign, so the two readings can be compared. Data-driven slots pair a _data function
 * that builds named rows with a body that takes them by QFETCH. Several tests pin exact lengths,
 * counts and spellings, so any edit to the text shows up as a failure.
 */
#include "catalogue/catalogue.h"
#include "catalogue/deitylist.h"
#include "testhelpers.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

namespace {

// Calls visit(name, column) for every column of the three catalogues.
template<typename Visit>
void forEachColumn(Visit &&visit)
{
    // The columns have different types, so visit must be a generic lambda, and the string name is
    // the only way readColumn can pick one; adding a column means adding a call here and raising
    // columnCount, which everyRowIsFilledAndEverySpareSlotIsEmpty compares against the number of
    // calls made.
    visit(u"SignName"_s, SignName);
    visit(u"SignElement"_s, SignElement);
    visit(u"SignRulingPlanet"_s, SignRulingPlanet);
    visit(u"SignPositiveTraits"_s, SignPositiveTraits);
    visit(u"SignNegativeTraits"_s, SignNegativeTraits);
    visit(u"SignLuckyNumber"_s, SignLuckyNumber);
    visit(u"SignLuckyColor"_s, SignLuckyColor);
    visit(u"SignLuckyDay"_s, SignLuckyDay);
    visit(u"SignCompatibility"_s, SignCompatibility);
    visit(u"SignFamousPersons"_s, SignFamousPersons);
    visit(u"SignBirthStone"_s, SignBirthStone);
    visit(u"SignQuality"_s, SignQuality);
    visit(u"SignDeityIndexList"_s, SignDeityIndexList);
    visit(u"PlanetName"_s, PlanetName);
    visit(u"PlanetRomanName"_s, PlanetRomanName);
    visit(u"DeityName"_s, DeityName);
    visit(u"DeityInterpretation"_s, DeityInterpretation);
    visit(u"DeityColors"_s, DeityColors);
    visit(u"DeityGemsAndMetals"_s, DeityGemsAndMetals);
    visit(u"DeityPerfumes"_s, DeityPerfumes);
    visit(u"DeityPlants"_s, DeityPlants);
    visit(u"DeityAnimals"_s, DeityAnimals);
    visit(u"DeityChildren"_s, DeityChildren);
    visit(u"DeitySpouse"_s, DeitySpouse);
    visit(u"DeityParents"_s, DeityParents);
    visit(u"DeitySymbols"_s, DeitySymbols);
    visit(u"DeityAppearance"_s, DeityAppearance);
}

// Must equal the number of visit calls in forEachColumn, or
// everyRowIsFilledAndEverySpareSlotIsEmpty fails its final count.
constexpr int columnCount = 27;

// Each table has one slot more than it has rows: the spare one is the last.
static_assert(SignColumn::slotCount() == 13 && SignColumn::spareSlot() == 12);
// Worked numbers: 15 deity slots with spare slot 14 leave rows 0 to 13, fourteen deities; 12
// planet slots leave rows 0 to 10, the eleven rows listed in planetRowsAreExact_data.
static_assert(DeityColumn::slotCount() == 15 && DeityColumn::spareSlot() == 14);
static_assert(PlanetColumn::slotCount() == 12 && PlanetColumn::spareSlot() == 11);

// Nothing can write a table, so loading them again cannot change a slot.
static_assert(
    std::is_const_v<
        decltype(SignName)> && std::is_const_v<decltype(DeityName)> && std::is_const_v<decltype(PlanetName)>);

// The text of one slot of the column called name; nothing when there is no
// such column or the read is refused.
std::optional<QString> readColumn(const QString &name, int slot)
{
    // Stays empty unless a column of that exact name is found and its read succeeds; the names in
    // forEachColumn are distinct, so at most one visit sets it.
    std::optional<QString> text;
    forEachColumn([&](const QString &columnName, const auto &column) {
        if (columnName != name)
            return;
        // A refused read, such as a slot past the spare one, leaves text empty, so the caller
        // fails on has_value instead of comparing text.
        if (const auto value = column.read(slot))
            text = toQString(*value);
    });
    return text;
}

QString signAt(SignIndex sign)
{
    return toQString(SignName[sign]);
}

QString deityAt(DeityIndex deity)
{
    return toQString(DeityName[deity]);
}

// The deity indices of a sign's list, read from its text here, apart from the
// catalogue's own reading: split at "/", the last item empty, every other one
// a number. *ok turns false when the text is not of that form.
QList<int> deitiesOf(SignIndex sign, bool *ok)
{
    // Worked example: "5/6/7/" splits into "5", "6", "7" and "", four items with the last empty,
    // so ok holds and the loop reads 5, 6, 7; "2" without the slash, or an empty text, gives a
    // single item and ok turns false.
    const QStringList items = toQString(SignDeityIndexList[sign]).split(u'/');
    *ok = items.size() >= 2 && items.constLast().isEmpty();
    QList<int> deities;
    // The loop stops once toInt rejects an item, and QString::toInt yields 0 for that item, so the
    // list can end in a false 0; callers must check ok before trusting it.
    for (qsizetype i = 0; *ok && i + 1 < items.size(); ++i)
        deities.append(items.at(i).toInt(ok));
    return deities;
}

// Maps the catalogue's DeityIndex values to plain rows so they compare directly with the ints
// deitiesOf reads from text.
QList<int> rowsOf(const DeityIndexList &deities)
{
    QList<int> rows;
    for (const DeityIndex deity : deities)
        rows.append(rowOf(deity));
    return rows;
}

QStringList splitNames(std::string_view list)
{
    // Splits only at a comma followed by a blank, so a comma without one stays inside a piece,
    // where famousPersonsAreListsOfTheRightSize catches it.
    return toQString(list).split(u", "_s);
}

bool isPrintableAscii(std::string_view text)
{
    // 0x20 to 0x7e is space through tilde: tabs, line breaks and every byte of a multi-byte UTF-8
    // character fail, whether char is signed or not.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// Indexed by sign row: Leo has 6 names, Sagittarius and Capricorn 7, every other sign 5, 65 in
// all, and all must be distinct.
constexpr std::array<int, SignCount> famousPersonCounts{5, 5, 5, 5, 6, 5, 5, 5, 7, 7, 5, 5};

} // namespace

// Qt Test runs each private slot as a test function; a slot whose name ends in _data is not run
// itself but supplies rows to the slot of the same name without the suffix.
class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void signNamesRunFromAriesToPiscesAndAreDistinct();
    void everyRulingPlanetIsAPlanetAndOnlyEarthIsUnused();
    void everyCompatibilityJoinsTwoSignNames();
    void elementsAndQualitiesRepeatInTheirCycles();
    void deityListsParseAndTogetherNameEveryDeity();
    void parsedDeityListsHoldTheirText();
    void deityListsResolveToTheirDeities_data();
    void deityListsResolveToTheirDeities();
    void oddLookingValuesAreExact_data();
    void oddLookingValuesAreExact();
    void planetRowsAreExact_data();
    void planetRowsAreExact();
    void pictureKeysNameEveryPicture();

    void positiveTraitsAreParagraphsWithLeoLongestAndVirgoShortest();
    void negativeTraitsAreParagraphsBetweenTheirBounds();
    void famousPersonsAreListsOfTheRightSize();
    void deityInterpretationsAreParagraphsWithAdonisShortest();
    void deityAppearancesArePhrasesExceptForVulcanAndVesta();
    void everyTextIsPlainAsciiWithoutStrayBlanks();

    void everyRowIsFilledAndEverySpareSlotIsEmpty();
    void readsOutsideATableAreRefused();
    void findSignFindsEachName_data();
    void findSignFindsEachName();
    void findSignFindsNothingForAnyOtherText_data();
    void findSignFindsNothingForAnyOtherText();
};

void tst_Catalogue::signNamesRunFromAriesToPiscesAndAreDistinct()
{
    const QStringList expected{u"Aries"_s,       u"Taurus"_s,    u"Gemini"_s,   u"Cancer"_s,
                               u"Leo"_s,         u"Virgo"_s,     u"Libra"_s,    u"Scorpio"_s,
                               u"Sagittarius"_s, u"Capricorn"_s, u"Aquarius"_s, u"Pisces"_s};
    QStringList names;
    for (const SignIndex sign : AllSigns)
        names.append(signAt(sign));
    QCOMPARE(names, expected);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), SignCount);
}

void tst_Catalogue::everyRulingPlanetIsAPlanetAndOnlyEarthIsUnused()
{
    QSet<QString> planets;
    for (const PlanetIndex planet : AllPlanets)
        planets.insert(toQString(PlanetName[planet]));

    QSet<QString> used;
    for (const SignIndex sign : AllSigns) {
        const QString planet = toQString(SignRulingPlanet[sign]);
        QVERIFY2(planets.contains(planet), qPrintable(signAt(sign) + u": "_s + planet));
        used.insert(planet);
    }
    // The planet set holds all eleven names, so a difference of Earth alone means each other
    // planet, Pluto included through Scorpio, rules at least one sign.
    QCOMPARE(planets - used, QSet<QString>{u"Earth"_s});
}

void tst_Catalogue::everyCompatibilityJoinsTwoSignNames()
{
    QStringList names;
    for (const SignIndex sign : AllSigns)
        names.append(signAt(sign));

    for (const SignIndex sign : AllSigns) {
        const QStringList parts = splitNames(SignCompatibility[sign]);
        // Exactly two parts means the text holds one ", " separator, as in "Taurus, Virgo".
        QVERIFY2(parts.size() == 2, qPrintable(signAt(sign)));
        QVERIFY2(names.contains(parts.at(0)), qPrintable(signAt(sign)));
        QVERIFY2(names.contains(parts.at(1)), qPrintable(signAt(sign)));
    }
}

void tst_Catalogue::elementsAndQualitiesRepeatInTheirCycles()
{
    const QStringList elements{u"Fire"_s, u"Earth"_s, u"Air"_s, u"Water"_s};
    const QStringList qualities{u"Cardinal"_s, u"Fixed"_s, u"Mutable"_s};
    for (const SignIndex sign : AllSigns) {
        // Worked cycle: Aries, row 0, is Fire and Cardinal; Leo, row 4, is Fire again (4 % 4 = 0)
        // and Fixed (4 % 3 = 1); Cancer, row 3, is Water and Cardinal.
        QCOMPARE(toQString(SignElement[sign]), elements.at(rowOf(sign) % 4));
        QCOMPARE(toQString(SignQuality[sign]), qualities.at(rowOf(sign) % 3));
    }
}

void tst_Catalogue::deityListsParseAndTogetherNameEveryDeity()
{
    QSet<int> named;
    QList<SignIndex> listingMars;
    QList<SignIndex> listingVenus;
    for (const SignIndex sign : AllSigns) {
        bool ok = false;
        const QList<int> deities = deitiesOf(sign, &ok);
        QVERIFY2(ok, qPrintable(signAt(sign)));
        QVERIFY2(!deities.empty(), qPrintable(signAt(sign)));
        for (const int deity : deities) {
            // The range check comes before insertion, so a named set of size DeityCount proves
            // each index from 0 to DeityCount - 1 appears in some list.
            QVERIFY(deity >= 0 && deity < DeityCount);
            named.insert(deity);
            // Row 0 is Mars and row 2 Venus, as the rows of deityListsResolveToTheirDeities_data
            // confirm; these are the only two deities expected in two signs' lists.
            if (deity == 0)
                listingMars.append(sign);
            if (deity == 2)
                listingVenus.append(sign);
        }
    }
    QCOMPARE(named.size(), DeityCount);
    QCOMPARE(listingMars, (QList<SignIndex>{SignIndex{0}, SignIndex{7}}));  // Aries, Scorpio
    QCOMPARE(listingVenus, (QList<SignIndex>{SignIndex{1}, SignIndex{4}})); // Taurus, Leo
}

// The lists the program steps through are read from the text as the catalogue
// is compiled: the same deities, in the same order, and nothing more.
void tst_Catalogue::parsedDeityListsHoldTheirText()
{
    for (const SignIndex sign : AllSigns) {
        bool ok = false;
        const QList<int> fromText = deitiesOf(sign, &ok);
        QVERIFY2(ok, qPrintable(signAt(sign)));
        // Compares the catalogue's compiled list, mapped to rows, with the independent text
        // reading, so a list the catalogue reads differently or cuts short fails here; Virgo's
        // three deities is the largest list MostDeitiesOfASign must allow.
        QCOMPARE(rowsOf(deitiesOfSign(sign)), fromText);
        QVERIFY(deitiesOfSign(sign).size() <= MostDeitiesOfASign);
    }
}

void tst_Catalogue::deityListsResolveToTheirDeities_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("deities");

    // Each row pins the raw list text, then the names its indices resolve to, in list order.
    QTest::newRow("Aries") << SignIndex{0} << u"0/1/"_s << QStringList{u"Mars"_s, u"Minerva"_s};
    QTest::newRow("Taurus") << SignIndex{1} << u"2/"_s << QStringList{u"Venus"_s};
    QTest::newRow("Gemini") << SignIndex{2} << u"3/"_s << QStringList{u"Castor and Pullux"_s};
    QTest::newRow("Cancer") << SignIndex{3} << u"4/"_s << QStringList{u"Mercury"_s};
    QTest::newRow("Leo") << SignIndex{4} << u"2/"_s << QStringList{u"Venus"_s};
    QTest::newRow("Virgo") << SignIndex{5} << u"5/6/7/"_s
                           << QStringList{u"Attis"_s, u"Ceres"_s, u"Adonis"_s};
    QTest::newRow("Libra") << SignIndex{6} << u"8/"_s << QStringList{u"Vulcan"_s};
    QTest::newRow("Scorpio") << SignIndex{7} << u"0/"_s << QStringList{u"Mars"_s};
    QTest::newRow("Sagittarius") << SignIndex{8} << u"9/"_s << QStringList{u"Diana, as archer"_s};
    QTest::newRow("Capricorn") << SignIndex{9} << u"10/11/"_s << QStringList{u"Pan"_s, u"Vesta"_s};
    QTest::newRow("Aquarius") << SignIndex{10} << u"12/"_s << QStringList{u"Juno"_s};
    QTest::newRow("Pisces") << SignIndex{11} << u"13/"_s << QStringList{u"Neptune"_s};
}

void tst_Catalogue::deityListsResolveToTheirDeities()
{
    QFETCH(SignIndex, sign);
    QFETCH(QString, list);
    QFETCH(QStringList, deities);

    // The raw text is compared first, so a changed list is reported as a text change before any
    // name mismatch.
    QCOMPARE(toQString(SignDeityIndexList[sign]), list);

    bool ok = false;
    QStringList resolved;
    for (const int deity : deitiesOf(sign, &ok))
        resolved.append(deityAt(DeityIndex{deity}));
    // If ok is false the resolved names may be partial or hold a false 0, so this check fails the
    // row even when the names happened to match.
    QVERIFY(ok);
    QCOMPARE(resolved, deities);

    // The program's own reading of the list: the same deities, in order.
    QStringList stepped;
    for (const DeityIndex deity : deitiesOfSign(sign))
        stepped.append(deityAt(deity));
    QCOMPARE(stepped, deities);
}

void tst_Catalogue::oddLookingValuesAreExact_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("value");

    // The column is named by string and found through readColumn, so a misspelt column name makes
    // the read come back empty and the row fails at has_value.
    auto row = [](const char *name, const QString &column, int slot, const QString &value) {
        QTest::newRow(name) << column << slot << value;
    };
    // Values that look like slips and are shown as they have always been written: no comma
    // before Diamond, one inside Orange Blossom, the twins' name spelt Pullux.
    row("Mars gems", u"DeityGemsAndMetals"_s, 0, u"Gold, Ruby Diamond"_s);
    row("Ceres perfumes", u"DeityPerfumes"_s, 6, u"Orange, Blossom, Patchouli, Cinnamon"_s);
    row("Pan children", u"DeityChildren"_s, 10, u"Twelve panes"_s);
    row("Pan spouse", u"DeitySpouse"_s, 10, u"Aex"_s);
    row("twins' parents", u"DeityParents"_s, 3, u"Leda and Zeus/Tyndareus"_s);
    row("Attis parents", u"DeityParents"_s, 5, u"Cybele"_s);
    row("Attis spouse", u"DeitySpouse"_s, 5, u"Cybele"_s);
    row("twins' name", u"DeityName"_s, 3, u"Castor and Pullux"_s);
    row("Diana's name", u"DeityName"_s, 9, u"Diana, as archer"_s);
    row("Ceres spouse", u"DeitySpouse"_s, 6, u"Not Married"_s);
    row("Mercury spouse", u"DeitySpouse"_s, 4, u"None"_s);
    row("Mars plants", u"DeityPlants"_s, 0, u"None"_s);
    row("Vesta symbol", u"DeitySymbols"_s, 11, u"Sacred fire"_s);
    row("Mars parents", u"DeityParents"_s, 0, u"Jupiter and Juno"_s);
    row("Minerva parents", u"DeityParents"_s, 1, u"Jupiter and Juno"_s);
    row("Vulcan parents", u"DeityParents"_s, 8, u"Jupiter and Juno"_s);
    row("Juno parents", u"DeityParents"_s, 12, u"Saturn and Rhea"_s);
    row("Neptune parents", u"DeityParents"_s, 13, u"Saturn and Rhea"_s);
    row("Vulcan appearance", u"DeityAppearance"_s, 8, u"NA"_s);
    row("Vesta appearance", u"DeityAppearance"_s, 11, u"NA"_s);
    row("Attis colours", u"DeityColors"_s, 5, u"NA"_s);
    row("Capricorn compatibility", u"SignCompatibility"_s, 9, u"Taurus, Virgo"_s);
    row("Aquarius compatibility", u"SignCompatibility"_s, 10, u"Taurus, Virgo"_s);
    row("Pisces compatibility", u"SignCompatibility"_s, 11, u"Taurus, Virgo"_s);
    row("Virgo colour", u"SignLuckyColor"_s, 5, u"Blue"_s);
    row("Libra colour", u"SignLuckyColor"_s, 6, u"Blue"_s);
    row("Scorpio colour", u"SignLuckyColor"_s, 7, u"Burgundy and Black"_s);
    row("Pisces colour", u"SignLuckyColor"_s, 11, u"Sea green"_s);
    row("Leo numbers", u"SignLuckyNumber"_s, 4, u"8, 9"_s);
    row("Capricorn numbers", u"SignLuckyNumber"_s, 9, u"8, 2"_s);
    row("Scorpio planet", u"SignRulingPlanet"_s, 7, u"Pluto"_s);
}

void tst_Catalogue::oddLookingValuesAreExact()
{
    QFETCH(QString, column);
    QFETCH(int, slot);
    QFETCH(QString, value);

    const std::optional<QString> text = readColumn(column, slot);
    // Checked before dereferencing, so an unknown column or a refused slot fails the row rather
    // than reading an empty optional.
    QVERIFY(text.has_value());
    QCOMPARE(*text, value);
}

void tst_Catalogue::planetRowsAreExact_data()
{
    QTest::addColumn<PlanetIndex>("planet");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("romanName");

    // Planet rows 0 to 10; the spare slot 11 is left to everyRowIsFilledAndEverySpareSlotIsEmpty.
    QTest::newRow("Sun") << PlanetIndex{0} << u"Sun"_s << u"Sol"_s;
    QTest::newRow("Moon") << PlanetIndex{1} << u"Moon"_s << u"Luna"_s;
    QTest::newRow("Mercury") << PlanetIndex{2} << u"Mercury"_s << u"Mercury"_s;
    QTest::newRow("Venus") << PlanetIndex{3} << u"Venus"_s << u"Venus"_s;
    QTest::newRow("Earth") << PlanetIndex{4} << u"Earth"_s << u"Terra"_s;
    QTest::newRow("Mars") << PlanetIndex{5} << u"Mars"_s << u"Mars"_s;
    QTest::newRow("Jupiter") << PlanetIndex{6} << u"Jupiter"_s << u"Jupiter"_s;
    QTest::newRow("Saturn") << PlanetIndex{7} << u"Saturn"_s << u"Saturn"_s;
    QTest::newRow("Uranus") << PlanetIndex{8} << u"Uranus"_s << u"Caelus"_s;
    QTest::newRow("Neptune") << PlanetIndex{9} << u"Neptune"_s << u"Neptune"_s;
    QTest::newRow("Pluto") << PlanetIndex{10} << u"Pluto"_s << u"Pluto / Orcus"_s;
}

void tst_Catalogue::planetRowsAreExact()
{
    QFETCH(PlanetIndex, planet);
    QFETCH(QString, name);
    QFETCH(QString, romanName);

    QCOMPARE(toQString(PlanetName[planet]), name);
    QCOMPARE(toQString(PlanetRomanName[planet]), romanName);
}

void tst_Catalogue::pictureKeysNameEveryPicture()
{
    for (const SignIndex sign : AllSigns)
        QCOMPARE(toQString(SignPictureKey[std::size_t(sign)]), signAt(sign).toLower() + u".jpg"_s);

    // A deity's picture is named by its name up to any comma, lower case, without blanks:
    // "Diana, as archer" is diana, "Castor and Pullux" castorandpullux.
    for (const DeityIndex deity : AllDeities) {
        // section takes the text before the first comma, or the whole name when there is none.
        const QString name = deityAt(deity).section(u',', 0, 0);
        const QString key = name.toLower().remove(u' ');
        QCOMPARE(toQString(DeityPictureKey[std::size_t(deity)]), key);
    }
}

// Strengths run from 513 to 999 characters: Leo's, the longest, at exactly 999, so that the box
// is known to show a text of that length whole; Virgo's the shortest; every other between them.
void tst_Catalogue::positiveTraitsAreParagraphsWithLeoLongestAndVirgoShortest()
{
    constexpr SignIndex leo{4};
    constexpr SignIndex virgo{5};
    const std::size_t longest = SignPositiveTraits[leo].size();
    const std::size_t shortest = SignPositiveTraits[virgo].size();
    // Leo is pinned at exactly 999 characters and Virgo at no fewer than 513.
    QCOMPARE(longest, std::size_t(999));
    QVERIFY2(shortest >= 513, qPrintable(QString::number(shortest)));
    for (const SignIndex sign : AllSigns) {
        const std::string_view text = SignPositiveTraits[sign];
        QVERIFY2(text.ends_with('.'), qPrintable(signAt(sign)));
        // The bounds are strict, so a second sign tying Leo's or Virgo's length fails.
        if (sign != leo && sign != virgo)
            QVERIFY2(text.size() > shortest && text.size() < longest,
                     qPrintable(signAt(sign) + u": %1"_s.arg(text.size())));
    }
}

void tst_Catalogue::negativeTraitsAreParagraphsBetweenTheirBounds()
{
    // Starting at npos means the first text always lowers shortest; after twelve signs both hold
    // the real extremes, pinned at 331 and 655.
    std::size_t shortest = std::string_view::npos;
    std::size_t longest = 0;
    for (const SignIndex sign : AllSigns) {
        const std::string_view text = SignNegativeTraits[sign];
        QVERIFY2(text.ends_with('.'), qPrintable(signAt(sign)));
        shortest = std::min(shortest, text.size());
        longest = std::max(longest, text.size());
    }
    QCOMPARE(shortest, std::size_t(331));
    QCOMPARE(longest, std::size_t(655));
}

void tst_Catalogue::famousPersonsAreListsOfTheRightSize()
{
    QSet<QString> everyone;
    for (const SignIndex sign : AllSigns) {
        const std::string_view list = SignFamousPersons[sign];
        const QString where = signAt(sign);
        // Each whole list must be 70 to 110 characters long, counting separators.
        QVERIFY2(list.size() >= 70 && list.size() <= 110,
                 qPrintable(where + u": %1"_s.arg(list.size())));
        // The list must not end in a comma or full stop, so the last name splits off clean.
        QVERIFY2(!list.ends_with(',') && !list.ends_with('.'), qPrintable(where));

        const QStringList names = splitNames(list);
        QCOMPARE(names.size(), famousPersonCounts[std::size_t(sign)]);
        for (const QString &name : names) {
            QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(where));
            QVERIFY2(!name.contains(u','), qPrintable(where + u": "_s + name));
            QVERIFY2(name.at(0).isUpper(), qPrintable(where + u": "_s + name));
            // everyone spans all signs, so a name listed under two signs fails as well as one
            // repeated within a sign.
            QVERIFY2(!everyone.contains(name), qPrintable(u"listed twice: "_s + name));
            everyone.insert(name);
        }
    }
}

void tst_Catalogue::deityInterpretationsAreParagraphsWithAdonisShortest()
{
    constexpr DeityIndex mercury{4};
    constexpr DeityIndex ceres{6};
    constexpr DeityIndex adonis{7};
    // Adonis's story (the myrrh tree, the warning, the boar, the anemone) takes a
    // few sentences, and is still the shortest of the fourteen.
    const std::size_t adonisLength = DeityInterpretation[adonis].size();
    QVERIFY2(adonisLength >= 450 && adonisLength <= 650, qPrintable(QString::number(adonisLength)));
    // Mercury and Ceres are both exactly 890 characters and share the top; every other deity must
    // lie strictly between Adonis's length and 890.
    QCOMPARE(DeityInterpretation[mercury].size(), std::size_t(890));
    QCOMPARE(DeityInterpretation[ceres].size(), std::size_t(890));

    for (const DeityIndex deity : AllDeities) {
        const std::string_view text = DeityInterpretation[deity];
        const QString where = deityAt(deity);
        // "NA" fills empty cells elsewhere, as in the appearances of Vulcan and Vesta, but no
        // interpretation may be one.
        QVERIFY2(text != "NA", qPrintable(where));
        QVERIFY2(text.ends_with('.'), qPrintable(where));
        if (deity != mercury && deity != ceres && deity != adonis)
            QVERIFY2(text.size() > adonisLength && text.size() < 890,
                     qPrintable(where + u": %1"_s.arg(text.size())));
    }

    // The twins' text spells Pollux, though their name keeps Pullux.
    const QString twins = toQString(DeityInterpretation[DeityIndex{3}]);
    QVERIFY(twins.contains(u"Castor"_s));
    QVERIFY(twins.contains(u"Pollux"_s));
    QVERIFY(!twins.contains(u"Pullux"_s));
}

void tst_Catalogue::deityAppearancesArePhrasesExceptForVulcanAndVesta()
{
    for (const DeityIndex deity : AllDeities) {
        const std::string_view text = DeityAppearance[deity];
        const QString where = deityAt(deity);
        // Rows 8 and 11 are Vulcan and Vesta, whose appearance is the filler "NA" and is exempt
        // from the phrase checks.
        if (deity == DeityIndex{8} || deity == DeityIndex{11}) {
            QCOMPARE(toQString(text), u"NA"_s);
            continue;
        }
        QVERIFY2(text.size() >= 20 && text.size() <= 96,
                 qPrintable(where + u": %1"_s.arg(text.size())));
        // A failed length check returns first, so front() is reached only on a text of at least 20
        // characters.
        QVERIFY2(text.front() >= 'A' && text.front() <= 'Z', qPrintable(where));
        QVERIFY2(!text.ends_with('.'), qPrintable(where));
    }
}

void tst_Catalogue::everyTextIsPlainAsciiWithoutStrayBlanks()
{
    forEachColumn([](const QString &name, const auto &column) {
        // A failing check inside the lambda returns only from that visit, so forEachColumn goes on
        // to the next column.
        for (int slot = 0; slot < column.slotCount(); ++slot) {
            // The loop runs through the spare slot, which read accepts, as
            // readsOutsideATableAreRefused checks, and whose empty text passes every check here.
            const std::string_view text = *column.read(slot);
            const QString where = name + u"(%1)"_s.arg(slot);
            QVERIFY2(isPrintableAscii(text), qPrintable(where));
            QVERIFY2(!text.starts_with(' ') && !text.ends_with(' '), qPrintable(where));
            // Two blanks in a row anywhere in the text fail, as do blanks at either end.
            QVERIFY2(text.find("  ") == std::string_view::npos, qPrintable(where));
        }
    });
}

void tst_Catalogue::everyRowIsFilledAndEverySpareSlotIsEmpty()
{
    int columns = 0;
    forEachColumn([&](const QString &name, const auto &column) {
        ++columns;
        // The spare slot must be the last, so every slot before it is a row.
        QCOMPARE(column.spareSlot(), column.slotCount() - 1);
        for (int slot = 0; slot < column.spareSlot(); ++slot)
            QVERIFY2(!column.read(slot)->empty(), qPrintable(name + u"(%1)"_s.arg(slot)));
        // Holds only when the read succeeds and gives empty text; a refused read is an empty
        // optional and does not compare equal.
        QVERIFY2(column.read(column.spareSlot()) == std::string_view(), qPrintable(name));
    });
    QCOMPARE(columns, columnCount);
}

void tst_Catalogue::readsOutsideATableAreRefused()
{
    forEachColumn([](const QString &name, const auto &column) {
        // Probes both sides of each edge: -1 and spareSlot + 1 just outside, the int extremes far
        // outside, then 0 and spareSlot just inside.
        QVERIFY2(!column.read(-1).has_value(), qPrintable(name));
        QVERIFY2(!column.read(column.spareSlot() + 1).has_value(), qPrintable(name));
        QVERIFY2(!column.read(std::numeric_limits<int>::min()).has_value(), qPrintable(name));
        QVERIFY2(!column.read(std::numeric_limits<int>::max()).has_value(), qPrintable(name));
        QVERIFY2(column.read(0).has_value(), qPrintable(name));
        QVERIFY2(column.read(column.spareSlot()).has_value(), qPrintable(name));
    });
}

void tst_Catalogue::findSignFindsEachName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SignIndex>("sign");

    for (const SignIndex sign : AllSigns)
        QTest::newRow(qPrintable(signAt(sign))) << signAt(sign) << sign;
}

void tst_Catalogue::findSignFindsEachName()
{
    QFETCH(QString, name);
    QFETCH(SignIndex, sign);

    const std::string text = name.toStdString();
    // findSign is given the exact stored spelling and must return that sign's index.
    QCOMPARE(findSign(text), std::optional<SignIndex>(sign));
}

void tst_Catalogue::findSignFindsNothingForAnyOtherText_data()
{
    QTest::addColumn<QString>("name");

    // findSign must match exactly: case differs, blanks are not trimmed, and a planet name or a
    // compatibility pair is not a sign.
    QTest::newRow("lower case") << u"leo"_s;
    QTest::newRow("upper case") << u"LEO"_s;
    QTest::newRow("trailing blank") << u"Leo "_s;
    QTest::newRow("leading blank") << u" Leo"_s;
    // A null QString converts to an empty std::string, so this row passes findSign empty text.
    QTest::newRow("empty") << QString();
    QTest::newRow("planet name") << u"Mars"_s;
    QTest::newRow("two names") << u"Taurus, Virgo"_s;
}

void tst_Catalogue::findSignFindsNothingForAnyOtherText()
{
    QFETCH(QString, name);

    const std::string text = name.toStdString();
    QCOMPARE(findSign(text), std::optional<SignIndex>());
}

// Builds a main that runs every slot under a QCoreApplication without a GUI; the moc include is
// needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
