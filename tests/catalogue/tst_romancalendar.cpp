#include "catalogue/festivals.h"
#include "catalogue/romandate.h"
#include "support/stringview.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

namespace {

// One day of the table below: its Roman date and what the calendar kept on it.
void row(const char *name, int year, int month, int day, const char *latin, const char *english,
         const char *feast, const char *during)
{
    QTest::newRow(name) << year << month << day << QString::fromUtf8(latin)
                        << QString::fromUtf8(english) << QString::fromUtf8(feast)
                        << QString::fromUtf8(during);
}

// The festival days as the sources list them, written out by hand from those sources and
// not from the program's table.
struct Listed
{
    const char *name;
    int month;
    int firstDay;
    int lastMonth; // the same as month, but for games that run into the next month
    int lastDay;
};

// The forty-five feriae in large letters of the Fasti Antiates Maiores, as Degrassi
// (Inscriptiones Italiae XIII.2) and Rüpke's reconstruction give them; the Carmentalia of
// 15 January from the Fasti Praenestini, where the Antiates are lost.
constexpr Listed AntiatesFeriae[] = {
    {"Agonalia", 1, 9, 1, 9},         {"Carmentalia", 1, 11, 1, 11},
    {"Carmentalia", 1, 15, 1, 15},    {"Lupercalia", 2, 15, 2, 15},
    {"Quirinalia", 2, 17, 2, 17},     {"Feralia", 2, 21, 2, 21},
    {"Terminalia", 2, 23, 2, 23},     {"Regifugium", 2, 24, 2, 24},
    {"Equirria", 2, 27, 2, 27},       {"Equirria", 3, 14, 3, 14},
    {"Liberalia", 3, 17, 3, 17},      {"Quinquatrus", 3, 19, 3, 19},
    {"Tubilustrium", 3, 23, 3, 23},   {"Fordicidia", 4, 15, 4, 15},
    {"Cerialia", 4, 19, 4, 19},       {"Parilia", 4, 21, 4, 21},
    {"Vinalia", 4, 23, 4, 23},        {"Robigalia", 4, 25, 4, 25},
    {"Lemuria", 5, 9, 5, 9},          {"Lemuria", 5, 11, 5, 11},
    {"Lemuria", 5, 13, 5, 13},        {"Agonalia", 5, 21, 5, 21},
    {"Tubilustrium", 5, 23, 5, 23},   {"Vestalia", 6, 9, 6, 9},
    {"Matralia", 6, 11, 6, 11},       {"Poplifugia", 7, 5, 7, 5},
    {"Lucaria", 7, 19, 7, 19},        {"Lucaria", 7, 21, 7, 21},
    {"Neptunalia", 7, 23, 7, 23},     {"Furrinalia", 7, 25, 7, 25},
    {"Portunalia", 8, 17, 8, 17},     {"Vinalia", 8, 19, 8, 19},
    {"Consualia", 8, 21, 8, 21},      {"Volcanalia", 8, 23, 8, 23},
    {"Opiconsivia", 8, 25, 8, 25},    {"Volturnalia", 8, 27, 8, 27},
    {"Meditrinalia", 10, 11, 10, 11}, {"Fontinalia", 10, 13, 10, 13},
    {"Armilustrium", 10, 19, 10, 19}, {"Agonalia", 12, 11, 12, 11},
    {"Consualia", 12, 15, 12, 15},    {"Saturnalia", 12, 17, 12, 17},
    {"Opalia", 12, 19, 12, 19},       {"Divalia", 12, 21, 12, 21},
    {"Larentalia", 12, 23, 12, 23},
};

// The other festivals of a fixed day and the games: from the later stone calendars, Ovid's
// Fasti and Varro, and the games' Republican extent from Scullard (1981), day by day.
constexpr Listed OtherFestivals[] = {
    {"Parentalia", 2, 13, 2, 21},            // Ovid, Fasti 2.533-570
    {"Matronalia", 3, 1, 3, 1},              // Ovid, Fasti 3.167-258
    {"Feriae Annae Perennae", 3, 15, 3, 15}, // Fasti Vaticani; Ovid, Fasti 3.523
    {"Quinquatrus", 3, 19, 3, 23},           // Ovid, Fasti 3.809-810: five days
    {"Veneralia", 4, 1, 4, 1},               // Ovid, Fasti 4.133-164
    {"Ludi Megalenses", 4, 4, 4, 10},
    {"Ludi Ceriales", 4, 12, 4, 19},
    {"Floralia", 4, 28, 5, 3},
    {"Fors Fortuna", 6, 24, 6, 24}, // Ovid, Fasti 6.773-786
    {"Ludi Apollinares", 7, 6, 7, 13},
    {"Nonae Caprotinae", 7, 7, 7, 7}, // Varro, De Lingua Latina 6.18
    {"Ludi Romani", 9, 5, 9, 19},
    {"Epulum Iovis", 9, 13, 9, 13},
    {"October Equus", 10, 15, 10, 15}, // Festus
    {"Ludi Victoriae Sullanae", 10, 26, 11, 1},
    {"Ludi Plebeii", 11, 4, 11, 17},
    {"Epulum Iovis", 11, 13, 11, 13},
    {"Saturnalia", 12, 17, 12, 23}, // Macrobius, Saturnalia 1.10: seven days
};

constexpr int DaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

int dayOfYear(int month, int day)
{
    return DaysBefore[month - 1] + day;
}

// For each day of a common year (1 to 365), the names the sources list on it.
QMap<int, QSet<QString>> listedDays()
{
    QMap<int, QSet<QString>> days;
    const auto add = [&days](const Listed &listed) {
        for (int d = dayOfYear(listed.month, listed.firstDay);
             d <= dayOfYear(listed.lastMonth, listed.lastDay); ++d)
            days[d].insert(QString::fromUtf8(listed.name));
    };
    for (const Listed &listed : AntiatesFeriae)
        add(listed);
    for (const Listed &listed : OtherFestivals)
        add(listed);
    return days;
}

QSet<QString> namesOn(int year, int month, int day)
{
    QSet<QString> names;
    if (const std::optional<FestivalDay> found = festivalOn(year, month, day)) {
        names.insert(toQString(found->feast.name));
        if (found->during)
            names.insert(toQString(found->during->name));
    }
    return names;
}

QString joined(const QSet<QString> &names)
{
    QStringList list(names.begin(), names.end());
    list.sort();
    return list.join(u", "_s);
}

} // namespace

class tst_RomanCalendar : public QObject
{
    Q_OBJECT

private slots:
    void eachDayIsNamedAsTheRomansNamedIt_data();
    void eachDayIsNamedAsTheRomansNamedIt();
    void festivalDaysAreTheDaysTheSourcesList();
    void festivalsOfTheLargeLetterListStandOnIt();
    void everyFestivalNamesItsSourceAndWhatItWas();
    void leapYearFebruaryMovesTheLateFeastsOnADay();
    void theCountingNoteAgreesWithTheDatesItNames();
    void everyCountedDaySaysItCountsBothEnds();
    void festivalsSayNoMoreThanTheirSourcesCarry_data();
    void festivalsSayNoMoreThanTheirSourcesCarry();
};

void tst_RomanCalendar::eachDayIsNamedAsTheRomansNamedIt_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("feast");  // empty: no festival
    QTest::addColumn<QString>("during"); // empty: not within games

    // Every month's Kalends, the day before its Nones, the Nones, the day before its Ides,
    // the Ides, and its last day, the day before the next Kalends.
    row("1 Jan", 1999, 1, 1, "Kal. Ian.", "the Kalends of January", "", "");
    row("4 Jan", 1999, 1, 4, "pridie Non. Ian.", "the day before the Nones of January", "", "");
    row("5 Jan", 1999, 1, 5, "Non. Ian.", "the Nones of January", "", "");
    row("12 Jan", 1999, 1, 12, "pridie Id. Ian.", "the day before the Ides of January", "", "");
    row("13 Jan", 1999, 1, 13, "Id. Ian.", "the Ides of January", "", "");
    row("31 Jan", 1999, 1, 31, "pridie Kal. Feb.", "the day before the Kalends of February", "",
        "");
    row("1 Feb", 1999, 2, 1, "Kal. Feb.", "the Kalends of February", "", "");
    row("4 Feb", 1999, 2, 4, "pridie Non. Feb.", "the day before the Nones of February", "", "");
    row("5 Feb", 1999, 2, 5, "Non. Feb.", "the Nones of February", "", "");
    row("12 Feb", 1999, 2, 12, "pridie Id. Feb.", "the day before the Ides of February", "", "");
    row("13 Feb", 1999, 2, 13, "Id. Feb.", "the Ides of February", "Parentalia", "");
    row("28 Feb", 1999, 2, 28, "pridie Kal. Mart.", "the day before the Kalends of March", "", "");
    row("1 Mar", 1999, 3, 1, "Kal. Mart.", "the Kalends of March", "Matronalia", "");
    row("6 Mar", 1999, 3, 6, "pridie Non. Mart.", "the day before the Nones of March", "", "");
    row("7 Mar", 1999, 3, 7, "Non. Mart.", "the Nones of March", "", "");
    row("14 Mar", 1999, 3, 14, "pridie Id. Mart.", "the day before the Ides of March", "Equirria",
        "");
    row("15 Mar", 1999, 3, 15, "Id. Mart.", "the Ides of March", "Feriae Annae Perennae", "");
    row("31 Mar", 1999, 3, 31, "pridie Kal. Apr.", "the day before the Kalends of April", "", "");
    row("1 Apr", 1999, 4, 1, "Kal. Apr.", "the Kalends of April", "Veneralia", "");
    row("4 Apr", 1999, 4, 4, "pridie Non. Apr.", "the day before the Nones of April",
        "Ludi Megalenses", "");
    row("5 Apr", 1999, 4, 5, "Non. Apr.", "the Nones of April", "Ludi Megalenses", "");
    row("12 Apr", 1999, 4, 12, "pridie Id. Apr.", "the day before the Ides of April",
        "Ludi Ceriales", "");
    row("13 Apr", 1999, 4, 13, "Id. Apr.", "the Ides of April", "Ludi Ceriales", "");
    row("30 Apr", 1999, 4, 30, "pridie Kal. Mai.", "the day before the Kalends of May", "Floralia",
        "");
    row("1 May", 1999, 5, 1, "Kal. Mai.", "the Kalends of May", "Floralia", "");
    row("6 May", 1999, 5, 6, "pridie Non. Mai.", "the day before the Nones of May", "", "");
    row("7 May", 1999, 5, 7, "Non. Mai.", "the Nones of May", "", "");
    row("14 May", 1999, 5, 14, "pridie Id. Mai.", "the day before the Ides of May", "", "");
    row("15 May", 1999, 5, 15, "Id. Mai.", "the Ides of May", "", "");
    row("31 May", 1999, 5, 31, "pridie Kal. Iun.", "the day before the Kalends of June", "", "");
    row("1 Jun", 1999, 6, 1, "Kal. Iun.", "the Kalends of June", "", "");
    row("4 Jun", 1999, 6, 4, "pridie Non. Iun.", "the day before the Nones of June", "", "");
    row("5 Jun", 1999, 6, 5, "Non. Iun.", "the Nones of June", "", "");
    row("12 Jun", 1999, 6, 12, "pridie Id. Iun.", "the day before the Ides of June", "", "");
    row("13 Jun", 1999, 6, 13, "Id. Iun.", "the Ides of June", "", "");
    row("30 Jun", 1999, 6, 30, "pridie Kal. Iul.", "the day before the Kalends of July", "", "");
    row("1 Jul", 1999, 7, 1, "Kal. Iul.", "the Kalends of July", "", "");
    row("6 Jul", 1999, 7, 6, "pridie Non. Iul.", "the day before the Nones of July",
        "Ludi Apollinares", "");
    row("7 Jul", 1999, 7, 7, "Non. Iul.", "the Nones of July", "Nonae Caprotinae",
        "Ludi Apollinares");
    row("14 Jul", 1999, 7, 14, "pridie Id. Iul.", "the day before the Ides of July", "", "");
    row("15 Jul", 1999, 7, 15, "Id. Iul.", "the Ides of July", "", "");
    row("31 Jul", 1999, 7, 31, "pridie Kal. Aug.", "the day before the Kalends of August", "", "");
    row("1 Aug", 1999, 8, 1, "Kal. Aug.", "the Kalends of August", "", "");
    row("4 Aug", 1999, 8, 4, "pridie Non. Aug.", "the day before the Nones of August", "", "");
    row("5 Aug", 1999, 8, 5, "Non. Aug.", "the Nones of August", "", "");
    row("12 Aug", 1999, 8, 12, "pridie Id. Aug.", "the day before the Ides of August", "", "");
    row("13 Aug", 1999, 8, 13, "Id. Aug.", "the Ides of August", "", "");
    row("31 Aug", 1999, 8, 31, "pridie Kal. Sept.", "the day before the Kalends of September", "",
        "");
    row("1 Sep", 1999, 9, 1, "Kal. Sept.", "the Kalends of September", "", "");
    row("4 Sep", 1999, 9, 4, "pridie Non. Sept.", "the day before the Nones of September", "", "");
    row("5 Sep", 1999, 9, 5, "Non. Sept.", "the Nones of September", "Ludi Romani", "");
    row("12 Sep", 1999, 9, 12, "pridie Id. Sept.", "the day before the Ides of September",
        "Ludi Romani", "");
    row("13 Sep", 1999, 9, 13, "Id. Sept.", "the Ides of September", "Epulum Iovis", "Ludi Romani");
    row("30 Sep", 1999, 9, 30, "pridie Kal. Oct.", "the day before the Kalends of October", "", "");
    row("1 Oct", 1999, 10, 1, "Kal. Oct.", "the Kalends of October", "", "");
    row("6 Oct", 1999, 10, 6, "pridie Non. Oct.", "the day before the Nones of October", "", "");
    row("7 Oct", 1999, 10, 7, "Non. Oct.", "the Nones of October", "", "");
    row("14 Oct", 1999, 10, 14, "pridie Id. Oct.", "the day before the Ides of October", "", "");
    row("15 Oct", 1999, 10, 15, "Id. Oct.", "the Ides of October", "October Equus", "");
    row("31 Oct", 1999, 10, 31, "pridie Kal. Nov.", "the day before the Kalends of November",
        "Ludi Victoriae Sullanae", "");
    row("1 Nov", 1999, 11, 1, "Kal. Nov.", "the Kalends of November", "Ludi Victoriae Sullanae",
        "");
    row("4 Nov", 1999, 11, 4, "pridie Non. Nov.", "the day before the Nones of November",
        "Ludi Plebeii", "");
    row("5 Nov", 1999, 11, 5, "Non. Nov.", "the Nones of November", "Ludi Plebeii", "");
    row("12 Nov", 1999, 11, 12, "pridie Id. Nov.", "the day before the Ides of November",
        "Ludi Plebeii", "");
    row("13 Nov", 1999, 11, 13, "Id. Nov.", "the Ides of November", "Epulum Iovis", "Ludi Plebeii");
    row("30 Nov", 1999, 11, 30, "pridie Kal. Dec.", "the day before the Kalends of December", "",
        "");
    row("1 Dec", 1999, 12, 1, "Kal. Dec.", "the Kalends of December", "", "");
    row("4 Dec", 1999, 12, 4, "pridie Non. Dec.", "the day before the Nones of December", "", "");
    row("5 Dec", 1999, 12, 5, "Non. Dec.", "the Nones of December", "", "");
    row("12 Dec", 1999, 12, 12, "pridie Id. Dec.", "the day before the Ides of December", "", "");
    row("13 Dec", 1999, 12, 13, "Id. Dec.", "the Ides of December", "", "");
    row("31 Dec", 1999, 12, 31, "pridie Kal. Ian.", "the day before the Kalends of January", "",
        "");

    // Counted days, inclusively, up to the longest count, XIX.
    row("2 Jan", 1999, 1, 2, "a.d. IV Non. Ian.",
        "the 4th day before the Nones of January, counting both ends", "", "");
    row("9 Jan", 1999, 1, 9, "a.d. V Id. Ian.",
        "the 5th day before the Ides of January, counting both ends", "Agonalia", "");
    row("14 Jan", 1999, 1, 14, "a.d. XIX Kal. Feb.",
        "the 19th day before the Kalends of February, counting both ends", "", "");
    row("2 Mar", 1999, 3, 2, "a.d. VI Non. Mart.",
        "the 6th day before the Nones of March, counting both ends", "", "");
    row("8 Mar", 1999, 3, 8, "a.d. VIII Id. Mart.",
        "the 8th day before the Ides of March, counting both ends", "", "");
    row("16 Mar", 1999, 3, 16, "a.d. XVII Kal. Apr.",
        "the 17th day before the Kalends of April, counting both ends", "", "");
    row("23 Mar", 1999, 3, 23, "a.d. X Kal. Apr.",
        "the 10th day before the Kalends of April, counting both ends", "Tubilustrium",
        "Quinquatrus");
    row("15 Apr", 1999, 4, 15, "a.d. XVII Kal. Mai.",
        "the 17th day before the Kalends of May, counting both ends", "Fordicidia",
        "Ludi Ceriales");
    row("19 Apr", 1999, 4, 19, "a.d. XIII Kal. Mai.",
        "the 13th day before the Kalends of May, counting both ends", "Cerialia", "Ludi Ceriales");
    row("21 Apr", 1999, 4, 21, "a.d. XI Kal. Mai.",
        "the 11th day before the Kalends of May, counting both ends", "Parilia", "");
    row("14 Aug", 1999, 8, 14, "a.d. XIX Kal. Sept.",
        "the 19th day before the Kalends of September, counting both ends", "", "");
    row("3 Sep", 1999, 9, 3, "a.d. III Non. Sept.",
        "the 3rd day before the Nones of September, counting both ends", "", "");
    row("9 Oct", 1999, 10, 9, "a.d. VII Id. Oct.",
        "the 7th day before the Ides of October, counting both ends", "", "");
    row("17 Dec", 1999, 12, 17, "a.d. XVI Kal. Ian.",
        "the 16th day before the Kalends of January, counting both ends", "Saturnalia", "");
    row("19 Dec", 1999, 12, 19, "a.d. XIV Kal. Ian.",
        "the 14th day before the Kalends of January, counting both ends", "Opalia", "Saturnalia");

    // February, common and leap. The leap year doubles a.d. VI Kal. Mart.: the 24th keeps
    // the name and the Regifugium, the 25th is the added day, and from the 26th each day
    // names, and keeps the feast of, the common year's day before.
    row("14 Feb 2000", 2000, 2, 14, "a.d. XVI Kal. Mart.",
        "the 16th day before the Kalends of March, counting both ends", "Parentalia", "");
    row("23 Feb 1999", 1999, 2, 23, "a.d. VII Kal. Mart.",
        "the 7th day before the Kalends of March, counting both ends", "Terminalia", "");
    row("24 Feb 1999", 1999, 2, 24, "a.d. VI Kal. Mart.",
        "the 6th day before the Kalends of March, counting both ends", "Regifugium", "");
    row("25 Feb 1999", 1999, 2, 25, "a.d. V Kal. Mart.",
        "the 5th day before the Kalends of March, counting both ends", "", "");
    row("26 Feb 1999", 1999, 2, 26, "a.d. IV Kal. Mart.",
        "the 4th day before the Kalends of March, counting both ends", "", "");
    row("27 Feb 1999", 1999, 2, 27, "a.d. III Kal. Mart.",
        "the 3rd day before the Kalends of March, counting both ends", "Equirria", "");
    row("28 Feb 1999", 1999, 2, 28, "pridie Kal. Mart.", "the day before the Kalends of March", "",
        "");
    row("29 Feb 1999", 1999, 2, 29, "", "", "", "");
    row("23 Feb 2000", 2000, 2, 23, "a.d. VII Kal. Mart.",
        "the 7th day before the Kalends of March, counting both ends", "Terminalia", "");
    row("24 Feb 2000", 2000, 2, 24, "a.d. VI Kal. Mart.",
        "the 6th day before the Kalends of March, counting both ends", "Regifugium", "");
    row("25 Feb 2000", 2000, 2, 25, "a.d. bis VI Kal. Mart.",
        "the 6th day before the Kalends of March, counting both ends, held twice in a leap year",
        "", "");
    row("26 Feb 2000", 2000, 2, 26, "a.d. V Kal. Mart.",
        "the 5th day before the Kalends of March, counting both ends", "", "");
    row("27 Feb 2000", 2000, 2, 27, "a.d. IV Kal. Mart.",
        "the 4th day before the Kalends of March, counting both ends", "", "");
    row("28 Feb 2000", 2000, 2, 28, "a.d. III Kal. Mart.",
        "the 3rd day before the Kalends of March, counting both ends", "Equirria", "");
    row("29 Feb 2000", 2000, 2, 29, "pridie Kal. Mart.", "the day before the Kalends of March", "",
        "");
    row("1 Mar 2000", 2000, 3, 1, "Kal. Mart.", "the Kalends of March", "Matronalia", "");
    // 1900 is no leap year (the Gregorian rule the birth-date check uses too).
    row("25 Feb 1900", 1900, 2, 25, "a.d. V Kal. Mart.",
        "the 5th day before the Kalends of March, counting both ends", "", "");
    row("28 Feb 1900", 1900, 2, 28, "pridie Kal. Mart.", "the day before the Kalends of March", "",
        "");
    row("29 Feb 1900", 1900, 2, 29, "", "", "", "");

    // Days that no calendar has.
    row("31 Apr", 1999, 4, 31, "", "", "", "");
    row("30 Feb 2000", 2000, 2, 30, "", "", "", "");
    row("0 Jan", 1999, 1, 0, "", "", "", "");
    row("month 13", 1999, 13, 1, "", "", "", "");
}

void tst_RomanCalendar::eachDayIsNamedAsTheRomansNamedIt()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, latin);
    QFETCH(QString, english);
    QFETCH(QString, feast);
    QFETCH(QString, during);

    const RomanDateText date = romanDateOf(year, month, day);
    QCOMPARE(QString::fromStdString(date.latin), latin);
    QCOMPARE(QString::fromStdString(date.english), english);

    const std::optional<FestivalDay> found = festivalOn(year, month, day);
    QCOMPARE(found ? toQString(found->feast.name) : QString(), feast);
    QCOMPARE(found && found->during ? toQString(found->during->name) : QString(), during);
}

// Every day of a common year: the table gives exactly the festivals the sources list on it,
// so each festival of several days covers its days and no other, and a day the sources leave
// empty gives nothing.
void tst_RomanCalendar::festivalDaysAreTheDaysTheSourcesList()
{
    const QMap<int, QSet<QString>> listed = listedDays();
    int festivalDays = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            if (romanDateOf(1999, month, day).latin.empty())
                continue;
            const QSet<QString> expected = listed.value(dayOfYear(month, day));
            const QSet<QString> actual = namesOn(1999, month, day);
            QVERIFY2(actual == expected,
                     qPrintable(u"%1.%2.: %3, the sources list %4"_s.arg(day).arg(month).arg(
                         joined(actual), joined(expected))));
            festivalDays += !actual.isEmpty();
        }
    }
    QCOMPARE(festivalDays, listed.size());
}

// The table cites the Fasti Antiates Maiores only for feasts that calendar has in large letters.
void tst_RomanCalendar::festivalsOfTheLargeLetterListStandOnIt()
{
    int cited = 0;
    for (const Festival &festival : Festivals) {
        if (!toQString(festival.source).contains(u"Fasti Antiates Maiores"_s))
            continue;
        ++cited;
        const auto onTheList = [&festival](const Listed &listed) {
            return toQString(festival.name) == QString::fromUtf8(listed.name)
                && festival.first == CalendarDay{listed.month, listed.firstDay};
        };
        QVERIFY2(std::any_of(std::begin(AntiatesFeriae), std::end(AntiatesFeriae), onTheList),
                 festival.name.data());
    }
    // All of them but the Carmentalia of the 15th, which the Praenestini supply.
    QCOMPARE(cited, int(std::size(AntiatesFeriae)) - 1);
}

void tst_RomanCalendar::everyFestivalNamesItsSourceAndWhatItWas()
{
    const QStringList works{u"Fasti "_s,
                            u"Ovid, Fasti "_s,
                            u"Varro, De Lingua Latina "_s,
                            u"Scullard 1981"_s,
                            u"Livy "_s,
                            u"Festus "_s,
                            u"Macrobius, Saturnalia "_s,
                            u"Cicero, In Verrem "_s,
                            u"Velleius Paterculus "_s};
    for (const Festival &festival : Festivals) {
        const QString source = toQString(festival.source);
        const QString name = toQString(festival.name);
        QVERIFY2(std::any_of(works.begin(), works.end(),
                             [&source](const QString &work) { return source.startsWith(work); }),
                 qPrintable(name + u": "_s + source));
        // Each work cited with a place in it: a line, section, page or day.
        QVERIFY2(source.contains(QRegularExpression(u"\\d"_s)),
                 qPrintable(name + u": "_s + source));
        const QString what = toQString(festival.what);
        // One line, which the page closes with its own full stop.
        QVERIFY2(!what.isEmpty() && what == what.trimmed() && !what.contains(u'\n')
                     && !what.endsWith(u'.'),
                 qPrintable(name + u": "_s + what));
    }
}

// From the added day on, a leap year's February keeps the common year's feasts one day later.
void tst_RomanCalendar::leapYearFebruaryMovesTheLateFeastsOnADay()
{
    for (int day = 1; day <= 24; ++day)
        QCOMPARE(joined(namesOn(2000, 2, day)), joined(namesOn(1999, 2, day)));
    QVERIFY(namesOn(2000, 2, 25).isEmpty());
    for (int day = 26; day <= 29; ++day)
        QCOMPARE(joined(namesOn(2000, 2, day)), joined(namesOn(1999, 2, day - 1)));
    // March starts alike.
    QCOMPARE(joined(namesOn(2000, 3, 1)), joined(namesOn(1999, 3, 1)));
}

// The note beside every date explains the count by example; the example and the leap-day
// reading it names must be the ones the program gives.
void tst_RomanCalendar::theCountingNoteAgreesWithTheDatesItNames()
{
    const QString note = toQString(RomanDateNote);
    QVERIFY(note.contains(u"both ends"_s));

    const QString example = QString::fromStdString(romanDateOf(1990, 1, 14).english);
    QCOMPARE(example, u"the 19th day before the Kalends of February, counting both ends"_s);
    QVERIFY2(note.contains(u"the 19th day before the Kalends of February is 14 January"_s),
             qPrintable(note));

    // Celsus (Digest 50.16.98): the later day is the one added. A reader who has not met him
    // is told who he was.
    QVERIFY(note.contains(u"the jurist Celsus"_s));
    QVERIFY2(note.contains(u"25 February, is the added day"_s), qPrintable(note));
    QCOMPARE(QString::fromStdString(romanDateOf(2024, 2, 25).latin), u"a.d. bis VI Kal. Mart."_s);
    QCOMPARE(QString::fromStdString(romanDateOf(2024, 2, 24).latin), u"a.d. VI Kal. Mart."_s);
}

// The date's own line says how a day "ante diem" is counted, in plain view, every time a count
// is shown: the Kalends, Nones, Ides and the day before them need none.
void tst_RomanCalendar::everyCountedDaySaysItCountsBothEnds()
{
    int counted = 0;
    for (const int year : {1999, 2000}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const RomanDateText date = romanDateOf(year, month, day);
                if (date.latin.empty())
                    continue;
                const QString english = QString::fromStdString(date.english);
                const bool isCount = date.latin.starts_with("a.d.");
                QVERIFY2(english.contains(u", counting both ends"_s) == isCount,
                         qPrintable(QString::fromStdString(date.latin) + u": "_s + english));
                counted += isCount;
            }
        }
    }
    // A common and a leap year, less the Kalends, Nones and Ides of each month and the day
    // before each.
    QCOMPARE(counted, (365 - 12 * 6) + (366 - 12 * 6));
}

// Where the sources are unsure or late, the festival's line says so, and it cites the source
// that carries the claim; the games cite the work that gives their days.
void tst_RomanCalendar::festivalsSayNoMoreThanTheirSourcesCarry_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("cites");
    QTest::addColumn<QString>("never"); // said nowhere in the line

    // Varro, De Lingua Latina 6.14: "sacrorum tubae"; Ovid, Fasti 3.849-850: "forti deae",
    // named by nobody; Lydus, De Mensibus 4.60: Mars and Nerio.
    QTest::newRow("23 March: the trumpets of the rites, whose gods only Lydus names")
        << 3 << 23 << u"Tubilustrium"_s << u"for Mars and Nerio as Lydus has it"_s
        << u"Lydus, De Mensibus 4.60"_s << u"(Minerva|war)"_s;
    QTest::newRow("23 March: Ovid's strong goddess has no name")
        << 3 << 23 << u"Tubilustrium"_s << QString() << u"Ovid, Fasti 3.849-850, for a strong"_s
        << QString();
    QTest::newRow("11 December: Sol Indiges is Lydus's guess")
        << 12 << 11 << u"Agonalia"_s << u"perhaps to Sol Indiges"_s << u"Lydus, De Mensibus 4.155"_s
        << QString();
    // Ovid and the Fasti Praenestini name Fortuna Virilis; the feast's name is the late one.
    QTest::newRow("1 April: the name Veneralia comes from the Calendar of 354")
        << 4 << 1 << u"Veneralia"_s << u"so named in AD 354;"_s << u"Calendar of 354"_s
        << u"Virilis \\("_s;
    // Varro, De Lingua Latina 6.14: one day, the fifth after the Ides; Ovid: five.
    QTest::newRow("19 March: the Quinquatrus was one day to Varro")
        << 3 << 19 << u"Quinquatrus"_s << u"one day in Varro, five in Ovid"_s
        << u"Varro, De Lingua Latina 6.14"_s << u"five days"_s;
    // Ovid, Fasti 4.908: the entrails of a dog and of a sheep; no colour is given.
    QTest::newRow("25 April: Ovid's dog has no colour")
        << 4 << 25 << u"Robigalia"_s << u"a dog and a sheep"_s << u"Ovid, Fasti 4.901-942"_s
        << u"red"_s;
    // Varro: on the people's behalf; Festus: in place of human lives. The grain is a guess.
    QTest::newRow("23 August: why the fish went into the fire is a guess")
        << 8 << 23 << u"Volcanalia"_s << u"perhaps to keep it from the grain"_s << u"Festus 274 L"_s
        << u"spare"_s;
    QTest::newRow("Ludi Plebeii: the Circus Flaminius is probable")
        << 11 << 4 << u"Ludi Plebeii"_s << u"probably in the Circus Flaminius"_s
        << u"Scullard 1981, 4 Nov."_s << QString();
    QTest::newRow("Ludi Romani: their days from Scullard")
        << 9 << 5 << u"Ludi Romani"_s << QString() << u"Scullard 1981, 5 Sept., for the days"_s
        << QString();
    QTest::newRow("Ludi Apollinares: their days from Scullard")
        << 7 << 6 << u"Ludi Apollinares"_s << QString() << u"Scullard 1981, 6 Jul., for the days"_s
        << QString();
}

void tst_RomanCalendar::festivalsSayNoMoreThanTheirSourcesCarry()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, name);
    QFETCH(QString, says);
    QFETCH(QString, cites);
    QFETCH(QString, never);

    const auto found = std::find_if(Festivals.begin(), Festivals.end(), [&](const Festival &f) {
        return toQString(f.name) == name && f.first.month == month && f.first.day == day;
    });
    QVERIFY(found != Festivals.end());
    const QString what = toQString(found->what);
    QVERIFY2(what.contains(says), qPrintable(what));
    QVERIFY2(toQString(found->source).contains(cites), qPrintable(toQString(found->source)));
    if (!never.isEmpty())
        QVERIFY2(!what.contains(QRegularExpression(u"\\b"_s + never + u"\\b"_s)), qPrintable(what));
}

QTEST_GUILESS_MAIN(tst_RomanCalendar)
#include "tst_romancalendar.moc"
