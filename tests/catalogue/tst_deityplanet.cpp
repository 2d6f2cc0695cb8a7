#include "catalogue/catalogue.h"
#include "catalogue/deitylist.h"
#include "catalogue/deityplanet.h"
#include "testhelpers.h"

#include <QSet>
#include <QTest>

#include <optional>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

namespace {

struct Pairing
{
    const char *row;
    SignIndex sign;
    DeityIndex deity;
    const char *planet;
    const char *roman;
};

// Every sign with every deity it lists, and the planet its deity page shows.
constexpr Pairing pairings[] = {
    {"Aries, Mars", 0, 0, "Mars", "Mars"},
    {"Aries, Minerva", 0, 1, "Mars", "Mars"},
    {"Taurus, Venus", 1, 2, "Venus", "Venus"},
    {"Gemini, Castor and Pullux", 2, 3, "Mercury", "Mercury"},
    {"Cancer, Mercury", 3, 4, "Mercury", "Mercury"},
    {"Leo, Venus", 4, 2, "Venus", "Venus"},
    {"Virgo, Attis", 5, 5, "Mercury", "Mercury"},
    {"Virgo, Ceres", 5, 6, "Mercury", "Mercury"},
    {"Virgo, Adonis", 5, 7, "Mercury", "Mercury"},
    {"Libra, Vulcan", 6, 8, "Venus", "Venus"},
    {"Scorpio, Mars", 7, 0, "Mars", "Mars"},
    {"Sagittarius, Diana", 8, 9, "Moon", "Luna"},
    {"Capricorn, Pan", 9, 10, "Saturn", "Saturn"},
    {"Capricorn, Vesta", 9, 11, "Saturn", "Saturn"},
    {"Aquarius, Juno", 10, 12, "Uranus", "Caelus"},
    {"Pisces, Neptune", 11, 13, "Neptune", "Neptune"},
};

} // namespace

class tst_DeityPlanet : public QObject
{
    Q_OBJECT

private slots:
    void eachListedDeityShowsItsPlanet_data();
    void eachListedDeityShowsItsPlanet();
    void theTableHoldsEveryPairTheSignsList();
    void aSignOrDeityOutsideItsTableHasNoPlanet_data();
    void aSignOrDeityOutsideItsTableHasNoPlanet();
};

void tst_DeityPlanet::eachListedDeityShowsItsPlanet_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<DeityIndex>("deity");
    QTest::addColumn<QString>("planet");
    QTest::addColumn<QString>("roman");
    for (const Pairing &p : pairings) {
        QTest::newRow(p.row) << p.sign << p.deity << QString::fromLatin1(p.planet)
                             << QString::fromLatin1(p.roman);
    }
}

void tst_DeityPlanet::eachListedDeityShowsItsPlanet()
{
    QFETCH(SignIndex, sign);
    QFETCH(DeityIndex, deity);
    QFETCH(QString, planet);
    QFETCH(QString, roman);

    const std::optional<PlanetIndex> row = DeityPlanet(sign, deity);
    QVERIFY(row.has_value());
    QCOMPARE(toQString(PlanetName.cells[std::size_t(*row)]), planet);
    QCOMPARE(toQString(PlanetRomanName.cells[std::size_t(*row)]), roman);
}

// The table above is only worth its name if it misses no pair of the catalogue
// and invents none.
void tst_DeityPlanet::theTableHoldsEveryPairTheSignsList()
{
    QSet<QString> listed;
    for (SignIndex sign = 0; sign < SignCount; ++sign) {
        const auto items = SplitDeityList(SignDeityIndexList.cells[std::size_t(sign)]);
        for (const std::string_view item : items) {
            if (const std::optional<DeityIndex> deity = ToDeityIndex(item))
                listed.insert(u"%1/%2"_s.arg(sign).arg(*deity));
        }
    }
    QSet<QString> tabled;
    for (const Pairing &p : pairings)
        tabled.insert(u"%1/%2"_s.arg(p.sign).arg(p.deity));
    QCOMPARE(tabled, listed);
    QCOMPARE(listed.size(), 16);
}

void tst_DeityPlanet::aSignOrDeityOutsideItsTableHasNoPlanet_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<DeityIndex>("deity");
    QTest::newRow("sign before Aries") << -1 << 0;
    QTest::newRow("sign after Pisces") << SignCount << 1;
    QTest::newRow("sign far beyond") << 1000 << 13;
    QTest::newRow("deity before Mars") << 0 << -1;
    QTest::newRow("deity after Neptune") << 0 << DeityCount;
    QTest::newRow("namesake under no sign") << -1 << 13;
    QTest::newRow("Diana under no sign") << SignCount << 9;
}

void tst_DeityPlanet::aSignOrDeityOutsideItsTableHasNoPlanet()
{
    QFETCH(SignIndex, sign);
    QFETCH(DeityIndex, deity);
    QVERIFY(!DeityPlanet(sign, deity).has_value());
}

QTEST_GUILESS_MAIN(tst_DeityPlanet)
#include "tst_deityplanet.moc"
