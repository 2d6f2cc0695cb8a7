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
    const char *tie; // the two fields' tooltip and description
};

// Every sign with every deity it lists, the planet its deity page shows, and what ties that
// planet to the deity. Where the deity had a planet of her own, the tie names the ancient
// writer who calls it hers: Cicero, De Natura Deorum 2.52-53 (the five planets, each the star
// of its god) and 2.68-69 (Diana is the Moon); Pliny, Natural History 2.37 (some called the
// star of Venus Juno's). Where she had none, the page shows the sign's ruling planet, whose
// house the sign is in Ptolemy, Tetrabiblos 1.17.
constexpr Pairing pairings[] = {
    {"Aries, Mars", SignIndex{0}, DeityIndex{0}, "Mars", "Mars",
     "The planet the Romans called the star of Mars (Cicero, De Natura Deorum 2.52-53)"},
    {"Aries, Minerva", SignIndex{0}, DeityIndex{1}, "Mars", "Mars",
     "Aries's ruling planet (Ptolemy, Tetrabiblos 1.17); Minerva had no planet of her own"},
    {"Taurus, Venus", SignIndex{1}, DeityIndex{2}, "Venus", "Venus",
     "The planet the Romans called the star of Venus (Cicero, De Natura Deorum 2.52-53)"},
    {"Gemini, Castor and Pollux", SignIndex{2}, DeityIndex{3}, "Mercury", "Mercury",
     "Gemini's ruling planet (Ptolemy, Tetrabiblos 1.17); Castor and Pollux had no planet of "
     "their own, though the Twins in the sky are theirs"},
    {"Cancer, Mercury", SignIndex{3}, DeityIndex{4}, "Mercury", "Mercury",
     "The planet the Romans called the star of Mercury (Cicero, De Natura Deorum 2.52-53)"},
    {"Leo, Venus", SignIndex{4}, DeityIndex{2}, "Venus", "Venus",
     "The planet the Romans called the star of Venus (Cicero, De Natura Deorum 2.52-53)"},
    {"Virgo, Attis", SignIndex{5}, DeityIndex{5}, "Mercury", "Mercury",
     "Virgo's ruling planet (Ptolemy, Tetrabiblos 1.17); Attis had no planet of his own"},
    {"Virgo, Ceres", SignIndex{5}, DeityIndex{6}, "Mercury", "Mercury",
     "Virgo's ruling planet (Ptolemy, Tetrabiblos 1.17); Ceres had no planet of her own"},
    {"Virgo, Adonis", SignIndex{5}, DeityIndex{7}, "Mercury", "Mercury",
     "Virgo's ruling planet (Ptolemy, Tetrabiblos 1.17); Adonis had no planet of his own"},
    {"Libra, Vulcan", SignIndex{6}, DeityIndex{8}, "Venus", "Venus",
     "Libra's ruling planet (Ptolemy, Tetrabiblos 1.17); Vulcan had no planet of his own"},
    {"Scorpio, Mars", SignIndex{7}, DeityIndex{0}, "Mars", "Mars",
     "The planet the Romans called the star of Mars (Cicero, De Natura Deorum 2.52-53)"},
    {"Sagittarius, Diana", SignIndex{8}, DeityIndex{9}, "Moon", "Luna",
     "The Moon, which the Romans took for Diana (Cicero, De Natura Deorum 2.68-69)"},
    {"Capricorn, Pan", SignIndex{9}, DeityIndex{10}, "Saturn", "Saturn",
     "Capricorn's ruling planet (Ptolemy, Tetrabiblos 1.17); Pan had no planet of his own"},
    {"Capricorn, Vesta", SignIndex{9}, DeityIndex{11}, "Saturn", "Saturn",
     "Capricorn's ruling planet (Ptolemy, Tetrabiblos 1.17); Vesta had no planet of her own"},
    {"Aquarius, Juno", SignIndex{10}, DeityIndex{12}, "Venus", "Venus",
     "The planet Venus, which some called Juno's star (Pliny, Natural History 2.37)"},
    {"Pisces, Neptune", SignIndex{11}, DeityIndex{13}, "Neptune", "Neptune",
     "The planet found in 1846 and named for Neptune; the Romans knew no such planet"},
};

} // namespace

class tst_DeityPlanet : public QObject
{
    Q_OBJECT

private slots:
    void eachListedDeityShowsItsPlanet_data();
    void eachListedDeityShowsItsPlanet();
    void eachPlanetSaysWhatTiesItToTheDeity_data();
    void eachPlanetSaysWhatTiesItToTheDeity();
    void aRulingPlanetOnlyModernAstrologyGivesSaysSo_data();
    void aRulingPlanetOnlyModernAstrologyGivesSaysSo();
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

void tst_DeityPlanet::eachPlanetSaysWhatTiesItToTheDeity_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<DeityIndex>("deity");
    QTest::addColumn<QString>("tie");
    for (const Pairing &p : pairings)
        QTest::newRow(p.row) << p.sign << p.deity << QString::fromLatin1(p.tie);
}

void tst_DeityPlanet::eachPlanetSaysWhatTiesItToTheDeity()
{
    QFETCH(SignIndex, sign);
    QFETCH(DeityIndex, deity);
    QFETCH(QString, tie);
    QCOMPARE(QString::fromStdString(deityPlanetTie(sign, deity)), tie);
}

// Uranus, Neptune and Pluto came long after Ptolemy: a deity without a planet of her own,
// read under a sign they rule, is told that the rule is modern. (No sign lists such a pair;
// the page can still be asked for one.)
void tst_DeityPlanet::aRulingPlanetOnlyModernAstrologyGivesSaysSo_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<DeityIndex>("deity");
    QTest::addColumn<QString>("tie");
    QTest::newRow("Minerva under Scorpio")
        << SignIndex{7} << DeityIndex{1}
        << u"Scorpio's ruling planet in modern astrology; Minerva had no planet of her own"_s;
    QTest::newRow("Vesta under Aquarius")
        << SignIndex{10} << DeityIndex{11}
        << u"Aquarius's ruling planet in modern astrology; Vesta had no planet of her own"_s;
    QTest::newRow("Pan under Pisces")
        << SignIndex{11} << DeityIndex{10}
        << u"Pisces's ruling planet in modern astrology; Pan had no planet of his own"_s;
    QTest::newRow("Juno keeps her own star under Aquarius")
        << SignIndex{10} << DeityIndex{12}
        << u"The planet Venus, which some called Juno's star (Pliny, Natural History 2.37)"_s;
}

void tst_DeityPlanet::aRulingPlanetOnlyModernAstrologyGivesSaysSo()
{
    QFETCH(SignIndex, sign);
    QFETCH(DeityIndex, deity);
    QFETCH(QString, tie);
    QCOMPARE(QString::fromStdString(deityPlanetTie(sign, deity)), tie);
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
    QVERIFY(deityPlanetTie(sign, deity).empty());
}

QTEST_GUILESS_MAIN(tst_DeityPlanet)
#include "tst_deityplanet.moc"
