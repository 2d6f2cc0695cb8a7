#include "catalogue/catalogue.h"
#include "catalogue/skyondate.h"
#include "testhelpers.h"

#include <QDate>
#include <QTest>

#include <cmath>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

namespace {

constexpr double Second = 1.0 / 86400.0; // of a day
constexpr double Minute = 60 * Second;

// An exact degree distance, whichever way round the circle.
double degreesApart(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

QString clock(double julianDate)
{
    const double dayFraction = julianDate + 0.5 - std::floor(julianDate + 0.5);
    const int seconds = int(std::lround(dayFraction * 86400.0)) % 86400;
    return u"%1:%2:%3"_s.arg(seconds / 3600, 2, 10, QChar(u'0'))
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

} // namespace

class tst_SkyOnDate : public QObject
{
    Q_OBJECT

private slots:
    void seasonsAgreeWithTheNavalObservatory_data();
    void seasonsAgreeWithTheNavalObservatory();
    void windowRunsFromUtcPlusFourteenToUtcMinusTwelve_data();
    void windowRunsFromUtcPlusFourteenToUtcMinusTwelve();
    void changesAtTheWindowsEdges_data();
    void changesAtTheWindowsEdges();
    void quickLongitudeStaysWithinItsMargin();
    void deltaTPiecesMeetWhereTheyJoin_data();
    void deltaTPiecesMeetWhereTheyJoin();
    void deltaTIsTheObservedOne_data();
    void deltaTIsTheObservedOne();
    void momentsRoundToTheNearestMinute_data();
    void momentsRoundToTheNearestMinute();
};

void tst_SkyOnDate::seasonsAgreeWithTheNavalObservatory_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("sign"); // the sign the Sun enters

    // The equinoxes and solstices of one year in each decade, in UT to the minute, from the
    // U.S. Naval Observatory's Astronomical Applications Department, "Earth's Seasons:
    // Equinoxes, Solstices, Perihelion, and Aphelion" (aa.usno.navy.mil/data/Earth_Seasons,
    // and its data service api.usno.navy.mil/seasons?year=<year>, retrieved year by year as
    // stored in github.com/cosinekitty/astronomy, generate/seasons/seasons.txt). 1962 as well:
    // its June solstice is one that a widely packaged library puts thirteen hours off.
    struct Season
    {
        int year;
        int times[4][4]; // month, day, hour, minute of the March equinox, June solstice, ...
    };
    static const Season seasons[] = {
        {1900, {{3, 21, 1, 39}, {6, 21, 21, 40}, {9, 23, 12, 20}, {12, 22, 6, 41}}},
        {1910, {{3, 21, 12, 3}, {6, 22, 7, 49}, {9, 23, 22, 31}, {12, 22, 17, 12}}},
        {1920, {{3, 20, 21, 59}, {6, 21, 17, 40}, {9, 23, 8, 28}, {12, 22, 3, 17}}},
        {1930, {{3, 21, 8, 30}, {6, 22, 3, 53}, {9, 23, 18, 36}, {12, 22, 13, 40}}},
        {1940, {{3, 20, 18, 24}, {6, 21, 13, 36}, {9, 23, 4, 45}, {12, 21, 23, 55}}},
        {1950, {{3, 21, 4, 35}, {6, 21, 23, 36}, {9, 23, 14, 43}, {12, 22, 10, 13}}},
        {1960, {{3, 20, 14, 43}, {6, 21, 9, 42}, {9, 23, 0, 59}, {12, 21, 20, 26}}},
        {1962, {{3, 21, 2, 29}, {6, 21, 21, 24}, {9, 23, 12, 35}, {12, 22, 8, 15}}},
        {1970, {{3, 21, 0, 56}, {6, 21, 19, 43}, {9, 23, 10, 59}, {12, 22, 6, 36}}},
        {1980, {{3, 20, 11, 10}, {6, 21, 5, 47}, {9, 22, 21, 9}, {12, 21, 16, 56}}},
        {1990, {{3, 20, 21, 19}, {6, 21, 15, 33}, {9, 23, 6, 56}, {12, 22, 3, 7}}},
        {2000, {{3, 20, 7, 35}, {6, 21, 1, 48}, {9, 22, 17, 28}, {12, 21, 13, 37}}},
        {2010, {{3, 20, 17, 32}, {6, 21, 11, 28}, {9, 23, 3, 9}, {12, 21, 23, 38}}},
        {2020, {{3, 20, 3, 50}, {6, 20, 21, 44}, {9, 22, 13, 31}, {12, 21, 10, 2}}},
        {2030, {{3, 20, 13, 52}, {6, 21, 7, 31}, {9, 22, 23, 27}, {12, 21, 20, 9}}},
        {2040, {{3, 20, 0, 11}, {6, 20, 17, 46}, {9, 22, 9, 45}, {12, 21, 6, 33}}},
        {2050, {{3, 20, 10, 19}, {6, 21, 3, 33}, {9, 22, 19, 28}, {12, 21, 16, 38}}},
    };
    static const char *const names[] = {"March equinox", "June solstice", "September equinox",
                                        "December solstice"};
    static const int entered[] = {0, 3, 6, 9}; // Aries, Cancer, Libra, Capricorn
    for (const Season &season : seasons) {
        for (int i = 0; i < 4; ++i) {
            const int *t = season.times[i];
            QTest::addRow("%d %s", season.year, names[i])
                << season.year << t[0] << t[1] << t[2] << t[3] << entered[i];
        }
    }
}

// The season begins when the Sun enters Aries, Cancer, Libra or Capricorn: the
// change of sign on that date is the moment the almanac gives, within a minute.
void tst_SkyOnDate::seasonsAgreeWithTheNavalObservatory()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, sign);

    const DateSky sky = skyOnDate(year, month, day);
    QVERIFY(sky.change);
    QCOMPARE(sky.change->to, SignIndex{sign});
    QCOMPARE(sky.change->from, SignIndex{(sign + 11) % 12});
    const double published = julianDateAtMidnight(year, month, day) + (hour * 60 + minute) * Minute;
    const double difference = (sky.change->moment - published) / Second;
    qInfo("%s: USNO %02d:%02d UT, found %s UT, %+.0f s", QTest::currentDataTag(), hour, minute,
          qPrintable(clock(sky.change->moment)), difference);
    QVERIFY2(std::abs(difference) <= 60, qPrintable(QString::number(difference)));
}

void tst_SkyOnDate::windowRunsFromUtcPlusFourteenToUtcMinusTwelve_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("start"); // Julian dates
    QTest::addColumn<double>("end");
    // 22 July 1990 0h UT is Julian date 2448094.5; the window opens at 10:00 UT
    // on the 21st and closes at 12:00 UT on the 23rd.
    QTest::newRow("22 July 1990") << 1990 << 7 << 22 << 2448093.5 + 10.0 / 24 << 2448096.0;
    // 1 January 1900 0h UT is 2415020.5: the window opens in 1899.
    QTest::newRow("1 January 1900") << 1900 << 1 << 1 << 2415019.5 + 10.0 / 24 << 2415022.0;
    // 31 December 2050 0h UT is 2470171.5: the window closes in 2051.
    QTest::newRow("31 December 2050") << 2050 << 12 << 31 << 2470170.5 + 10.0 / 24 << 2470173.0;
    // 29 February 2000 0h UT is 2451603.5.
    QTest::newRow("29 February 2000") << 2000 << 2 << 29 << 2451602.5 + 10.0 / 24 << 2451605.0;
}

void tst_SkyOnDate::windowRunsFromUtcPlusFourteenToUtcMinusTwelve()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, start);
    QFETCH(double, end);
    const DateWindow window = windowOfDate(year, month, day);
    QVERIFY2(std::abs(window.start - start) < Second,
             qPrintable(QString::number(window.start, 'f', 6)));
    QVERIFY2(std::abs(window.end - end) < Second, qPrintable(QString::number(window.end, 'f', 6)));
}

void tst_SkyOnDate::changesAtTheWindowsEdges_data()
{
    QTest::addColumn<double>("offset"); // from the window's edge to the Sun entering Leo, days
    QTest::addColumn<bool>("atTheEnd"); // the closing edge, else the opening one
    QTest::addColumn<bool>("changes");
    QTest::addColumn<int>("sign"); // where the Sun stood as the window opened

    const int cancer = 3;
    const int leo = 4;
    QTest::newRow("a minute after 10:00 UT the day before: inside")
        << Minute << false << true << cancer;
    QTest::newRow("a second after it: inside") << Second << false << true << cancer;
    QTest::newRow("at 10:00 UT the day before: already in Leo") << 0.0 << false << false << leo;
    QTest::newRow("a minute before it: outside, Leo all through")
        << -Minute << false << false << leo;
    QTest::newRow("an hour before it: outside, Leo all through")
        << -1.0 / 24 << false << false << leo;
    QTest::newRow("a minute before 12:00 UT the day after: inside")
        << -Minute << true << true << cancer;
    QTest::newRow("a second before it: inside") << -Second << true << true << cancer;
    QTest::newRow("at 12:00 UT the day after: outside") << 0.0 << true << false << cancer;
    QTest::newRow("a minute after it: outside, Cancer all through")
        << Minute << true << false << cancer;
    QTest::newRow("a day after it: outside, Cancer all through") << 1.0 << true << false << cancer;
}

void tst_SkyOnDate::changesAtTheWindowsEdges()
{
    QFETCH(double, offset);
    QFETCH(bool, atTheEnd);
    QFETCH(bool, changes);
    QFETCH(int, sign);

    const DateWindow window = windowOfDate(1990, 7, 22);
    const double reachedAt = (atTheEnd ? window.end : window.start) + offset;
    const DateSky sky = skyOnDate(1990, 7, 22, evenSun(120.0, reachedAt));
    QCOMPARE(sky.sign, SignIndex{sign});
    QCOMPARE(bool(sky.change), changes);
    if (changes) {
        QCOMPARE(sky.change->from, SignIndex{3});
        QCOMPARE(sky.change->to, SignIndex{4});
        QVERIFY2(std::abs(sky.change->moment - reachedAt) < 0.2 * Second,
                 qPrintable(QString::number((sky.change->moment - reachedAt) / Second)));
    }
    QCOMPARE(sky.year, 1990);
    QCOMPARE(sky.month, 7);
    QCOMPARE(sky.day, 22);
}

// The quick look decides alone whenever both window edges lie well inside one
// sign; it may do so only while it stays within its stated margin of the exact
// Sun. Checked every few days over the whole range, with room to spare.
void tst_SkyOnDate::quickLongitudeStaysWithinItsMargin()
{
    const double first = windowOfDate(1900, 1, 1).start;
    const double last = windowOfDate(2050, 12, 31).end;
    double largest = 0;
    int samples = 0;
    for (double t = first; t <= last; t += 7.3, ++samples)
        largest = std::max(largest, degreesApart(quickSunLongitude(t), sunLongitude(t)));
    qInfo("quick look: largest difference %.1f arcseconds in %d samples", largest * 3600, samples);
    QVERIFY(samples > 7000);
    QVERIFY2(largest < QuickLongitudeError / 2, qPrintable(QString::number(largest * 3600)));
}

void tst_SkyOnDate::deltaTPiecesMeetWhereTheyJoin_data()
{
    QTest::addColumn<double>("year");
    // The polynomials' joins, and the ends of the observed series (1962, 29 November 2022).
    for (const double year :
         {1900.0, 1920.0, 1941.0, 1961.0, 1962.0, 1986.0, 2005.0, 2022.0 + 332.0 / 365, 2050.0})
        QTest::addRow("%g", year) << year;
}

// Each polynomial covers a stretch of years and was fitted to meet its
// neighbours: a mistyped coefficient shows as a step where two pieces join.
void tst_SkyOnDate::deltaTPiecesMeetWhereTheyJoin()
{
    QFETCH(double, year);
    const double before = deltaT(year - 1e-9);
    const double after = deltaT(year);
    QVERIFY2(std::abs(after - before) < 0.5,
             qPrintable(u"%1 s against %2 s"_s.arg(before).arg(after)));
    // And it grows as the Earth's turning slows, from a few tenths of a second to two seconds a year.
    const double yearLater = deltaT(year + 1);
    QVERIFY2(yearLater - after > 0.1 && yearLater - after < 2.5,
             qPrintable(QString::number(yearLater - after)));
}

void tst_SkyOnDate::deltaTIsTheObservedOne_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("observed"); // seconds
    // The U.S. Naval Observatory's monthly table of TT - UT1, deltat.data (maia.usno.navy.mil/
    // ser7/deltat.data), whose rows give the date and the value, as "1990  7  1  57.2226".
    QTest::newRow("1 February 1973") << QDate(1973, 2, 1) << 43.4724;
    QTest::newRow("1 September 1974") << QDate(1974, 9, 1) << 45.1284;
    QTest::newRow("1 July 1990") << QDate(1990, 7, 1) << 57.2226;
    QTest::newRow("1 October 1995") << QDate(1995, 10, 1) << 61.4036;
    QTest::newRow("1 January 2000") << QDate(2000, 1, 1) << 63.8285;
    QTest::newRow("1 August 2008") << QDate(2008, 8, 1) << 65.6370;
    QTest::newRow("1 June 2017") << QDate(2017, 6, 1) << 68.8033;
}

// Where the Earth's turning was measured, the measurement, not a formula fitted before it.
void tst_SkyOnDate::deltaTIsTheObservedOne()
{
    QFETCH(QDate, date);
    QFETCH(double, observed);
    const double year = date.year() + (date.dayOfYear() - 1) / double(date.daysInYear());
    QVERIFY2(std::abs(deltaT(year) - observed) < 0.1,
             qPrintable(u"%1 s against %2 s observed"_s.arg(deltaT(year)).arg(observed)));
}

void tst_SkyOnDate::momentsRoundToTheNearestMinute_data()
{
    QTest::addColumn<double>("secondsAfterMidnight"); // of 22 July 1990, UT
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::newRow("02:21:29 gives 02:21") << 8489.0 << 22 << 2 << 21;
    QTest::newRow("02:21:31 gives 02:22") << 8491.0 << 22 << 2 << 22;
    QTest::newRow("23:59:31 gives 00:00 the next day") << 86371.0 << 23 << 0 << 0;
    QTest::newRow("00:00:29 gives 00:00") << 29.0 << 22 << 0 << 0;
    QTest::newRow("before midnight, the day before") << -31.0 << 21 << 23 << 59;
}

void tst_SkyOnDate::momentsRoundToTheNearestMinute()
{
    QFETCH(double, secondsAfterMidnight);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    const UtMinute moment = toUtMinute(2448094.5 + secondsAfterMidnight * Second);
    QCOMPARE(moment.year, 1990);
    QCOMPARE(moment.month, 7);
    QCOMPARE(moment.day, day);
    QCOMPARE(moment.hour, hour);
    QCOMPARE(moment.minute, minute);
}

QTEST_GUILESS_MAIN(tst_SkyOnDate)
#include "tst_skyondate.moc"
