#include "catalogue/catalogue.h"
#include "catalogue/skynote.h"
#include "catalogue/skyondate.h"
#include "catalogue/sunsign.h"
#include "testhelpers.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTest>

#include <cmath>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

namespace {

constexpr double Hour = 1.0 / 24.0;
constexpr double Minute = Hour / 60.0;
constexpr double Second = Minute / 60.0;

// The sign of the Sun at a moment of UT, looked at directly: the quick longitude where it
// lies clear of a sign's edge, the exact one where it does not.
int sunSignAt(double julianDateUt)
{
    const double quick = quickSunLongitude(julianDateUt);
    const double offEdge = std::remainder(quick, 30.0);
    const double longitude = std::abs(offEdge) > QuickLongitudeError ? quick
                                                                     : sunLongitude(julianDateUt);
    return int(std::floor(longitude / 30.0)) % 12;
}

int signNamed(const QString &name)
{
    for (const SignIndex sign : AllSigns) {
        if (toQString(SignName[sign]) == name)
            return rowOf(sign);
    }
    return -1;
}

// The traditional table of sign dates, as its signs begin: Aquarius on 20 January, Pisces on
// 19 February, every other sign on the 21st of its month.
int tableSignOf(const QDate &date)
{
    const int boundary = date.month() == 1 ? 20 : date.month() == 2 ? 19 : 21;
    // The sign that begins in January is Aquarius (10); each month's begins one sign later.
    const int later = (10 + date.month() - 1) % 12;
    return date.day() >= boundary ? later : (later + 11) % 12;
}

} // namespace

class tst_SunSign : public QObject
{
    Q_OBJECT

private slots:
    void tableGivesTheSignOfAMonthAndDay_data();
    void tableGivesTheSignOfAMonthAndDay();
    void signAroundEachSeasonFollowsTheNavalObservatory_data();
    void signAroundEachSeasonFollowsTheNavalObservatory();
    void datesOfTheTableHoldInEveryYear_data();
    void datesOfTheTableHoldInEveryYear();
    void namedDatesShowTheirSignAndNote_data();
    void namedDatesShowTheirSignAndNote();
    void everyDateOfTheYearListFollowsTheTableWhereTheSunAllowsIt();
};

void tst_SunSign::tableGivesTheSignOfAMonthAndDay_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sign");

    QTest::newRow("January 19") << u"January"_s << 19 << u"Capricorn"_s;
    QTest::newRow("January 20") << u"January"_s << 20 << u"Aquarius"_s;
    QTest::newRow("February 18") << u"February"_s << 18 << u"Aquarius"_s;
    QTest::newRow("February 19") << u"February"_s << 19 << u"Pisces"_s;
    QTest::newRow("March 20") << u"March"_s << 20 << u"Pisces"_s;
    QTest::newRow("March 21") << u"March"_s << 21 << u"Aries"_s;
    QTest::newRow("April 20") << u"April"_s << 20 << u"Aries"_s;
    QTest::newRow("April 21") << u"April"_s << 21 << u"Taurus"_s;
    QTest::newRow("July 20") << u"July"_s << 20 << u"Cancer"_s;
    QTest::newRow("July 21") << u"July"_s << 21 << u"Leo"_s;
    QTest::newRow("July 22: the 21st is the boundary") << u"July"_s << 22 << u"Leo"_s;
    QTest::newRow("September 22") << u"September"_s << 22 << u"Libra"_s;
    QTest::newRow("October 22") << u"October"_s << 22 << u"Scorpio"_s;
    QTest::newRow("December 20") << u"December"_s << 20 << u"Sagittarius"_s;
    QTest::newRow("December 21") << u"December"_s << 21 << u"Capricorn"_s;
    // The day is not checked against the month.
    QTest::newRow("February 30") << u"February"_s << 30 << u"Pisces"_s;
    QTest::newRow("June 0") << u"June"_s << 0 << u"Gemini"_s;
    QTest::newRow("June -5") << u"June"_s << -5 << u"Gemini"_s;
    QTest::newRow("June 32767") << u"June"_s << 32767 << u"Cancer"_s;
    // Only the exact month name.
    QTest::newRow("lower case") << u"july"_s << 25 << QString();
    QTest::newRow("abbreviated") << u"Jul"_s << 25 << QString();
    QTest::newRow("trailing blank") << u"July "_s << 25 << QString();
    QTest::newRow("empty") << QString() << 25 << QString();
}

void tst_SunSign::tableGivesTheSignOfAMonthAndDay()
{
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(QString, sign);

    const QByteArray name = month.toUtf8();
    QCOMPARE(toQString(resolveSunSign(std::string_view(name.constData(), std::size_t(name.size())),
                                      std::int16_t(day))),
             sign);
}

void tst_SunSign::signAroundEachSeasonFollowsTheNavalObservatory_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("note");

    // Moments at which the Sun entered Aries, Cancer, Libra and Capricorn, in UT to the
    // minute, from the U.S. Naval Observatory's "Earth's Seasons" (as in tst_skyondate).
    // Each settles the signs of the days around it: a date shows the table's sign where the
    // Sun stood in it between 10:00 UT the day before and 12:00 UT the day after, the sign
    // of 11:00 UT where it did not, and has a note when the moment falls in that window or
    // the table's sign held nowhere in it.
    struct Season
    {
        int year, month, day, hour, minute;
        int entered;
    };
    static const Season seasons[] = {
        {1900, 3, 21, 1, 39, 0},   {1910, 6, 22, 7, 49, 3},   {1920, 9, 23, 8, 28, 6},
        {1930, 12, 22, 13, 40, 9}, {1940, 3, 20, 18, 24, 0},  {1950, 6, 21, 23, 36, 3},
        {1962, 6, 21, 21, 24, 3},  {1970, 9, 23, 10, 59, 6},  {1980, 12, 21, 16, 56, 9},
        {1990, 6, 21, 15, 33, 3},  {1990, 12, 22, 3, 7, 9},   {2000, 3, 20, 7, 35, 0},
        {2010, 9, 23, 3, 9, 6},    {2020, 6, 20, 21, 44, 3},  {2040, 3, 20, 0, 11, 0},
        {2050, 3, 20, 10, 19, 0},  {2050, 12, 21, 16, 38, 9},
    };
    for (const Season &s : seasons) {
        const QDate day(s.year, s.month, s.day);
        const int minutes = s.hour * 60 + s.minute; // on that day
        const int before = (s.entered + 11) % 12;
        for (int offset = -2; offset <= 2; ++offset) {
            // Minutes from 11:00 UT of the date to the moment, and from the date's window's ends.
            const int fromMiddle = minutes - offset * 1440 - 11 * 60;
            const int fromStart = fromMiddle + 25 * 60;
            const int fromEnd = fromMiddle - 25 * 60;
            // The published minute and ours differ by well under two minutes.
            if (std::abs(fromMiddle) < 2 || std::abs(fromStart) < 2 || std::abs(fromEnd) < 2)
                continue;
            const QDate date = day.addDays(offset);
            const int atStart = fromStart > 0 ? before : s.entered;
            const int atEnd = fromEnd > 0 ? before : s.entered;
            const int table = tableSignOf(date);
            const bool held = table == atStart || table == atEnd;
            QTest::addRow("%s, %d days from the %s", qPrintable(date.toString(Qt::ISODate)), offset,
                          qPrintable(toQString(SignName[SignIndex{s.entered}])))
                << date
                << (held                 ? table
                        : fromMiddle < 0 ? s.entered
                                         : before)
                << (atStart != atEnd || !held);
        }
    }
}

void tst_SunSign::signAroundEachSeasonFollowsTheNavalObservatory()
{
    QFETCH(QDate, date);
    QFETCH(int, sign);
    QFETCH(bool, note);

    const DateSky sky = skyOnDate(date.year(), date.month(), date.day());
    QCOMPARE(rowOf(sunSignOfDate(sky)), sign);
    QCOMPARE(bool(skyNoteFor(sky, sunSignOfDate(sky))), note);
}

void tst_SunSign::datesOfTheTableHoldInEveryYear_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sign");

    QTest::newRow("19 January") << 1 << 19 << u"Capricorn"_s;
    QTest::newRow("20 January") << 1 << 20 << u"Aquarius"_s;
    QTest::newRow("18 February") << 2 << 18 << u"Aquarius"_s;
    QTest::newRow("19 February") << 2 << 19 << u"Pisces"_s;
    QTest::newRow("20 March") << 3 << 20 << u"Pisces"_s;
}

// Where the table's sign held somewhere on Earth, it decides, whatever the year.
void tst_SunSign::datesOfTheTableHoldInEveryYear()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, sign);

    for (int year = 1900; year <= 2050; ++year) {
        const DateSky sky = skyOnDate(year, month, day);
        QVERIFY2(sunSignOfDate(sky) == SignIndex{signNamed(sign)},
                 qPrintable(QString::number(year)));
        QVERIFY2(dateSignRule(sky) == DateSignRule::Table, qPrintable(QString::number(year)));
    }
}

void tst_SunSign::namedDatesShowTheirSignAndNote_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("overruled");
    QTest::addColumn<QString>("link"); // empty: no note

    // The Sun entered Leo at 02:22 UT on 23 July 1990: Leo held on the 22nd late in the day
    // in the Americas, so the table's Leo stands; on the 21st it held nowhere.
    QTest::newRow("22 July 1990") << QDate(1990, 7, 22) << u"Leo"_s << false << u"Read Cancer"_s;
    QTest::newRow("21 July 1990") << QDate(1990, 7, 21) << u"Cancer"_s << true << u"Read Leo"_s;
    QTest::newRow("21 October 1990")
        << QDate(1990, 10, 21) << u"Libra"_s << true << u"Read Scorpio"_s;
    // The equinox at 21:19 UT on 20 March 1990.
    QTest::newRow("20 March 1990") << QDate(1990, 3, 20) << u"Pisces"_s << false << u"Read Aries"_s;
    QTest::newRow("5 August 1990") << QDate(1990, 8, 5) << u"Leo"_s << false << QString();
}

void tst_SunSign::namedDatesShowTheirSignAndNote()
{
    QFETCH(QDate, date);
    QFETCH(QString, sign);
    QFETCH(bool, overruled);
    QFETCH(QString, link);

    const DateSky sky = skyOnDate(date.year(), date.month(), date.day());
    QCOMPARE(rowOf(sunSignOfDate(sky)), signNamed(sign));
    QCOMPARE(dateSignRule(sky) == DateSignRule::Overruled, overruled);
    const std::optional<SkyNote> note = skyNoteFor(sky, sunSignOfDate(sky));
    QCOMPARE(bool(note), !link.isEmpty());
    if (note) {
        QVERIFY(note->otherSign);
        QCOMPARE(QString::fromStdString(readSignCaption(*note->otherSign)), link);
    }
}

// Every date the input page offers, against the Sun looked at directly at the ends and the
// middle of the date's window: the table's sign where the Sun stood in it at either end (it
// changes sign at most once in a window), the sign of 11:00 UT where it did not; a note
// exactly where the window holds a change or the table was overruled, offering the table's
// sign where it was overruled and the window's other sign where it was not.
void tst_SunSign::everyDateOfTheYearListFollowsTheTableWhereTheSunAllowsIt()
{
    QElapsedTimer timer;
    timer.start();
    int dates = 0;
    int overruled = 0;
    int notes = 0;
    for (QDate date(1900, 1, 1); date.year() <= 2050; date = date.addDays(1)) {
        ++dates;
        const QString where = date.toString(Qt::ISODate);
        const double midnight = julianDateAtMidnight(date.year(), date.month(), date.day());
        const int atStart = sunSignAt(midnight - 14 * Hour);
        const int atMiddle = sunSignAt(midnight + 11 * Hour);
        const int atEnd = sunSignAt(midnight + 36 * Hour - Second);
        const int table = tableSignOf(date);
        const bool held = table == atStart || table == atEnd;

        const DateSky sky = skyOnDate(date.year(), date.month(), date.day());
        const SignIndex shown = sunSignOfDate(sky);
        QVERIFY2(rowOf(shown) == (held ? table : atMiddle), qPrintable(where));
        QVERIFY2((dateSignRule(sky) == DateSignRule::Table) == held, qPrintable(where));
        overruled += !held;
        const std::optional<SkyNote> note = skyNoteFor(sky, shown);
        QVERIFY2(bool(note) == (atStart != atEnd || !held), qPrintable(where));
        if (!note)
            continue;
        ++notes;
        const int other = !held ? table : rowOf(shown) == atStart ? atEnd : atStart;
        QVERIFY2(note->otherSign && rowOf(*note->otherSign) == other, qPrintable(where));
        QVERIFY2(QString::fromStdString(note->text).startsWith(u"The traditional dates give "_s),
                 qPrintable(where));
    }
    qInfo("%d dates: the table decides on %d, the Sun overrules it on %d; %d with a note, in %lld "
          "ms",
          dates, dates - overruled, overruled, notes, timer.elapsed());
    QCOMPARE(dates, 55152); // 151 years, 37 of them leap years
    // The table puts most signs a day or two early: some dates a year lose its sign.
    QVERIFY(overruled > 151 * 3 && overruled < 151 * 12);
    QVERIFY(notes > 151 * 12 * 2 && notes < 151 * 12 * 4);
}

QTEST_GUILESS_MAIN(tst_SunSign)
#include "tst_sunsign.moc"
