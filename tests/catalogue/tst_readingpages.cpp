/*
 * Checks the sign and deity pages that signPageOf and deityPageOf build against fixed expected
 * text, one column at a time. Each _data slot fills a table, and its matching slot reads the
 * columns back with QFETCH, so the names and types there must match addColumn. Sign pages come
 * from a blank Reading, or from one with Born and Sky set for 1990. Deity pages come either from a
 * sign and deity index pair, or from a Reading whose DeityCursor picks an entry of DeityList. In
 * every row of both page tables, the expected picture number is the index plus one.
 */
#include "catalogue/deityplanet.h"
#include "catalogue/skyondate.h"
#include "reading/readingpages.h"

#include <QTest>

#include <optional>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

// The two pages of a reading as values, held to the catalogue's own text: each
// field must carry its own column, so that a value written into its
// neighbour's field, or a sign's page built from another row, shows here.
class tst_ReadingPages : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs each slot with the slot of the same name ending in _data and runs the data slot
    // first.
    void eachFieldOfTheSignPageHoldsItsColumn_data();
    void eachFieldOfTheSignPageHoldsItsColumn();
    void eachFieldOfTheDeityPageHoldsItsColumn_data();
    void eachFieldOfTheDeityPageHoldsItsColumn();
    void aDeityReadWithoutASignHasNoPlanetAndNoReason();
    void theCursorPicksTheDeityPage_data();
    void theCursorPicksTheDeityPage();
    void theBirthDateAddsTheRomanDateAndTheSkyNote_data();
    void theBirthDateAddsTheRomanDateAndTheSkyNote();
};

// The rows cover the first index, the last index and two more between them. Each value sits in a
// column that a wrongly shifted field would miss.
void tst_ReadingPages::eachFieldOfTheSignPageHoldsItsColumn_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<QStringList>("values"); // the ten value labels, top to bottom
    QTest::addColumn<QString>("positiveStart");
    QTest::addColumn<QString>("negativeStart");
    // Picture equals the sign index plus one: 0 gives 1, 4 gives 5, 8 gives 9 and 11 gives 12.
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("pictureName");

    QTest::newRow("Aries, the first row")
        << SignIndex{0}
        << QStringList{u"ARIES"_s,
                       u"Fire"_s,
                       u"Mars"_s,
                       u"9"_s,
                       u"Red"_s,
                       u"Tuesday"_s,
                       u"Diamond"_s,
                       u"Cardinal"_s,
                       u"Leo, Sagittarius"_s,
                       u"Vincent van Gogh, Charlie Chaplin, Marlon Brando, Maya Angelou, Elton John"_s}
        << u"First into the cold water"_s << u"Patience is not your strong suit."_s << 1
        << u"Sun sign picture: Aries"_s;
    // The famous names are split over three adjacent literals. They join into one literal before
    // _s applies, so the expected value is a single unbroken string.
    QTest::newRow("Leo") << SignIndex{4}
                         << QStringList{u"LEO"_s,
                                        u"Fire"_s,
                                        u"Sun"_s,
                                        u"8, 9"_s,
                                        u"Gold"_s,
                                        u"Sunday"_s,
                                        u"Ruby"_s,
                                        u"Fixed"_s,
                                        u"Aries, Sagittarius"_s,
                                        u"Napoleon Bonaparte, Barack Obama, Neil Armstrong, Alfred "
                                        u"Hitchcock, Mick Jagger, "
                                        u"Carl Jung"_s}
                         << u"Sunlight suits you, and you return it."_s
                         << u"Applause matters to you"_s << 5 << u"Sun sign picture: Leo"_s;
    // This row's list holds seven names where the others hold five or six. A field that cut the
    // list short would fail here.
    QTest::newRow("Sagittarius, seven famous names")
        << SignIndex{8}
        << QStringList{u"SAGITTARIUS"_s,
                       u"Fire"_s,
                       u"Jupiter"_s,
                       u"5, 7"_s,
                       u"Purple"_s,
                       u"Thursday"_s,
                       u"Turquoise"_s,
                       u"Mutable"_s,
                       u"Aries, Leo"_s,
                       u"Winston Churchill, Mark Twain, Walt Disney, Jimi Hendrix, Bruce Lee, "
                       u"Frank Sinatra, Emily Dickinson"_s}
        << u"Somewhere over the next hill"_s << u"Tact is not your first language."_s << 9
        << u"Sun sign picture: Sagittarius"_s;
    QTest::newRow("Pisces, the last row")
        << SignIndex{11}
        << QStringList{u"PISCES"_s,
                       u"Water"_s,
                       u"Neptune"_s,
                       u"2, 6"_s,
                       u"Sea green"_s,
                       u"Friday"_s,
                       u"Aquamarine"_s,
                       u"Mutable"_s,
                       u"Taurus, Virgo"_s,
                       u"Albert Einstein, Steve Jobs, Elizabeth Taylor, Johnny Cash, Alexander Graham Bell"_s}
        << u"Music, tides, other people's sorrows"_s << u"Harsh reality is something"_s << 12
        << u"Sun sign picture: Pisces"_s;
}

// Slot order: fetch, build the page from a Reading with no birth date, then compare the fields in
// their shown order.
void tst_ReadingPages::eachFieldOfTheSignPageHoldsItsColumn()
{
    QFETCH(SignIndex, sign);
    QFETCH(QStringList, values);
    QFETCH(QString, positiveStart);
    QFETCH(QString, negativeStart);
    QFETCH(int, picture);
    QFETCH(QString, pictureName);

    // Reading() is default-built, so no Born or Sky is set. This is why the romanDate and skyNote
    // checks below expect nothing.
    const SignPage page = signPageOf(Reading(), sign);
    QCOMPARE(page.sign, sign);
    // The order here must follow the values column top to bottom. Two swapped fields then show as
    // a mismatch at their position in the list.
    const QStringList shown{
        page.name,     page.element,    page.rulingPlanet, page.luckyNumber,   page.luckyColor,
        page.luckyDay, page.birthStone, page.quality,      page.compatibility, page.famousPersons};
    QCOMPARE(shown, values);
    // The trait texts are long, so only their openings are compared. On failure the first 60
    // characters are printed.
    QVERIFY2(page.positiveTraits.startsWith(positiveStart),
             qPrintable(page.positiveTraits.left(60)));
    QVERIFY2(page.negativeTraits.startsWith(negativeStart),
             qPrintable(page.negativeTraits.left(60)));
    QCOMPARE(page.picture, picture);
    QCOMPARE(page.pictureName, pictureName);
    // Without a birth date there is nothing to say about the day.
    QCOMPARE(page.romanDate, MarkedUpLine());
    QVERIFY(!page.skyNote);
}

// The sign column is needed because the planet tie and the reason depend on the pair of sign and
// deity, not on the deity alone.
void tst_ReadingPages::eachFieldOfTheDeityPageHoldsItsColumn_data()
{
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<DeityIndex>("deity");
    // name, planet, Roman planet, then the eleven values top to bottom up to the perfumes
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("pictureName");
    QTest::addColumn<QString>("reasonStart");
    QTest::addColumn<QString>("spokenReasonStart");

    // Deity pictures also run as index plus one: 0 gives 1, 1 gives 2, 5 gives 6, 9 gives 10 and 8
    // gives 9.
    QTest::newRow("Mars under Aries")
        << SignIndex{0} << DeityIndex{0}
        << QStringList{u"MARS"_s,
                       u"Mars"_s,
                       u"Mars"_s,
                       u"Red, White"_s,
                       u"Spear"_s,
                       u"Gold, Ruby Diamond"_s,
                       u"Jupiter and Juno"_s,
                       u"Bellona"_s,
                       u"Romulus"_s,
                       u"None"_s,
                       u"Vulture, Woodpecker"_s,
                       u"Rosemary"_s}
        << 1 << u"Deity picture: Mars"_s << u"Mars is here as the planet whose house Aries is"_s
        << u"Why Mars: Mars is here as the planet"_s;
    QTest::newRow("Minerva, Aries's second deity")
        << SignIndex{0} << DeityIndex{1}
        << QStringList{u"MINERVA"_s,
                       u"Mars"_s,
                       u"Mars"_s,
                       u"Gold, Orange, Yellow"_s,
                       u"Owl"_s,
                       u"Ruby, Gold, Ivory, Onyx"_s,
                       u"Jupiter and Juno"_s,
                       u"NA"_s,
                       u"NA"_s,
                       u"Oak, Olive Tree, Geranium"_s,
                       u"Owl, Pigeon, Tiger"_s,
                       u"Cinnamon, Patchouli, Musk"_s}
        << 2 << u"Deity picture: Minerva"_s << u"Minerva guards the Ram"_s
        << u"Why Minerva: Minerva guards"_s;
    // Parents and spouse both hold Cybele, and most other fields hold NA. Only a field taken from
    // the wrong column differs here, not a field that repeats a neighbour's value.
    QTest::newRow("Attis, NA and Cybele twice")
        << SignIndex{5} << DeityIndex{5}
        << QStringList{u"ATTIS"_s,  u"Mercury"_s, u"Mercury"_s, u"NA"_s, u"NA"_s, u"NA"_s,
                       u"Cybele"_s, u"Cybele"_s,  u"NA"_s,      u"NA"_s, u"NA"_s, u"NA"_s}
        << 6 << u"Deity picture: Attis"_s << u"A modern pairing"_s
        << u"Why Attis: A modern pairing"_s;
    // This is the only row whose planet name and Roman name differ (Moon and Luna), so a copy of
    // one into the other shows here. The spoken reason opens with the first name only.
    QTest::newRow("Diana, as archer: the Moon, heard by her first name")
        << SignIndex{8} << DeityIndex{9}
        << QStringList{u"DIANA, AS ARCHER"_s,
                       u"Moon"_s,
                       u"Luna"_s,
                       u"White, Silver, Red, Green"_s,
                       u"Bow and Arrow"_s,
                       u"Pearl, Silver, Moonstone, Diamond"_s,
                       u"Jupiter and Latona"_s,
                       u"None"_s,
                       u"None"_s,
                       u"Cypress, Thistle, Laurel, Hazel, Oak"_s,
                       u"Deer, Elephant, Horse, Bear"_s,
                       u"Aloe, Camphor, Jasmine"_s}
        << 10 << u"Deity picture: Diana, as archer"_s << u"Diana the huntress guards the Archer"_s
        << u"Why Diana: Diana the huntress"_s;
    QTest::newRow("Vulcan under Libra")
        << SignIndex{6} << DeityIndex{8}
        << QStringList{u"VULCAN"_s,           u"Venus"_s, u"Venus"_s,    u"NA"_s, u"NA"_s, u"NA"_s,
                       u"Jupiter and Juno"_s, u"NA"_s,    u"Caeculus"_s, u"NA"_s, u"NA"_s, u"NA"_s}
        << 9 << u"Deity picture: Vulcan"_s << u"Vulcan guards the Scales"_s
        << u"Why Vulcan: Vulcan guards"_s;
}

// The planet is checked to be set before shown dereferences it. QVERIFY returns from the slot on
// failure, so the -> calls never run on an empty planet.
void tst_ReadingPages::eachFieldOfTheDeityPageHoldsItsColumn()
{
    QFETCH(SignIndex, sign);
    QFETCH(DeityIndex, deity);
    QFETCH(QStringList, values);
    QFETCH(int, picture);
    QFETCH(QString, pictureName);
    QFETCH(QString, reasonStart);
    QFETCH(QString, spokenReasonStart);

    // The first argument also accepts std::nullopt, as the next slot shows.
    const DeityPage page = deityPageOf(sign, deity);
    QCOMPARE(page.deity, deity);
    QVERIFY(page.planet);
    const QStringList shown{page.name,    page.planet->name, page.planet->romanName,
                            page.colors,  page.symbols,      page.gemsAndMetals,
                            page.parents, page.spouse,       page.children,
                            page.plants,  page.animals,      page.perfumes};
    QCOMPARE(shown, values);
    // The planet fields carry what ties the planet to the deity.
    QCOMPARE(page.planet->tie, QString::fromStdString(deityPlanetTie(sign, deity)));
    QVERIFY(!page.planet->tie.isEmpty());
    QVERIFY(!page.appearance.isEmpty());
    QVERIFY(!page.interpretation.isEmpty());
    // Both texts are non-empty and differ, which catches one text written into both fields.
    QVERIFY(page.appearance != page.interpretation);
    QCOMPARE(page.picture, picture);
    QCOMPARE(page.pictureName, pictureName);
    QVERIFY2(page.reason.startsWith(reasonStart), qPrintable(page.reason.left(80)));
    QVERIFY2(page.spokenReason.startsWith(spokenReasonStart),
             qPrintable(page.spokenReason.left(80)));
    // The spoken reason is a prefix such as "Why Mars: " followed by the whole shown reason.
    // startsWith checks the prefix and endsWith checks the tail.
    QVERIFY(page.spokenReason.endsWith(page.reason));
}

// The planet and the reason belong to the pair of sign and deity; the rest to the deity alone.
void tst_ReadingPages::aDeityReadWithoutASignHasNoPlanetAndNoReason()
{
    // Without a sign, the three fields that belong to the pair stay empty.
    const DeityPage alone = deityPageOf(std::nullopt, DeityIndex{0});
    QVERIFY(!alone.planet);
    QVERIFY(alone.reason.isEmpty());
    QVERIFY(alone.spokenReason.isEmpty());
    // The same deity read under sign 7 fills those fields. Once they are reset and cleared, every
    // other field must equal the signless page, which uses DeityPage's operator==.
    DeityPage underScorpio = deityPageOf(SignIndex{7}, DeityIndex{0});
    QVERIFY(underScorpio.planet);
    QVERIFY(!underScorpio.reason.isEmpty());
    underScorpio.planet.reset();
    underScorpio.reason.clear();
    underScorpio.spokenReason.clear();
    QCOMPARE(underScorpio, alone);
}

// An empty shown value means deityPageOf(reading) must return no page.
void tst_ReadingPages::theCursorPicksTheDeityPage_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("shown"); // empty: no page

    QTest::newRow("Virgo, first") << u"Virgo"_s << 0 << u"ATTIS"_s;
    QTest::newRow("Virgo, second") << u"Virgo"_s << 1 << u"CERES"_s;
    QTest::newRow("Virgo, third") << u"Virgo"_s << 2 << u"ADONIS"_s;
    // Virgo's rows give three deities at cursors 0 to 2, so cursor 3 is past the end.
    QTest::newRow("Virgo, past the last") << u"Virgo"_s << 3 << QString();
    QTest::newRow("Capricorn, second") << u"Capricorn"_s << 1 << u"VESTA"_s;
    QTest::newRow("Taurus, before the first") << u"Taurus"_s << -1 << QString();
    // An empty sign name finds no sign, so CurrentSign stays empty and DeityList is never filled.
    QTest::newRow("no list") << QString() << 0 << QString();
}

void tst_ReadingPages::theCursorPicksTheDeityPage()
{
    QFETCH(QString, sign);
    QFETCH(int, cursor);
    QFETCH(QString, shown);

    // The string_view points into name's bytes, so name must outlive the findSign call, and it
    // does.
    const QByteArray name = sign.toLatin1();
    Reading reading;
    reading.CurrentSign = findSign(std::string_view(name.constData(), std::size_t(name.size())));
    // The list is filled only when the sign was found. Dereferencing an empty CurrentSign would be
    // undefined.
    if (reading.CurrentSign)
        reading.DeityList = deitiesOfSign(*reading.CurrentSign);
    // The narrowing cast keeps -1 as -1, which the "before the first" row relies on.
    reading.DeityCursor = std::int16_t(cursor);
    const std::optional<DeityPage> page = deityPageOf(reading);
    // When there is no page, the empty QString stands in for the name and is compared against the
    // row's empty value.
    QCOMPARE(page ? page->name : QString(), shown);
    if (page)
        QCOMPARE(*page, deityPageOf(reading.CurrentSign, reading.DeityList[std::size_t(cursor)]));
}

// An empty shownDate checks only the form of the date. An empty skyNote leaves the note text
// unchecked. An empty link means no note is expected at all.
void tst_ReadingPages::theBirthDateAddsTheRomanDateAndTheSkyNote_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("shownDate");
    QTest::addColumn<QString>("spokenDate");
    QTest::addColumn<QString>("skyNote"); // empty: none
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("asksBirthHour");

    // On 21 April the page's sign needs no correction. Both date forms are compared in full, and
    // the spoken form carries the same words without the <i> and <br> markup.
    QTest::newRow("Parilia, the sky agrees")
        << 4 << 21 << 1
        << u"Born <i>a.d. XI Kal. Mai.</i>, the 11th day before the Kalends of May, counting both "
           u"ends.<br>"
           u"Parilia: the shepherds' feast of Pales, kept as Rome's birthday."_s
        << u"Born a.d. XI Kal. Mai., the 11th day before the Kalends of May, counting both ends. "
           u"Parilia: the "
           u"shepherds' feast of Pales, kept as Rome's birthday."_s
        << QString() << QString() << false;
    // Sign 4's page on 24 July gets no note.
    QTest::newRow("the Sun in Leo all day, everywhere")
        << 7 << 24 << 4 << QString() << QString() << QString() << QString() << false;
    // The Sun stood in Leo nowhere on Earth on 21 July 1990: no hour of birth changes that.
    QTest::newRow("the table's sign overruled")
        << 7 << 21 << 3 << QString() << QString()
        << u"The traditional dates give Leo from 21 July, but on this date the Sun stood in Cancer "
           u"all day everywhere on Earth (it entered Leo at 02:22 UT (Greenwich time) on 23 July)."_s
        << u"Read Leo"_s << false;
    // Here the link names a sign, and asksBirthHour is set because the Sun changed sign during
    // this date's window.
    QTest::newRow("a change in the date's window")
        << 7 << 22 << 4 << QString() << QString()
        << u"The traditional dates give Leo. The Sun entered Leo at 02:22 UT (Greenwich time) on "
           u"23 July: on this "
           u"date it stood in Cancer all day, except late in the day in the Americas and the "
           u"Pacific."_s
        << u"Read Cancer"_s << true;
    // Both readings of a date whose window holds a change ask for the hour of birth.
    QTest::newRow("the other sign's page leads back")
        << 7 << 22 << 3 << QString() << QString() << QString() << u"Read Leo"_s << true;
}

// Every row builds its page for the year 1990, so the sky notes depend on that year's dates.
void tst_ReadingPages::theBirthDateAddsTheRomanDateAndTheSkyNote()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, sign);
    QFETCH(QString, shownDate);
    QFETCH(QString, spokenDate);
    QFETCH(QString, skyNote);
    QFETCH(QString, link);
    QFETCH(bool, asksBirthHour);

    Reading reading;
    reading.Born = BirthDate{1990, month, day};
    // Born and Sky are both set from the same date. The sky note is drawn from Sky, and the Roman
    // date from Born.
    reading.Sky = skyOnDate(1990, month, day);
    const SignPage page = signPageOf(reading, SignIndex{sign});
    if (!shownDate.isEmpty()) {
        QCOMPARE(page.romanDate.shown, shownDate);
        QCOMPARE(page.romanDate.spoken, spokenDate);
    } else {
        // Even without an exact expected text, the shown form must carry italic markup and the
        // spoken form must carry none.
        QVERIFY(page.romanDate.shown.contains(u"<i>"_s));
        QVERIFY(!page.romanDate.spoken.contains(u'<'));
    }
    // A note exists exactly when the row gives a link. Every row with a note names a sign to read,
    // and the rows with an empty link expect none.
    QCOMPARE(page.skyNote.has_value(), !link.isEmpty());
    // Returning here keeps the -> checks below from touching an empty note.
    if (!page.skyNote)
        return;
    if (!skyNote.isEmpty())
        QCOMPARE(page.skyNote->text, skyNote);
    QCOMPARE(page.skyNote->link, link);
    QCOMPARE(page.skyNote->asksBirthHour, asksBirthHour);
}

// This builds main() with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_ReadingPages)
#include "tst_readingpages.moc"
