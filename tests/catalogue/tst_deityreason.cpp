#include "catalogue/catalogue.h"
#include "catalogue/deitylist.h"
#include "catalogue/deityreason.h"
#include "testhelpers.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <optional>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

namespace {

struct Pair
{
    const char *row;
    SignIndex sign;
    DeityIndex deity;
    ReasonBasis basis;
};

// Every deity each sign lists, and the authority for the pairing: the poet
// Manilius's guardian gods, the planets' houses in Ptolemy, the star myths,
// or none of antiquity.
constexpr Pair pairs[] = {
    {"Aries, Mars", SignIndex{0}, DeityIndex{0}, ReasonBasis::PlanetHouse},
    {"Aries, Minerva", SignIndex{0}, DeityIndex{1}, ReasonBasis::Manilius},
    {"Taurus, Venus", SignIndex{1}, DeityIndex{2}, ReasonBasis::Manilius},
    {"Gemini, Castor and Pollux", SignIndex{2}, DeityIndex{3}, ReasonBasis::StarMyth},
    {"Cancer, Mercury", SignIndex{3}, DeityIndex{4}, ReasonBasis::Manilius},
    {"Leo, Venus", SignIndex{4}, DeityIndex{2}, ReasonBasis::Modern},
    {"Virgo, Attis", SignIndex{5}, DeityIndex{5}, ReasonBasis::Modern},
    {"Virgo, Ceres", SignIndex{5}, DeityIndex{6}, ReasonBasis::Manilius},
    {"Virgo, Adonis", SignIndex{5}, DeityIndex{7}, ReasonBasis::Modern},
    {"Libra, Vulcan", SignIndex{6}, DeityIndex{8}, ReasonBasis::Manilius},
    {"Scorpio, Mars", SignIndex{7}, DeityIndex{0}, ReasonBasis::Manilius},
    {"Sagittarius, Diana", SignIndex{8}, DeityIndex{9}, ReasonBasis::Manilius},
    {"Capricorn, Pan", SignIndex{9}, DeityIndex{10}, ReasonBasis::StarMyth},
    {"Capricorn, Vesta", SignIndex{9}, DeityIndex{11}, ReasonBasis::Manilius},
    {"Aquarius, Juno", SignIndex{10}, DeityIndex{12}, ReasonBasis::Manilius},
    {"Pisces, Neptune", SignIndex{11}, DeityIndex{13}, ReasonBasis::Manilius},
};

// The guardian Manilius gives each sign, by SignIndex (Astronomica 2.439-447:
// Pallas, Cytherea, Phoebus, the Cyllenian, Jupiter with the Mother of the
// gods, Ceres, Vulcan, Mars, Diana, Vesta, Juno, Neptune). The Lion is not
// Jupiter's alone, and a text that names its guardian names both.
const QStringList maniliusGuardian{
    u"Minerva"_s, u"Venus"_s,  u"Apollo"_s, u"Mercury"_s, u"Jupiter with the Mother of the gods"_s,
    u"Ceres"_s,   u"Vulcan"_s, u"Mars"_s,   u"Diana"_s,   u"Vesta"_s,
    u"Juno"_s,    u"Neptune"_s};

// The deity as a text names it: the first word of the catalogue's name
// ("Diana, as archer" is Diana, "Castor and Pollux" is Castor).
QString shortName(DeityIndex deity)
{
    return toQString(DeityName[deity]).section(QRegularExpression(u"[ ,]"_s), 0, 0);
}

QString reasonText(SignIndex sign, DeityIndex deity)
{
    const std::optional<DeityReasonText> reason = deityReason(sign, deity);
    return reason ? toQString(reason->text) : QString();
}

} // namespace

class tst_DeityReason : public QObject
{
    Q_OBJECT

private slots:
    void eachListedPairSaysWhyOnItsAuthority_data();
    void eachListedPairSaysWhyOnItsAuthority();
    void theGuardianGodsAreManiliussOwn_data();
    void theGuardianGodsAreManiliussOwn();
    void reasonsGoToExactlyThePairsTheSignsList();
    void aSignOrDeityOutsideItsTableHasNoReason_data();
    void aSignOrDeityOutsideItsTableHasNoReason();
};

void tst_DeityReason::eachListedPairSaysWhyOnItsAuthority_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<DeityIndex>("deity");
    QTest::addColumn<int>("basis");
    for (const Pair &p : pairs)
        QTest::newRow(p.row) << p.sign << p.deity << int(p.basis);
}

void tst_DeityReason::eachListedPairSaysWhyOnItsAuthority()
{
    QFETCH(SignIndex, sign);
    QFETCH(DeityIndex, deity);
    QFETCH(int, basis);

    const std::optional<DeityReasonText> reason = deityReason(sign, deity);
    QVERIFY(reason.has_value());
    QCOMPARE(int(reason->basis), basis);
    const QString text = toQString(reason->text);
    QVERIFY2(text.contains(shortName(deity)), qPrintable(text));

    // Each names its authority: the passage, the book, or that there is none.
    switch (ReasonBasis(basis)) {
    case ReasonBasis::Manilius:
        QVERIFY2(text.contains(u"Manilius"_s) && text.contains(u"Astronomica 2.439-447"_s),
                 qPrintable(text));
        break;
    case ReasonBasis::PlanetHouse:
        QVERIFY2(text.contains(u"Ptolemy"_s) && text.contains(u"Tetrabiblos 1.17"_s),
                 qPrintable(text));
        break;
    case ReasonBasis::StarMyth:
        QVERIFY2(text.contains(u"Hyginus, De Astronomia 2."_s), qPrintable(text));
        break;
    case ReasonBasis::Modern:
        QVERIFY2(text.startsWith(u"A modern pairing"_s), qPrintable(text));
        break;
    }

    // One or two plain sentences.
    QVERIFY(std::all_of(reason->text.begin(), reason->text.end(),
                        [](char c) { return c >= 0x20 && c <= 0x7e; }));
    QVERIFY2(text.endsWith(u'.'), qPrintable(text));
    QVERIFY2(text.count(QRegularExpression(u"[.!?]( |$)"_s)) <= 2, qPrintable(text));
}

void tst_DeityReason::theGuardianGodsAreManiliussOwn_data()
{
    eachListedPairSaysWhyOnItsAuthority_data();
}

// Manilius is the authority exactly where the deity is the guardian he gives
// the sign; where a text mentions his guardian of another deity's sign, it
// names the right god.
void tst_DeityReason::theGuardianGodsAreManiliussOwn()
{
    QFETCH(SignIndex, sign);
    QFETCH(DeityIndex, deity);
    QFETCH(int, basis);

    const QString guardian = maniliusGuardian.at(rowOf(sign));
    QCOMPARE(ReasonBasis(basis) == ReasonBasis::Manilius, shortName(deity) == guardian);
    const QString text = reasonText(sign, deity);
    if (text.contains(u"Manilius gives"_s))
        QVERIFY2(text.contains(guardian), qPrintable(text));
}

void tst_DeityReason::reasonsGoToExactlyThePairsTheSignsList()
{
    QSet<QString> listed;
    for (const SignIndex sign : AllSigns) {
        for (const DeityIndex deity : deitiesOfSign(sign))
            listed.insert(u"%1/%2"_s.arg(rowOf(sign)).arg(rowOf(deity)));
    }
    QSet<QString> reasoned;
    int manilius = 0;
    for (const SignIndex sign : AllSigns) {
        for (const DeityIndex deity : AllDeities) {
            if (const std::optional<DeityReasonText> reason = deityReason(sign, deity)) {
                reasoned.insert(u"%1/%2"_s.arg(rowOf(sign)).arg(rowOf(deity)));
                manilius += reason->basis == ReasonBasis::Manilius;
            }
        }
    }
    QCOMPARE(reasoned, listed);
    QCOMPARE(reasoned.size(), 16);
    QCOMPARE(manilius, 10);

    QSet<QString> tabled;
    for (const Pair &p : pairs)
        tabled.insert(u"%1/%2"_s.arg(rowOf(p.sign)).arg(rowOf(p.deity)));
    QCOMPARE(tabled, listed);
}

void tst_DeityReason::aSignOrDeityOutsideItsTableHasNoReason_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<DeityIndex>("deity");
    QTest::newRow("sign before Aries") << SignIndex{-1} << DeityIndex{0};
    QTest::newRow("sign after Pisces") << SignIndex{SignCount} << DeityIndex{13};
    QTest::newRow("sign far beyond") << SignIndex{1000} << DeityIndex{2};
    QTest::newRow("deity before Mars") << SignIndex{0} << DeityIndex{-1};
    QTest::newRow("deity after Neptune") << SignIndex{11} << DeityIndex{DeityCount};
    QTest::newRow("a deity the sign does not list") << SignIndex{4} << DeityIndex{8};
}

void tst_DeityReason::aSignOrDeityOutsideItsTableHasNoReason()
{
    QFETCH(SignIndex, sign);
    QFETCH(DeityIndex, deity);
    QVERIFY(!deityReason(sign, deity).has_value());
}

QTEST_GUILESS_MAIN(tst_DeityReason)
#include "tst_deityreason.moc"
