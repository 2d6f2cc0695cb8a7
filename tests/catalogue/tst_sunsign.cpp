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

} // namespace

class tst_SunSign : public QObject
{
    Q_OBJECT

private slots:
    void signAroundEachSeasonFollowsTheNavalObservatory_data();
    void signAroundEachSeasonFollowsTheNavalObservatory();
    void everyDateOfTheYearListShowsTheSignOfMostOfTheWorld();
};

void tst_SunSign::signAroundEachSeasonFollowsTheNavalObservatory_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("note");

    // Moments at which the Sun entered Aries, Cancer, Libra and Capricorn, in UT to the
    // minute, from the U.S. Naval Observatory's "Earth's Seasons" (as in tst_skyondate).
    // Each settles the signs of the days around it: a date shows the sign the Sun stood in at
    // 11:00 UT, and has a note when the moment falls between 10:00 UT the day before and
    // 12:00 UT the day after.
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
            QTest::addRow("%s, %d days from the %s", qPrintable(date.toString(Qt::ISODate)), offset,
                          qPrintable(toQString(SignName[SignIndex{s.entered}])))
                << date << (fromMiddle < 0 ? s.entered : before) << (fromStart > 0 && fromEnd < 0);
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

// Every date the input page offers, against the Sun looked at directly: the sign shown is
// the one of 11:00 UT, the middle of the date's window, and a note comes exactly with the
// dates whose window holds a change, offering the sign at the window's other end.
void tst_SunSign::everyDateOfTheYearListShowsTheSignOfMostOfTheWorld()
{
    QElapsedTimer timer;
    timer.start();
    int dates = 0;
    int notes = 0;
    for (QDate date(1900, 1, 1); date.year() <= 2050; date = date.addDays(1)) {
        ++dates;
        const int year = date.year();
        const int month = date.month();
        const int day = date.day();
        const QString where = date.toString(Qt::ISODate);
        const double midnight = julianDateAtMidnight(year, month, day);
        const int atMiddle = sunSignAt(midnight + 11 * Hour);
        const int atStart = sunSignAt(midnight - 14 * Hour);
        const int atEnd = sunSignAt(midnight + 36 * Hour - Second);

        const DateSky sky = skyOnDate(year, month, day);
        const SignIndex shown = sunSignOfDate(sky);
        QVERIFY2(rowOf(shown) == atMiddle, qPrintable(where));
        const std::optional<SkyNote> note = skyNoteFor(sky, shown);
        QVERIFY2(bool(note) == (atStart != atEnd), qPrintable(where));
        if (!note)
            continue;
        ++notes;
        QVERIFY2(note->otherSign
                     && rowOf(*note->otherSign) == (atMiddle == atStart ? atEnd : atStart),
                 qPrintable(where));
        QVERIFY2(QString::fromStdString(note->text).contains(u" most of the world"_s),
                 qPrintable(where));
    }
    qInfo("%d dates, %d with a note, in %lld ms", dates, notes, timer.elapsed());
    QCOMPARE(dates, 55152); // 151 years, 37 of them leap years
    // Twelve changes a year, each in the windows of two or three dates.
    QVERIFY(notes > 151 * 12 * 2 && notes < 151 * 12 * 3);
}

QTEST_GUILESS_MAIN(tst_SunSign)
#include "tst_sunsign.moc"
