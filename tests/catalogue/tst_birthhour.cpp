#include "catalogue/birthhour.h"
#include "catalogue/skyondate.h"
#include "testhelpers.h"

#include <QDateTime>
#include <QTest>

#include <cmath>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

// Every expected offset below comes from this machine's time zone database
// (Debian's tzdata, 2025b), as `zdump -v -c <from>,<to> <zone>` prints it, or
// from the zone's line in /usr/share/zoneinfo/tzdata.zi; each row names it.
namespace {

constexpr SignIndex Libra{6};
constexpr SignIndex Scorpio{7};
constexpr SignIndex Cancer{3};
constexpr SignIndex Leo{4};
constexpr SignIndex Gemini{2};
constexpr SignIndex Capricorn{9};
constexpr SignIndex Virgo{5};

// "1990-07-23 02:00:00", to the second: offsets of local mean time have seconds.
QString utText(double julianDate)
{
    const qint64 seconds = std::llround((julianDate - 2440587.5) * 86400.0);
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

QString momentsText(const BirthInstants &instants)
{
    QStringList moments;
    for (const double moment : instants.momentsUt)
        moments.append(utText(moment));
    return moments.join(u", "_s);
}

BirthHour hourIn(const QString &time, const QByteArray &zone, const QString &place = {})
{
    return {QTime::fromString(time, u"HH:mm"_s), QTimeZone(zone), place};
}

} // namespace

class tst_BirthHour : public QObject
{
    Q_OBJECT

private slots:
    void localTimeBecomesUtByTheZonesRulesOfTheTime_data();
    void localTimeBecomesUtByTheZonesRulesOfTheTime();
    void signIsTheSunsAtTheMomentOfBirth_data();
    void signIsTheSunsAtTheMomentOfBirth();
    void aRepeatedHourInTwoSignsKeepsBoth();
    void aRepeatedHourTooCloseToTheChangeKeepsBoth();
    void theNoteNamesThePlaceAsChosen_data();
    void theNoteNamesThePlaceAsChosen();
};

void tst_BirthHour::localTimeBecomesUtByTheZonesRulesOfTheTime_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("ut");      // every moment, earlier first
    QTest::addColumn<QString>("refusal"); // when there is none

    // zdump -v -c 1990,1991 Europe/Paris: "Sun Mar 25 01:00:00 1990 UT = ... CEST gmtoff=7200"
    // and "Sun Sep 30 01:00:00 1990 UT = ... CET gmtoff=3600".
    QTest::newRow("Paris in summer time, +2")
        << QDate(1990, 7, 23) << u"04:00"_s << "Europe/Paris"_ba << u"1990-07-23 02:00:00"_s
        << QString();
    QTest::newRow("Paris in winter, +1") << QDate(1990, 1, 15) << u"12:00"_s << "Europe/Paris"_ba
                                         << u"1990-01-15 11:00:00"_s << QString();
    QTest::newRow("Paris just after midnight, UT the day before")
        << QDate(1990, 7, 23) << u"00:21"_s << "Europe/Paris"_ba << u"1990-07-22 22:21:00"_s
        << QString();
    // tzdata.zi "Z Asia/Kolkata ... 5:30 - IST"; zdump -v -c 1950,2001 shows no change since 1945.
    QTest::newRow("Kolkata, half an hour") << QDate(2000, 6, 1) << u"12:00"_s << "Asia/Kolkata"_ba
                                           << u"2000-06-01 06:30:00"_s << QString();
    // zdump -v -c 1900,1990 Asia/Kathmandu: "Tue Dec 31 18:30:00 1985 UT = Wed Jan  1 00:15:00
    // 1986 +0545 gmtoff=20700".
    QTest::newRow("Kathmandu, 45 minutes") << QDate(2000, 6, 1) << u"12:00"_s << "Asia/Kathmandu"_ba
                                           << u"2000-06-01 06:15:00"_s << QString();
    QTest::newRow("Kathmandu's quarter hour that never was")
        << QDate(1986, 1, 1) << u"00:10"_s << "Asia/Kathmandu"_ba << QString()
        << u"In Asia/Kathmandu the clocks skipped from 00:00 to 00:15 on the night of 1 January "
           u"1986, "
           "so 00:10 did not exist on them: please give the time again."_s;
    // Local mean time before standard time: zdump -v -c 1900,1990 Asia/Kathmandu: "Wed Dec 31
    // 18:18:43 1919 UT = Wed Dec 31 23:59:59 1919 LMT gmtoff=20476" (5:41:16), then "18:18:44
    // UT = 23:48:44 +0530": Qt's tz backend gives the LMT offset too.
    QTest::newRow("Kathmandu in local mean time, 1915")
        << QDate(1915, 6, 1) << u"12:00"_s << "Asia/Kathmandu"_ba << u"1915-06-01 06:18:44"_s
        << QString();
    QTest::newRow("Kathmandu's last LMT minutes came again in +05:30")
        << QDate(1919, 12, 31) << u"23:50"_s << "Asia/Kathmandu"_ba
        << u"1919-12-31 18:08:44, 1919-12-31 18:20:00"_s << QString();
    // zdump -v -c 1840,1850 Europe/London: "Wed Dec  1 00:01:15 1847 UT = Wed Dec  1 00:01:15
    // 1847 GMT", the second before in "LMT gmtoff=-75".
    QTest::newRow("London in local mean time, 1840")
        << QDate(1840, 1, 1) << u"12:00"_s << "Europe/London"_ba << u"1840-01-01 12:01:15"_s
        << QString();
    QTest::newRow("London's 75 seconds that never were")
        << QDate(1847, 12, 1) << u"00:01"_s << "Europe/London"_ba << QString()
        << u"In Europe/London the clocks skipped from 00:00 to 00:01:15 on the night of 1 December "
           "1847, so 00:01 did not exist on them: please give the time again."_s;
    // zdump -v -c 1994,1996 Pacific/Kiritimati: "Sat Dec 31 09:59:59 1994 UT = Fri Dec 30
    // 23:59:59 1994 -10" and "Sat Dec 31 10:00:00 1994 UT = Sun Jan  1 00:00:00 1995 +14".
    QTest::newRow("Kiritimati east of the date line, -10")
        << QDate(1994, 12, 30) << u"23:59"_s << "Pacific/Kiritimati"_ba << u"1994-12-31 09:59:00"_s
        << QString();
    QTest::newRow("Kiritimati's day that never was")
        << QDate(1994, 12, 31) << u"12:00"_s << "Pacific/Kiritimati"_ba << QString()
        << u"In Pacific/Kiritimati the clocks skipped from 00:00 on 31 December 1994 to 00:00 on 1 "
           "January 1995, so 12:00 on 31 December 1994 did not exist on them: please give the time "
           "again."_s;
    QTest::newRow("Kiritimati west of the date line, +14")
        << QDate(1995, 1, 1) << u"00:00"_s << "Pacific/Kiritimati"_ba << u"1994-12-31 10:00:00"_s
        << QString();
    // zdump -v -c 2000,2001 Europe/London: "Sun Mar 26 01:00:00 2000 UT = Sun Mar 26 02:00:00
    // 2000 BST" and "Sun Oct 29 01:00:00 2000 UT = Sun Oct 29 01:00:00 2000 GMT".
    QTest::newRow("London, the minute before the skipped hour")
        << QDate(2000, 3, 26) << u"00:59"_s << "Europe/London"_ba << u"2000-03-26 00:59:00"_s
        << QString();
    QTest::newRow("London's skipped hour")
        << QDate(2000, 3, 26) << u"01:30"_s << "Europe/London"_ba << QString()
        << u"In Europe/London the clocks skipped from 01:00 to 02:00 on the night of 26 March "
           u"2000, so "
           "01:30 did not exist on them: please give the time again."_s;
    QTest::newRow("London's skipped hour begins at 01:00")
        << QDate(2000, 3, 26) << u"01:00"_s << "Europe/London"_ba << QString()
        << u"In Europe/London the clocks skipped from 01:00 to 02:00 on the night of 26 March "
           u"2000, so "
           "01:00 did not exist on them: please give the time again."_s;
    QTest::newRow("London after the skipped hour")
        << QDate(2000, 3, 26) << u"02:00"_s << "Europe/London"_ba << u"2000-03-26 01:00:00"_s
        << QString();
    QTest::newRow("London's repeated hour")
        << QDate(2000, 10, 29) << u"01:30"_s << "Europe/London"_ba
        << u"2000-10-29 00:30:00, 2000-10-29 01:30:00"_s << QString();
    QTest::newRow("London's repeated hour begins at 01:00")
        << QDate(2000, 10, 29) << u"01:00"_s << "Europe/London"_ba
        << u"2000-10-29 00:00:00, 2000-10-29 01:00:00"_s << QString();
    QTest::newRow("London after the repeated hour")
        << QDate(2000, 10, 29) << u"02:00"_s << "Europe/London"_ba << u"2000-10-29 02:00:00"_s
        << QString();
    // A fixed offset is what it says.
    QTest::newRow("UTC+05:30") << QDate(2000, 6, 1) << u"12:00"_s << "UTC+05:30"_ba
                               << u"2000-06-01 06:30:00"_s << QString();
    QTest::newRow("UTC-09:30") << QDate(2000, 6, 1) << u"12:00"_s << "UTC-09:30"_ba
                               << u"2000-06-01 21:30:00"_s << QString();
}

void tst_BirthHour::localTimeBecomesUtByTheZonesRulesOfTheTime()
{
    QFETCH(QDate, date);
    QFETCH(QString, time);
    QFETCH(QByteArray, zone);
    QFETCH(QString, ut);
    QFETCH(QString, refusal);

    const BirthHour hour = hourIn(time, zone);
    QVERIFY(hour.zone.isValid());
    const BirthInstants instants = instantsOfBirth(date.year(), date.month(), date.day(), hour);
    QCOMPARE(momentsText(instants), ut);
    QCOMPARE(QString::fromStdString(instants.refusal), refusal);
}

void tst_BirthHour::signIsTheSunsAtTheMomentOfBirth_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<SignIndex>("sign");
    QTest::addColumn<int>("otherSign"); // -1: none
    QTest::addColumn<QString>("note");  // empty: not checked word for word

    // The Sun entered Leo at 02:21:31 UT on 23 July 1990 (skyOnDate; checked below), 04:21 in
    // Paris, which kept summer time (+2) then.
    QTest::newRow("a day before Leo")
        << QDate(1990, 7, 22) << u"04:00"_s << "Europe/Paris"_ba << Cancer << -1
        << u"Born at 04:00 in Europe/Paris on 22 July 1990, 02:00 UT (Greenwich time): the Sun "
           u"stood in "
           "Cancer, and entered Leo 24 hours and 22 minutes later."_s;
    QTest::newRow("22 minutes before Leo")
        << QDate(1990, 7, 23) << u"04:00"_s << "Europe/Paris"_ba << Cancer << -1
        << u"Born at 04:00 in Europe/Paris on 23 July 1990, 02:00 UT (Greenwich time): the Sun "
           u"stood in "
           "Cancer, and entered Leo 22 minutes later."_s;
    QTest::newRow("3 minutes before Leo: Cancer")
        << QDate(1990, 7, 23) << u"04:19"_s << "Europe/Paris"_ba << Cancer << -1 << QString();
    QTest::newRow("2 minutes before Leo: too close to call")
        << QDate(1990, 7, 23) << u"04:20"_s << "Europe/Paris"_ba << Cancer << int(Leo)
        << u"Born at 04:20 in Europe/Paris on 23 July 1990, 02:20 UT (Greenwich time), 2 minutes "
           u"before the Sun "
           "entered Leo at 02:22 UT: too close to call, as few hours of birth are known to the "
           "minute. This is the reading for Cancer; Leo's is one link away."_s;
    QTest::newRow("the minute of Leo: too close to call")
        << QDate(1990, 7, 23) << u"04:22"_s << "Europe/Paris"_ba << Leo << int(Cancer)
        << u"Born at 04:22 in Europe/Paris on 23 July 1990, 02:22 UT (Greenwich time), the minute "
           u"the Sun entered "
           "Leo: too close to call, as few hours of birth are known to the minute. This is the "
           "reading for Leo; Cancer's is one link away."_s;
    QTest::newRow("2 minutes into Leo: too close to call")
        << QDate(1990, 7, 23) << u"04:24"_s << "Europe/Paris"_ba << Leo << int(Cancer) << QString();
    QTest::newRow("3 minutes into Leo: Leo")
        << QDate(1990, 7, 23) << u"04:25"_s << "Europe/Paris"_ba << Leo << -1
        << u"Born at 04:25 in Europe/Paris on 23 July 1990, 02:25 UT (Greenwich time): the Sun "
           u"stood in Leo, which "
           "it had entered from Cancer 3 minutes earlier."_s;
    // The same moment from Kolkata (+5:30) and Kathmandu (+5:45), tzdata.zi as above.
    QTest::newRow("Kolkata, 2 minutes before Leo")
        << QDate(1990, 7, 23) << u"07:50"_s << "Asia/Kolkata"_ba << Cancer << int(Leo) << QString();
    QTest::newRow("Kathmandu, 2 hours into Leo")
        << QDate(1990, 7, 23) << u"10:07"_s << "Asia/Kathmandu"_ba << Leo << -1
        << u"Born at 10:07 in Asia/Kathmandu on 23 July 1990, 04:22 UT (Greenwich time): the Sun "
           u"stood in Leo, "
           "which it had entered from Cancer 2 hours earlier."_s;
    QTest::newRow("the UT date told when it differs")
        << QDate(1995, 1, 1) << u"12:00"_s << "Pacific/Kiritimati"_ba << Capricorn << -1
        << u"Born at 12:00 in Pacific/Kiritimati on 1 January 1995, 22:00 UT (Greenwich time) on "
           u"31 December "
           "1994: "
           "the Sun stood in Capricorn."_s;
    QTest::newRow("local mean time")
        << QDate(1915, 6, 1) << u"12:00"_s << "Asia/Kathmandu"_ba << Gemini << -1
        << u"Born at 12:00 in Asia/Kathmandu on 1 June 1915, 06:19 UT (Greenwich time): the Sun "
           u"stood in "
           "Gemini."_s;
    // Near the edge of a date's window the change of sign may lie just outside it, and the
    // birth is as close to it all the same. The U.S. Naval Observatory's seasons put the
    // equinoxes at 09:58 UT on 23 September 1974 and 12:01 UT on 23 September 1933.
    QTest::newRow("too close, the change before the window of the date")
        << QDate(1974, 9, 24) << u"00:00"_s << "UTC+14:00"_ba << Libra << int(Virgo)
        << u"Born at 00:00 in UTC+14:00 on 24 September 1974, 10:00 UT (Greenwich time) on 23 "
           "September 1974, 2 minutes after the Sun entered Libra at 09:58 UT on 23 September "
           "1974: too close to call, as few hours of birth are known to the minute. This is the "
           "reading for Libra; Virgo's is one link away."_s;
    QTest::newRow("too close, the change after the window of the date")
        << QDate(1933, 9, 22) << u"23:59"_s << "UTC-12:00"_ba << Virgo << int(Libra)
        << u"Born at 23:59 in UTC-12:00 on 22 September 1933, 11:59 UT (Greenwich time) on 23 "
           "September 1933, 2 minutes before the Sun entered Libra at 12:01 UT on 23 September "
           "1933: too close to call, as few hours of birth are known to the minute. This is the "
           "reading for Virgo; Libra's is one link away."_s;
    QTest::newRow("a repeated hour in one sign")
        << QDate(2000, 10, 29) << u"01:30"_s << "Europe/London"_ba << Scorpio << -1
        << u"Born at 01:30 in Europe/London on 29 October 2000, an hour that came twice there, "
           "at 00:30 UT (Greenwich time) and again at 01:30 UT: the Sun stood in Scorpio both "
           "times."_s;
}

void tst_BirthHour::signIsTheSunsAtTheMomentOfBirth()
{
    QFETCH(QDate, date);
    QFETCH(QString, time);
    QFETCH(QByteArray, zone);
    QFETCH(SignIndex, sign);
    QFETCH(int, otherSign);
    QFETCH(QString, note);

    // What the rows count from: the Sun entered Leo at 02:21:31 UT on 23 July 1990.
    const DateSky leoDay = skyOnDate(1990, 7, 23);
    QVERIFY(leoDay.change);
    QCOMPARE(utText(leoDay.change->moment), u"1990-07-23 02:21:31"_s);

    const BirthHour hour = hourIn(time, zone);
    const BirthInstants instants = instantsOfBirth(date.year(), date.month(), date.day(), hour);
    QVERIFY(!instants.momentsUt.empty());
    const BirthSky sky = skyAtBirth(skyOnDate(date.year(), date.month(), date.day()), hour,
                                    instants);
    QCOMPARE(sky.sign, sign);
    QCOMPARE(sky.otherSign ? int(*sky.otherSign) : -1, otherSign);
    if (!note.isEmpty())
        QCOMPARE(QString::fromStdString(sky.note), note);
}

void tst_BirthHour::theNoteNamesThePlaceAsChosen_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("place"); // as chosen in the dialog; empty: the zone names it
    QTest::addColumn<QString>("born");  // how the note begins

    // zdump -v -c 1990,1991 America/Chicago: "Sun Apr  1 08:00:00 1990 UT = ... CDT
    // gmtoff=-18000"; the Sun entered Leo at 02:21:31 UT on 23 July 1990.
    QTest::newRow("a town, with its zone")
        << u"19:00"_s << "America/Chicago"_ba << u"Dallas, Texas, United States"_s
        << u"Born at 19:00 in Dallas, Texas, United States (America/Chicago) on 22 July 1990, "
           "00:00 UT (Greenwich time) on 23 July 1990: the Sun stood in Cancer, and entered Leo 2 "
           "hours and 22 minutes later."_s;
    QTest::newRow("a zone by its name, alone")
        << u"19:00"_s << "America/Chicago"_ba << u"america/chicago"_s
        << u"Born at 19:00 in America/Chicago on 22 July 1990, 00:00 UT (Greenwich time) on 23 "
           "July 1990: "_s;
    // tzdata.zi "Z Etc/GMT+5 -5 - -05": five hours behind, whatever the name's sign says.
    QTest::newRow("Etc/GMT+5 is UTC-05:00")
        << u"21:00"_s << "Etc/GMT+5"_ba << QString()
        << u"Born at 21:00 in UTC-05:00 on 22 July 1990, 02:00 UT (Greenwich time) on 23 July "
           "1990: the Sun stood in Cancer, and entered Leo 22 minutes later."_s;
    QTest::newRow("Etc/GMT+5, as typed")
        << u"21:00"_s << "Etc/GMT+5"_ba << u"etc/gmt+5"_s << u"Born at 21:00 in UTC-05:00 on "_s;
    QTest::newRow("an offset") << u"21:00"_s << "UTC-05:00"_ba << u"UTC-05:00"_s
                               << u"Born at 21:00 in UTC-05:00 on "_s;
    QTest::newRow("a country") << u"04:00"_s << "Europe/Paris"_ba << u"France"_s
                               << u"Born at 04:00 in France (Europe/Paris) on 22 July 1990, 02:00 "
                                  "UT (Greenwich time): "_s;
}

void tst_BirthHour::theNoteNamesThePlaceAsChosen()
{
    QFETCH(QString, time);
    QFETCH(QByteArray, zone);
    QFETCH(QString, place);
    QFETCH(QString, born);

    const BirthHour hour = hourIn(time, zone, place);
    QVERIFY(hour.zone.isValid());
    const BirthInstants instants = instantsOfBirth(1990, 7, 22, hour);
    const BirthSky sky = skyAtBirth(skyOnDate(1990, 7, 22), hour, instants);
    const QString note = QString::fromStdString(sky.note);
    QVERIFY2(note.startsWith(born), qPrintable(note));
    // Greenwich time is said once, and an offset never in the spelling of the Etc zones.
    QCOMPARE(note.count(u"Greenwich"_s), 1);
    QVERIFY2(!note.contains(u"GMT"_s), qPrintable(note));
}

// Clocks set back while the Sun changes sign: a Sun that reaches Scorpio at
// 01:00 UT on 29 October 2000, between London's 01:30 BST (00:30 UT) and
// 01:30 GMT (01:30 UT).
void tst_BirthHour::aRepeatedHourInTwoSignsKeepsBoth()
{
    const double edge = julianDateAtMidnight(2000, 10, 29) + 1.0 / 24;
    const SunTrack sun = evenSun(210.0, edge);
    const DateSky sky = skyOnDate(2000, 10, 29, sun);
    QVERIFY(sky.change);
    const BirthHour hour = hourIn(u"01:30"_s, "Europe/London"_ba);
    const BirthInstants instants = instantsOfBirth(2000, 10, 29, hour);
    QCOMPARE(instants.momentsUt.size(), 2u);

    const BirthSky birth = skyAtBirth(sky, hour, instants, sun);
    QCOMPARE(birth.sign, Libra);
    QCOMPARE(birth.otherSign, std::optional(Scorpio));
    QCOMPARE(QString::fromStdString(birth.note),
             u"Born at 01:30 in Europe/London on 29 October 2000, an hour that came twice there, "
             "at 00:30 UT (Greenwich time) and again at 01:30 UT: the Sun stood in Libra the first "
             "time and in Scorpio "
             "the second. This is the reading for Libra; Scorpio's is one link away."_s);
}

// The same, with the change a minute after the second time: both signs kept,
// and the note says which time was too close.
void tst_BirthHour::aRepeatedHourTooCloseToTheChangeKeepsBoth()
{
    const double edge = julianDateAtMidnight(2000, 10, 29) + (91.0 / 60) / 24;
    const SunTrack sun = evenSun(210.0, edge);
    const DateSky sky = skyOnDate(2000, 10, 29, sun);
    const BirthHour hour = hourIn(u"01:30"_s, "Europe/London"_ba);
    const BirthSky birth = skyAtBirth(sky, hour, instantsOfBirth(2000, 10, 29, hour), sun);
    QCOMPARE(birth.sign, Libra);
    QCOMPARE(birth.otherSign, std::optional(Scorpio));
    QVERIFY2(QString::fromStdString(birth.note)
                 .contains(u"the second time was 01:30 UT, 1 minute before the Sun entered Scorpio "
                           "at 01:31 UT: too close to call"_s),
             birth.note.c_str());
}

QTEST_APPLESS_MAIN(tst_BirthHour)
#include "tst_birthhour.moc"
