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
    {"Aries, Mars", SignIndex{0}, DeityIndex{0}, "Mars", "Mars"},
    {"Aries, Minerva", SignIndex{0}, DeityIndex{1}, "Mars", "Mars"},
    {"Taurus, Venus", SignIndex{1}, DeityIndex{2}, "Venus", "Venus"},
    {"Gemini, Castor and Pollux", SignIndex{2}, DeityIndex{3}, "Mercury", "Mercury"},
    {"Cancer, Mercury", SignIndex{3}, DeityIndex{4}, "Mercury", "Mercury"},
    {"Leo, Venus", SignIndex{4}, DeityIndex{2}, "Venus", "Venus"},
    {"Virgo, Attis", SignIndex{5}, DeityIndex{5}, "Mercury", "Mercury"},
    {"Virgo, Ceres", SignIndex{5}, DeityIndex{6}, "Mercury", "Mercury"},
    {"Virgo, Adonis", SignIndex{5}, DeityIndex{7}, "Mercury", "Mercury"},
    {"Libra, Vulcan", SignIndex{6}, DeityIndex{8}, "Venus", "Venus"},
    {"Scorpio, Mars", SignIndex{7}, DeityIndex{0}, "Mars", "Mars"},
    {"Sagittarius, Diana", SignIndex{8}, DeityIndex{9}, "Moon", "Luna"},
    {"Capricorn, Pan", SignIndex{9}, DeityIndex{10}, "Saturn", "Saturn"},
    {"Capricorn, Vesta", SignIndex{9}, DeityIndex{11}, "Saturn", "Saturn"},
    {"Aquarius, Juno", SignIndex{10}, DeityIndex{12}, "Uranus", "Caelus"},
    {"Pisces, Neptune", SignIndex{11}, DeityIndex{13}, "Neptune", "Neptune"},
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

    const std::optional<PlanetIndex> row = deityPlanet(sign, deity);
    QVERIFY(row.has_value());
    QCOMPARE(toQString(PlanetName.cells[std::size_t(*row)]), planet);
    QCOMPARE(toQString(PlanetRomanName.cells[std::size_t(*row)]), roman);
}

// The table above is only worth its name if it misses no pair of the catalogue
// and invents none.
void tst_DeityPlanet::theTableHoldsEveryPairTheSignsList()
{
    QSet<QString> listed;
    for (const SignIndex sign : AllSigns) {
        for (const DeityIndex deity : deitiesOfSign(sign))
            listed.insert(u"%1/%2"_s.arg(rowOf(sign)).arg(rowOf(deity)));
    }
    QSet<QString> tabled;
    for (const Pairing &p : pairings)
        tabled.insert(u"%1/%2"_s.arg(rowOf(p.sign)).arg(rowOf(p.deity)));
    QCOMPARE(tabled, listed);
    QCOMPARE(listed.size(), 16);
}

void tst_DeityPlanet::aSignOrDeityOutsideItsTableHasNoPlanet_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<DeityIndex>("deity");
    QTest::newRow("sign before Aries") << SignIndex{-1} << DeityIndex{0};
    QTest::newRow("sign after Pisces") << SignIndex{SignCount} << DeityIndex{1};
    QTest::newRow("sign far beyond") << SignIndex{1000} << DeityIndex{13};
    QTest::newRow("deity before Mars") << SignIndex{0} << DeityIndex{-1};
    QTest::newRow("deity after Neptune") << SignIndex{0} << DeityIndex{DeityCount};
    QTest::newRow("namesake under no sign") << SignIndex{-1} << DeityIndex{13};
    QTest::newRow("Diana under no sign") << SignIndex{SignCount} << DeityIndex{9};
}

void tst_DeityPlanet::aSignOrDeityOutsideItsTableHasNoPlanet()
{
    QFETCH(SignIndex, sign);
    QFETCH(DeityIndex, deity);
    QVERIFY(!deityPlanet(sign, deity).has_value());
}

QTEST_GUILESS_MAIN(tst_DeityPlanet)
#include "tst_deityplanet.moc"
