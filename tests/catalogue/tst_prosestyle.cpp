#include "catalogue/catalogue.h"
#include "catalogue/deityplanet.h"
#include "catalogue/deityreason.h"
#include "catalogue/festivals.h"
#include "catalogue/romandate.h"
#include "support/spelling.h"
#include "testhelpers.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <functional>

using namespace modRomanAstrology;

// Finds, in one column, the places where a turn of phrase is used; a row of the
// table gives how many a column can bear before the turn reads as a template.
using Finder = std::function<QStringList()>;
Q_DECLARE_METATYPE(Finder)
using namespace Qt::StringLiterals;

// The three prose columns are read one after another by the same user, so a
// template shows at once: the same opening, the same closing, the same words.
// These checks keep each paragraph written for its own sign or deity.
namespace {

struct Paragraph
{
    QString owner; // the sign or deity it is written for
    QString text;
};

QList<Paragraph> proseColumn(const QString &column)
{
    QList<Paragraph> paragraphs;
    if (column == u"SignPositiveTraits"_s || column == u"SignNegativeTraits"_s) {
        const SignColumn &cells = column == u"SignPositiveTraits"_s ? SignPositiveTraits
                                                                    : SignNegativeTraits;
        for (const SignIndex sign : AllSigns)
            paragraphs.append({toQString(SignName[sign]), toQString(cells[sign])});
    } else {
        for (const DeityIndex deity : AllDeities)
            paragraphs.append({toQString(DeityName[deity]), toQString(DeityInterpretation[deity])});
    }
    return paragraphs;
}

void addColumnRows()
{
    QTest::addColumn<QString>("column");
    QTest::newRow("positive traits") << u"SignPositiveTraits"_s;
    QTest::newRow("negative traits") << u"SignNegativeTraits"_s;
    QTest::newRow("interpretations") << u"DeityInterpretation"_s;
}

// Words in lower case, apostrophes kept inside them ("person's").
QStringList words(const QString &text)
{
    static const QRegularExpression word(u"[A-Za-z]+(?:'[A-Za-z]+)*"_s);
    QStringList found;
    for (const QRegularExpressionMatch &match : word.globalMatch(text))
        found.append(match.captured().toLower());
    return found;
}

// A sentence ends at a full stop, question or exclamation mark followed by a blank.
QStringList sentences(const QString &text)
{
    static const QRegularExpression end(u"(?<=[.!?]) +"_s);
    return text.split(end, Qt::SkipEmptyParts);
}

QString opening(const QString &text, qsizetype count)
{
    return words(text).mid(0, count).join(u' ');
}

// The words of the paragraph's owner, so that "Mars stands for" and "Venus
// stands for" read as one formula; the pronouns stand with them.
QStringList withOwnerAsX(QStringList list, const QString &owner)
{
    static const QSet<QString> pronouns{u"he"_s,  u"she"_s,   u"they"_s, u"his"_s,
                                        u"her"_s, u"their"_s, u"it"_s,   u"its"_s};
    const QStringList ownerWords = words(owner);
    for (QString &word : list) {
        if (ownerWords.contains(word) || pronouns.contains(word))
            word = u"X"_s;
    }
    return list;
}

// Words that carry a story's matter: five letters or more, the possessive
// dropped, the owner's own name and the common small words left out.
QStringList matterWords(const QString &text, const QString &owner)
{
    static const QSet<QString> common{
        u"about"_s,  u"after"_s,  u"again"_s,  u"alone"_s,  u"always"_s,  u"among"_s, u"another"_s,
        u"before"_s, u"being"_s,  u"could"_s,  u"every"_s,  u"first"_s,   u"great"_s, u"never"_s,
        u"other"_s,  u"others"_s, u"person"_s, u"people"_s, u"should"_s,  u"since"_s, u"still"_s,
        u"their"_s,  u"there"_s,  u"these"_s,  u"those"_s,  u"through"_s, u"under"_s, u"until"_s,
        u"where"_s,  u"which"_s,  u"while"_s,  u"would"_s};
    const QStringList ownerWords = words(owner);
    QStringList found;
    for (QString word : words(text)) {
        if (word.endsWith(u"'s"_s))
            word.chop(2);
        if (word.size() >= 5 && !common.contains(word) && !ownerWords.contains(word))
            found.append(word);
    }
    return found;
}

// Two forms of one word: the same, one the start of the other, or sharing
// their first six letters ("hammer", "hammers"; "searched", "searching").
bool sameStem(const QString &a, const QString &b)
{
    const QString &shorter = a.size() <= b.size() ? a : b;
    const QString &longer = a.size() <= b.size() ? b : a;
    return longer.startsWith(shorter) || (shorter.size() >= 6 && longer.left(6) == shorter.left(6));
}

bool containsWordOf(const QStringList &list, const QSet<QString> &set)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const QString &word) { return set.contains(word); });
}

// Words that soften a sentence into a possibility.
const QSet<QString> &hedges()
{
    static const QSet<QString> set{u"may"_s,   u"can"_s,     u"might"_s,
                                   u"could"_s, u"perhaps"_s, u"sometimes"_s};
    return set;
}

} // namespace

class tst_ProseStyle : public QObject
{
    Q_OBJECT

private slots:
    void noTwoParagraphsOfAColumnOpenAlike_data();
    void noTwoParagraphsOfAColumnOpenAlike();
    void fewSentencesOpenWithTheRulingPlanet_data();
    void fewSentencesOpenWithTheRulingPlanet();
    void interpretationsCloseEachInTheirOwnWay();
    void stockWordsStayRare_data();
    void stockWordsStayRare();
    void spellingIsAmerican_data();
    void spellingIsAmerican();
    void signParagraphsSpeakToTheReader_data();
    void signParagraphsSpeakToTheReader();
    void interpretationsKeepTheirFacts_data();
    void interpretationsKeepTheirFacts();
    void modernRulersAreCalledModern_data();
    void modernRulersAreCalledModern();

    void fewInterpretationsOpenWithTheNameAndWas();
    void theGreeksSpeakAtMostTwice();
    void noTwoInterpretationsCloseAlike();
    void noInterpretationClosesOnAStockFormula();
    void characterGrowsOutOfTheMythJustTold();
    void signParagraphsHedgeAtMostTwice_data();
    void signParagraphsHedgeAtMostTwice();
    void weaknessesEndAsOftenOnAnObservationAsOnAdvice();
    void repeatedTurnsStayRare_data();
    void repeatedTurnsStayRare();
    void strengthsParagraphsKeepWithinTheirLengths_data();
    void strengthsParagraphsKeepWithinTheirLengths();
    void signParagraphsKeepTheirFacts_data();
    void signParagraphsKeepTheirFacts();
};

void tst_ProseStyle::noTwoParagraphsOfAColumnOpenAlike_data()
{
    addColumnRows();
}

void tst_ProseStyle::noTwoParagraphsOfAColumnOpenAlike()
{
    QFETCH(QString, column);
    QHash<QString, QString> firstOwner;
    for (const Paragraph &p : proseColumn(column)) {
        const QString start = opening(p.text, 3);
        QVERIFY2(
            !firstOwner.contains(start),
            qPrintable(p.owner + u" opens like "_s + firstOwner.value(start) + u": "_s + start));
        firstOwner.insert(start, p.owner);
    }
}

void tst_ProseStyle::fewSentencesOpenWithTheRulingPlanet_data()
{
    addColumnRows();
}

void tst_ProseStyle::fewSentencesOpenWithTheRulingPlanet()
{
    QFETCH(QString, column);
    QStringList owners;
    for (const Paragraph &p : proseColumn(column)) {
        for (const QString &sentence : sentences(p.text)) {
            if (opening(sentence, 2) == u"ruled by"_s)
                owners.append(p.owner);
        }
    }
    QVERIFY2(owners.size() <= 2, qPrintable(owners.join(u", "_s)));
}

// A closing formula is the way one of the last two sentences of an
// interpretation opens: its first three words, with the deity's own name and
// the personal pronouns standing as one placeholder, so that "Mars stands
// for" and "Venus stands for" count as the same formula. No formula may close
// more than three interpretations.
void tst_ProseStyle::interpretationsCloseEachInTheirOwnWay()
{
    static const QSet<QString> pronouns{u"he"_s,  u"she"_s,   u"they"_s, u"his"_s,
                                        u"her"_s, u"their"_s, u"it"_s,   u"its"_s};
    QHash<QString, QStringList> closers;
    for (const Paragraph &p : proseColumn(u"DeityInterpretation"_s)) {
        const QSet<QString> nameWords = [&] {
            const QStringList list = words(p.owner);
            return QSet<QString>(list.begin(), list.end());
        }();
        const QStringList all = sentences(p.text);
        QSet<QString> formulas; // one paragraph counts once per formula
        for (qsizetype i = std::max<qsizetype>(0, all.size() - 2); i < all.size(); ++i) {
            QStringList start = words(all.at(i)).mid(0, 3);
            for (QString &word : start) {
                if (nameWords.contains(word) || pronouns.contains(word))
                    word = u"X"_s;
            }
            formulas.insert(start.join(u' '));
        }
        for (const QString &formula : formulas)
            closers[formula].append(p.owner);
    }
    for (auto it = closers.cbegin(); it != closers.cend(); ++it)
        QVERIFY2(it.value().size() <= 3,
                 qPrintable(u"\""_s + it.key() + u"\" closes "_s + it.value().join(u", "_s)));
}

void tst_ProseStyle::stockWordsStayRare_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stem");
    // Words that fit every sign and so, used everywhere, describe none.
    const QStringList stems{u"loyal"_s,    u"deep"_s,    u"natural"_s, u"gift"_s,
                            u"generous"_s, u"intuiti"_s, u"passion"_s, u"warm"_s};
    const QStringList columns{u"SignPositiveTraits"_s, u"SignNegativeTraits"_s,
                              u"DeityInterpretation"_s};
    for (const QString &column : columns) {
        for (const QString &stem : stems)
            QTest::addRow("%s %s", qPrintable(column), qPrintable(stem)) << column << stem;
    }
}

void tst_ProseStyle::stockWordsStayRare()
{
    QFETCH(QString, column);
    QFETCH(QString, stem);
    QStringList owners;
    for (const Paragraph &p : proseColumn(column)) {
        const QStringList all = words(p.text);
        if (std::any_of(all.begin(), all.end(),
                        [&](const QString &word) { return word.startsWith(stem); }))
            owners.append(p.owner);
    }
    QVERIFY2(owners.size() <= 3, qPrintable(stem + u": "_s + owners.join(u", "_s)));
}

// One convention in every text the reader is shown, the American of the
// program's captions ("Colors"): not "honored" in one paragraph and
// "honoured" in the festival beside it. A row for each table of texts.
void tst_ProseStyle::spellingIsAmerican_data()
{
    QTest::addColumn<QStringList>("texts");

    auto cells = [](std::initializer_list<const SignColumn *> columns) {
        QStringList list;
        for (const SignColumn *column : columns) {
            for (const SignIndex sign : AllSigns)
                list.append(toQString((*column)[sign]));
        }
        return list;
    };
    QTest::newRow("sign tables") << cells(
        {&SignName, &SignElement, &SignRulingPlanet, &SignPositiveTraits, &SignNegativeTraits,
         &SignLuckyNumber, &SignLuckyColor, &SignLuckyDay, &SignCompatibility, &SignFamousPersons,
         &SignBirthStone, &SignQuality});

    QStringList deities;
    for (const DeityColumn *column :
         {&DeityName, &DeityInterpretation, &DeityColors, &DeityGemsAndMetals, &DeityPerfumes,
          &DeityPlants, &DeityAnimals, &DeityChildren, &DeitySpouse, &DeityParents, &DeitySymbols,
          &DeityAppearance}) {
        for (const DeityIndex deity : AllDeities)
            deities.append(toQString((*column)[deity]));
    }
    for (const PlanetColumn *column : {&PlanetName, &PlanetRomanName}) {
        for (const PlanetIndex planet : AllPlanets)
            deities.append(toQString((*column)[planet]));
    }
    QTest::newRow("deity and planet tables") << deities;

    QStringList reasons;
    for (const SignIndex sign : AllSigns) {
        for (const DeityIndex deity : deitiesOfSign(sign)) {
            if (const std::optional<DeityReasonText> reason = deityReason(sign, deity))
                reasons.append(toQString(reason->text));
        }
    }
    QTest::newRow("reasons for the deities") << reasons;

    QStringList ties;
    for (const SignIndex sign : AllSigns) {
        for (const DeityIndex deity : AllDeities)
            ties.append(QString::fromStdString(deityPlanetTie(sign, deity)));
    }
    QTest::newRow("what ties each planet to its deity") << ties;

    QStringList festivals;
    for (const Festival &festival : Festivals)
        festivals << toQString(festival.name) << toQString(festival.what);
    QTest::newRow("festivals") << festivals;

    QTest::newRow("Roman date note") << QStringList{toQString(RomanDateNote)};
}

void tst_ProseStyle::spellingIsAmerican()
{
    QFETCH(QStringList, texts);
    QVERIFY(!texts.isEmpty());
    for (const QString &text : texts) {
        const QStringList british = britishSpellingsIn(text);
        QVERIFY2(british.isEmpty(), qPrintable(british.join(u", "_s) + u" in: "_s + text));
    }
}

// Sign paragraphs talk to the reader; no sentence may stray into the third
// person about "the native" or "people of this sign" without a "you" in it.
void tst_ProseStyle::signParagraphsSpeakToTheReader_data()
{
    QTest::addColumn<QString>("column");
    QTest::newRow("positive traits") << u"SignPositiveTraits"_s;
    QTest::newRow("negative traits") << u"SignNegativeTraits"_s;
}

void tst_ProseStyle::signParagraphsSpeakToTheReader()
{
    QFETCH(QString, column);
    static const QSet<QString> secondPerson{u"you"_s,    u"your"_s,   u"yours"_s, u"yourself"_s,
                                            u"you're"_s, u"you've"_s, u"you'll"_s};
    for (const Paragraph &p : proseColumn(column)) {
        const QStringList all = sentences(p.text);
        QVERIFY2(all.size() >= 3, qPrintable(p.owner));
        qsizetype spoken = 0;
        for (const QString &sentence : all) {
            const QStringList list = words(sentence);
            if (std::any_of(list.begin(), list.end(),
                            [](const QString &word) { return secondPerson.contains(word); }))
                ++spoken;
        }
        // Most sentences address the reader; a short aside may not.
        QVERIFY2(spoken * 4 >= all.size() * 3,
                 qPrintable(p.owner + u": %1 of %2"_s.arg(spoken).arg(all.size())));
    }
}

// Facts our own prose has been caught getting wrong: a sentence that speaks of
// the first thing must also speak of the second, and none may say the third.
void tst_ProseStyle::interpretationsKeepTheirFacts_data()
{
    QTest::addColumn<DeityIndex>("deity");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("sameSentence");
    QTest::addColumn<QString>("never"); // a pattern

    QTest::newRow("Vesta is invoked last, after Janus")
        << DeityIndex{11} << u"Janus"_s << u"invoked first and Vesta last"_s
        << u"honou?red first"_s;
    QTest::newRow("merchant comes from merx")
        << DeityIndex{4} << u"merchant"_s << u"merx"_s << u"his name lives on"_s;
    QTest::newRow("Hermes' cave birth is the Greeks' story")
        << DeityIndex{4} << u"cave"_s << u"the Greeks said"_s << QString();
    QTest::newRow("Apollo's cattle are the Greeks' story")
        << DeityIndex{4} << u"cattle"_s << u"Hermes"_s << QString();
    QTest::newRow("the fall from Olympus is told of Hephaestus")
        << DeityIndex{8} << u"Olympus"_s << u"Hephaestus"_s << QString();
    QTest::newRow("the earthquakes are told of Poseidon")
        << DeityIndex{13} << u"shook the earth"_s << u"Poseidon"_s << u"god of earthquakes"_s;
    QTest::newRow("Pan's father has his Roman name")
        << DeityIndex{10} << u"father"_s << u"Mercury"_s << u"son of Hermes"_s;
    QTest::newRow("Adonis dies by the boar")
        << DeityIndex{7} << u"boar"_s << u"Adonis"_s << QString();
    QTest::newRow("the anemone grows from his blood")
        << DeityIndex{7} << u"anemone"_s << u"blood"_s << QString();
    QTest::newRow("the twins' text spells Pollux")
        << DeityIndex{3} << u"Castor"_s << u"Pollux"_s << u"Pullux"_s;
    QTest::newRow("Rome's Mars is Juno's son by Flora's flower")
        << DeityIndex{0} << u"Flora"_s << u"Juno"_s << QString();
    QTest::newRow("only Ovid tells of Juno and Flora's flower")
        << DeityIndex{0} << u"Flora"_s << u"Ovid alone"_s << QString();
    // Ovid, Fasti 3.849-850, purifies the trumpets for a "strong goddess" he does not name;
    // Lydus, De Mensibus 4.60, names Mars and Nerio.
    QTest::newRow("the Tubilustrium's gods are named by Lydus, and its trumpets were the rites'")
        << DeityIndex{0} << u"Tubilustrium"_s << u"Lydus gives to Mars and Nerio"_s
        << u"war trumpets|Ovid to Minerva"_s;
    QTest::newRow("the Capitoline Triad is a cult grouping, not a household")
        << DeityIndex{1} << u"Capitol"_s << u"Juno"_s << u"household"_s;
    QTest::newRow("Attis broke his vow, and his closing does not praise it")
        << DeityIndex{5} << u"vow"_s << u"broke"_s << u"worth of a vow"_s;
    QTest::newRow("Ovid tells Adonis's story in the Metamorphoses")
        << DeityIndex{7} << u"Metamorphoses"_s << u"Ovid"_s << QString();
    QTest::newRow("Romans met Adonis on the walls of Pompeii")
        << DeityIndex{7} << u"Pompeii"_s << u"Venus"_s << QString();
    QTest::newRow("Dryope is one tradition of Pan's mother")
        << DeityIndex{10} << u"Dryope"_s << u"tradition"_s << QString();
    // Livy 1.5: Pan Lycaeus, "quem Romani postea Inuum appellarunt".
    QTest::newRow("Livy names Pan's Roman counterpart Inuus")
        << DeityIndex{10} << u"Livy"_s << u"Inuus"_s << QString();
    QTest::newRow("Mars also watched over fields, no more is sure")
        << DeityIndex{0} << u"fields"_s << u"also watched"_s << u"guardian of fields"_s;
    QTest::newRow("Mars's March rites are told together")
        << DeityIndex{0} << u"Equirria"_s << u"Tubilustrium"_s << u"soldiers and farmers"_s;
    QTest::newRow("the Quinquatrus brought the teachers their fee")
        << DeityIndex{1} << u"Quinquatrus"_s << u"minerval"_s << QString();
    // The Capitoline Triad is a grouping of worship, not another account of her birth.
    QTest::newRow("Minerva's birth from the head is not a second parentage")
        << DeityIndex{1} << u"head"_s << u"three chief gods"_s << u"told two ways"_s;
    // Odyssey 11.303-304 and Pindar, Nemean 10.55-56: alternate days; the Fasti: in turns.
    QTest::newRow("the twins' alternate days are Homer's and Pindar's")
        << DeityIndex{3} << u"alternate"_s << u"the Odyssey and Pindar"_s
        << u"spending alternate days"_s;
    QTest::newRow("the twins take turns in Ovid")
        << DeityIndex{3} << u"Ovid's Fasti"_s << u"in turns"_s << QString();
    // Metamorphoses 10.525-532: Cupid's arrow grazes his mother first.
    QTest::newRow("Venus loves Adonis after Cupid's arrow grazes her")
        << DeityIndex{7} << u"handsome"_s << u"Cupid's arrow"_s << u"Venus fell for him"_s;
    QTest::newRow("Neptune's fresh water is a guess")
        << DeityIndex{13} << u"fresh water"_s << u"some think"_s << u"fresh water alike"_s;
    // Arnobius, Adversus Nationes 5.7: the body is kept from decay, no more.
    QTest::newRow("Attis's body kept from decay is Arnobius's version")
        << DeityIndex{5} << u"decay"_s << u"Arnobius"_s << u"the myth grants"_s;
    // Varro, De Lingua Latina 6.20; Festus 274 L: the fish; why, no source says.
    QTest::newRow("the Volcanalia's fish keep the fire from the grain, by a guess")
        << DeityIndex{8} << u"fish"_s << u"it is thought, to keep his fire from the grain"_s
        << u"from their homes"_s;
    QTest::newRow("the Julians claimed Venus through Iulus")
        << DeityIndex{2} << u"Julian"_s << u"Iulus"_s << u"and so all Rome"_s;
    QTest::newRow("Attis's death beneath a pine is one version")
        << DeityIndex{5} << u"pine"_s << u"one version"_s << QString();
    QTest::newRow("the March rites of Attis are imperial")
        << DeityIndex{5} << u"March"_s << u"emperors"_s << QString();
    QTest::newRow("the Hilaria rejoiced, no rising is told")
        << DeityIndex{5} << u"Hilaria"_s << u"rejoic"_s << u"his return|resurrect"_s;
    QTest::newRow("the Ludi Ceriales ran 12 to 19 April, as the festival table names them")
        << DeityIndex{6} << u"Ludi Ceriales"_s << u"12 to 19 April"_s << u"Cerealia"_s;
    QTest::newRow("the foxes ran at the Cerialia, the feast of the 19th")
        << DeityIndex{6} << u"foxes"_s << u"Cerialia"_s << QString();
    QTest::newRow("Adonis was born from the myrrh tree")
        << DeityIndex{7} << u"myrrh"_s << u"Myrrha"_s << QString();
    QTest::newRow("Venus warned Adonis") << DeityIndex{7} << u"warned"_s << u"Venus"_s << QString();
    QTest::newRow("Pan came to Rome by Evander and the Lupercal")
        << DeityIndex{10} << u"Lupercal"_s << u"Evander"_s << QString();
    QTest::newRow("June is usually said to carry Juno's name")
        << DeityIndex{12} << u"June"_s << u"usually said"_s << QString();
    QTest::newRow("the Neptunalia's prayer for water is a guess")
        << DeityIndex{13} << u"Neptunalia"_s << u"guess"_s << u"and prayed for water"_s;
}

void tst_ProseStyle::interpretationsKeepTheirFacts()
{
    QFETCH(DeityIndex, deity);
    QFETCH(QString, topic);
    QFETCH(QString, sameSentence);
    QFETCH(QString, never);

    const QString text = toQString(DeityInterpretation[deity]);
    const QStringList all = sentences(text);
    const auto found = std::find_if(
        all.begin(), all.end(), [&](const QString &sentence) { return sentence.contains(topic); });
    QVERIFY2(found != all.end(), qPrintable(topic));
    QVERIFY2(found->contains(sameSentence), qPrintable(*found));
    if (!never.isEmpty())
        QVERIFY2(
            !text.contains(QRegularExpression(never, QRegularExpression::CaseInsensitiveOption)),
            qPrintable(never));
}

// Uranus, Neptune and Pluto were found long after the signs were given their
// planets; where our prose names one of them as a ruler, it says that modern
// astrology made the assignment.
void tst_ProseStyle::modernRulersAreCalledModern_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("planet");
    QTest::newRow("Scorpio strengths") << u"SignPositiveTraits"_s << 7 << u"Pluto"_s;
    QTest::newRow("Scorpio weaknesses") << u"SignNegativeTraits"_s << 7 << u"Pluto"_s;
    QTest::newRow("Aquarius strengths") << u"SignPositiveTraits"_s << 10 << u"Uranus"_s;
    QTest::newRow("Aquarius weaknesses") << u"SignNegativeTraits"_s << 10 << u"Uranus"_s;
    QTest::newRow("Pisces strengths") << u"SignPositiveTraits"_s << 11 << u"Neptune"_s;
    QTest::newRow("Pisces weaknesses") << u"SignNegativeTraits"_s << 11 << u"Neptune"_s;
    QTest::newRow("Neptune over Pisces") << u"DeityInterpretation"_s << 13 << u"Pisces"_s;
}

void tst_ProseStyle::modernRulersAreCalledModern()
{
    QFETCH(QString, column);
    QFETCH(int, row);
    QFETCH(QString, planet);
    const QString text = proseColumn(column).at(row).text;
    for (const QString &sentence : sentences(text)) {
        if (sentence.contains(planet))
            QVERIFY2(sentence.contains(u"modern astrology"_s, Qt::CaseInsensitive),
                     qPrintable(sentence));
    }
}

// "Mars was the Roman god of war...": the skeleton of an encyclopedia entry.
// An opening counts when the paragraph starts with the first word of its
// deity's name and "was" or "were" follows within eight words, so an
// apposition ("Minerva, goddess of wisdom, crafts and strategy, was") counts too.
void tst_ProseStyle::fewInterpretationsOpenWithTheNameAndWas()
{
    QStringList owners;
    for (const Paragraph &p : proseColumn(u"DeityInterpretation"_s)) {
        const QStringList first = words(sentences(p.text).constFirst()).mid(0, 8);
        if (first.value(0) == words(p.owner).constFirst()
            && (first.contains(u"was"_s) || first.contains(u"were"_s)))
            owners.append(p.owner);
    }
    QVERIFY2(owners.size() <= 3, qPrintable(owners.join(u", "_s)));
}

// "The Greeks said" once or twice is a source; six times it is a tic.
void tst_ProseStyle::theGreeksSpeakAtMostTwice()
{
    static const QRegularExpression greeksSay(
        u"\\bGreeks?\\b[^.;:]{0,40}?\\b(said|says|say|told|tells|tell)\\b"_s);
    QStringList owners;
    for (const Paragraph &p : proseColumn(u"DeityInterpretation"_s)) {
        for (const QRegularExpressionMatch &match : greeksSay.globalMatch(p.text))
            owners.append(p.owner + u" (\""_s + match.captured() + u"\")"_s);
    }
    QVERIFY2(owners.size() <= 2, qPrintable(owners.join(u", "_s)));
}

// The last sentence of each interpretation is its own: no two open with the
// same two words, the deity's name and the pronouns counting as one.
void tst_ProseStyle::noTwoInterpretationsCloseAlike()
{
    QHash<QString, QString> firstOwner;
    for (const Paragraph &p : proseColumn(u"DeityInterpretation"_s)) {
        const QString start
            = withOwnerAsX(words(sentences(p.text).constLast()).mid(0, 2), p.owner).join(u' ');
        QVERIFY2(
            !firstOwner.contains(start),
            qPrintable(p.owner + u" closes like "_s + firstOwner.value(start) + u": "_s + start));
        firstOwner.insert(start, p.owner);
    }
}

// The stock turns by which a character sentence used to be bolted on after
// the myth ("In character Mars means...", "Vulcan stands for...").
void tst_ProseStyle::noInterpretationClosesOnAStockFormula()
{
    static const QStringList formulas{u"in character"_s,       u"in a personality"_s,
                                      u"in a person"_s,        u"someone touched by"_s,
                                      u"someone marked by"_s,  u"a person touched by"_s,
                                      u"a person marked by"_s, u"X means"_s,
                                      u"X stands for"_s,       u"X is the keeper"_s};
    for (const Paragraph &p : proseColumn(u"DeityInterpretation"_s)) {
        const QStringList all = sentences(p.text);
        for (qsizetype i = std::max<qsizetype>(0, all.size() - 2); i < all.size(); ++i) {
            const QString start = withOwnerAsX(words(all.at(i)), p.owner).join(u' ') + u' ';
            for (const QString &formula : formulas)
                QVERIFY2(!start.startsWith(formula + u' '),
                         qPrintable(p.owner + u": "_s + all.at(i)));
        }
    }
}

// What a deity means in a person follows from the story just told: the last
// sentence takes up a word of matter from the sentences before it ("the
// weaver's contest", "geese that never sleep").
void tst_ProseStyle::characterGrowsOutOfTheMythJustTold()
{
    for (const Paragraph &p : proseColumn(u"DeityInterpretation"_s)) {
        QStringList all = sentences(p.text);
        const QStringList last = matterWords(all.takeLast(), p.owner);
        const QStringList before = matterWords(all.join(u' '), p.owner);
        const bool takesUp = std::any_of(last.begin(), last.end(), [&](const QString &word) {
            return std::any_of(before.begin(), before.end(),
                               [&](const QString &earlier) { return sameStem(word, earlier); });
        });
        QVERIFY2(takesUp, qPrintable(p.owner + u": "_s + sentences(p.text).constLast()));
    }
}

void tst_ProseStyle::signParagraphsHedgeAtMostTwice_data()
{
    QTest::addColumn<QString>("column");
    QTest::newRow("positive traits") << u"SignPositiveTraits"_s;
    QTest::newRow("negative traits") << u"SignNegativeTraits"_s;
}

// "You may", "you can": said once it is honest, said in every sentence it
// takes back what the paragraph says.
void tst_ProseStyle::signParagraphsHedgeAtMostTwice()
{
    QFETCH(QString, column);
    for (const Paragraph &p : proseColumn(column)) {
        const QStringList all = words(p.text);
        const qsizetype count = all.count(u"may"_s) + all.count(u"can"_s);
        QVERIFY2(count <= 2, qPrintable(p.owner + u": %1"_s.arg(count)));
    }
}

// A paragraph of weaknesses ends firmly, without a hedge; and no more than half of them end on
// a remedy, either advice ("Pick one thing and stay with it") or what helps, spares or
// protects: twelve sermons in a row read as a template, and as a lecture.
void tst_ProseStyle::weaknessesEndAsOftenOnAnObservationAsOnAdvice()
{
    static const QSet<QString> advice{u"ask"_s,  u"count"_s, u"finish"_s, u"give"_s,
                                      u"hand"_s, u"learn"_s, u"pick"_s,   u"protect"_s,
                                      u"say"_s,  u"tell"_s,  u"try"_s};
    static const QSet<QString> helping{u"help"_s,    u"helps"_s,    u"spare"_s, u"spares"_s,
                                       u"protect"_s, u"protects"_s, u"heal"_s,  u"heals"_s,
                                       u"cure"_s,    u"cures"_s};
    QStringList remedies;
    for (const Paragraph &p : proseColumn(u"SignNegativeTraits"_s)) {
        const QString last = sentences(p.text).constLast();
        const QStringList list = words(last);
        QVERIFY2(!containsWordOf(list, hedges()), qPrintable(p.owner + u": "_s + last));
        if (advice.contains(list.value(0)) || containsWordOf(list, helping))
            remedies.append(p.owner + u": "_s + last);
    }
    QVERIFY2(remedies.size() <= 6,
             qPrintable(u"%1 remedies:\n"_s.arg(remedies.size()) + remedies.join(u'\n')));
}

namespace {

QStringList lastSentencesMatching(const QString &column, const QRegularExpression &pattern)
{
    QStringList found;
    for (const Paragraph &p : proseColumn(column)) {
        const QString last = sentences(p.text).constLast();
        if (last.contains(pattern))
            found.append(p.owner + u": "_s + last);
    }
    return found;
}

// The paragraphs of a column that use a turn at all, each once.
QStringList paragraphsMatching(const QString &column, const QRegularExpression &pattern)
{
    QStringList found;
    for (const Paragraph &p : proseColumn(column)) {
        if (p.text.contains(pattern))
            found.append(p.owner);
    }
    return found;
}

QStringList matchesIn(const QString &column, const QRegularExpression &pattern)
{
    QStringList found;
    for (const Paragraph &p : proseColumn(column)) {
        for (const QRegularExpressionMatch &match : pattern.globalMatch(p.text))
            found.append(p.owner + u": "_s + match.captured());
    }
    return found;
}

} // namespace

// A turn that closes every paragraph of a column reads as a template by the
// third page; each row names the turn and how many paragraphs may use it.
void tst_ProseStyle::repeatedTurnsStayRare_data()
{
    QTest::addColumn<Finder>("find");
    QTest::addColumn<int>("limit");

    QTest::newRow("interpretations closing on the word person") << Finder([] {
        return lastSentencesMatching(u"DeityInterpretation"_s,
                                     QRegularExpression(u"\\bpersons?\\b"_s));
    }) << 4;
    QTest::newRow("interpretations closing on \"a person of\" the deity") << Finder([] {
        return lastSentencesMatching(u"DeityInterpretation"_s,
                                     QRegularExpression(u"\\ba person of [A-Z]"_s));
    }) << 4;
    QTest::newRow("interpretations saying \"Ovid tells\"") << Finder([] {
        return matchesIn(u"DeityInterpretation"_s, QRegularExpression(u"\\bOvid tells\\b"_s));
    }) << 3;
    // "A pause of ten seconds", "one evening a week", "every Monday", "now and then".
    QTest::newRow("weaknesses closing on a timed prescription") << Finder([] {
        return lastSentencesMatching(
            u"SignNegativeTraits"_s,
            QRegularExpression(
                u"\\b(seconds?|minutes?|hours?|days?|evenings?|mornings?|nights?|weeks?"
                "|months?|years?|(Mon|Tues|Wednes|Thurs|Fri|Satur|Sun)days?|daily|weekly"
                "|soon|now and then|count to)\\b"_s,
                QRegularExpression::CaseInsensitiveOption));
    }) << 6;
    QTest::newRow("\"helps\" across the weaknesses") << Finder([] {
        return matchesIn(
            u"SignNegativeTraits"_s,
            QRegularExpression(u"\\bhelps\\b"_s, QRegularExpression::CaseInsensitiveOption));
    }) << 2;
    QTest::newRow("weaknesses closing on what spares") << Finder([] {
        return lastSentencesMatching(u"SignNegativeTraits"_s,
                                     QRegularExpression(u"\\bspar(e|es|ed|ing)\\b"_s,
                                                        QRegularExpression::CaseInsensitiveOption));
    }) << 1;
    QTest::newRow("sulking across the weaknesses") << Finder([] {
        return paragraphsMatching(
            u"SignNegativeTraits"_s,
            QRegularExpression(u"\\bsulk"_s, QRegularExpression::CaseInsensitiveOption));
    }) << 1;
    // A weakness shown at the table or in the kitchen, three times over, is a set piece.
    QTest::newRow("weaknesses set at a table or in a kitchen") << Finder([] {
        return paragraphsMatching(
            u"SignNegativeTraits"_s,
            QRegularExpression(u"\\b(kitchens?|tables?|dinners?|suppers?|lunch|breakfast|desserts?"
                               "|soup|menus?|restaurants?|dishwashers?|meals?|dish|toast)\\b"_s,
                               QRegularExpression::CaseInsensitiveOption));
    }) << 3;
    // "...makes a person who: this, that, and the other", fourteen times over.
    QTest::newRow("interpretations closing on a colon and a list") << Finder([] {
        return lastSentencesMatching(u"DeityInterpretation"_s, QRegularExpression(u":[^:]*,"_s));
    }) << 6;
}

void tst_ProseStyle::repeatedTurnsStayRare()
{
    QFETCH(Finder, find);
    QFETCH(int, limit);
    const QStringList found = find();
    QVERIFY2(found.size() <= limit,
             qPrintable(u"%1 of at most %2:\n"_s.arg(found.size()).arg(limit) + found.join(u'\n')));
}

// The shortest paragraph of strengths still says enough to be a portrait, and
// the longest stops at the 999 characters the box is known to show whole.
void tst_ProseStyle::strengthsParagraphsKeepWithinTheirLengths_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::newRow("Virgo's strengths say enough") << SignIndex{5} << 650 << 999;
    QTest::newRow("Leo's strengths do not run on") << SignIndex{4} << 513 << 999;
}

void tst_ProseStyle::strengthsParagraphsKeepWithinTheirLengths()
{
    QFETCH(SignIndex, sign);
    QFETCH(int, least);
    QFETCH(int, most);
    const auto length = int(SignPositiveTraits[sign].size());
    QVERIFY2(length >= least && length <= most, qPrintable(QString::number(length)));
}

// As for the interpretations: facts the sign paragraphs were caught stating
// too surely. The sentence that speaks of the first thing speaks of the
// second; no sentence says the third.
void tst_ProseStyle::signParagraphsKeepTheirFacts_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("sameSentence");
    QTest::addColumn<QString>("never"); // a pattern

    // Ovid, Fasti 5.603-620: the bull carries Europa off, to Crete.
    QTest::newRow("Jupiter carried Europa off, not to safety")
        << u"SignPositiveTraits"_s << 1 << u"Europa"_s << u"carried her off"_s
        << u"to safety|without a reason"_s;
    QTest::newRow("the Babylonians already saw scales in Libra")
        << u"SignPositiveTraits"_s << 6 << u"Scales"_s << u"Babylonian"_s << QString();
    // Georgics 1.32-35 were written before the name Augustus was given, in 27 BC.
    QTest::newRow("Virgil's Scorpion makes room for Octavian")
        << u"SignNegativeTraits"_s << 7 << u"Virgil"_s << u"Octavian"_s
        << u"room in the sky for Augustus"_s;
    // Fasti 5.617-620: the Bull may be Jupiter, or Io as a heifer.
    QTest::newRow("the Bull may be Jupiter, or Io")
        << u"SignPositiveTraits"_s << 1 << u"Bull in your stars"_s << u"or else Io"_s
        << u"is Jupiter in disguise"_s;
    QTest::newRow("the Lares were given a share at meals")
        << u"SignPositiveTraits"_s << 3 << u"Lares"_s << u"At meals"_s << u"each meal"_s;
    // Astronomica 2.441: "Iuppiter et cum matre deum regis ipse Leonem".
    QTest::newRow("Manilius gives the Lion to Jupiter with the Mother of the gods")
        << u"SignPositiveTraits"_s << 4 << u"Manilius"_s << u"Jupiter with the Mother of the gods"_s
        << QString();
}

void tst_ProseStyle::signParagraphsKeepTheirFacts()
{
    QFETCH(QString, column);
    QFETCH(int, row);
    QFETCH(QString, topic);
    QFETCH(QString, sameSentence);
    QFETCH(QString, never);

    const QString text = proseColumn(column).at(row).text;
    const QStringList all = sentences(text);
    const auto found = std::find_if(
        all.begin(), all.end(), [&](const QString &sentence) { return sentence.contains(topic); });
    QVERIFY2(found != all.end(), qPrintable(topic));
    QVERIFY2(found->contains(sameSentence), qPrintable(*found));
    if (!never.isEmpty())
        QVERIFY2(!text.contains(QRegularExpression(never)), qPrintable(never));
}

QTEST_GUILESS_MAIN(tst_ProseStyle)
#include "tst_prosestyle.moc"
