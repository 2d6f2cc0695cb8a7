#include "catalogue/catalogue.h"
#include "catalogue/skynote.h"
#include "catalogue/skyondate.h"
#include "catalogue/sunsign.h"
#include "testhelpers.h"

#include <QTest>

#include <cmath>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

namespace {

constexpr double Second = 1.0 / 86400.0;

enum Sign {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};

// A moment of UT: the date's midnight and the time of day.
double at(int year, int month, int day, int hour, int minute, int second = 0)
{
    return julianDateAtMidnight(year, month, day) + ((hour * 60 + minute) * 60 + second) * Second;
}

DateSky allDay(int year, int month, int day, int sign)
{
    return {year, month, day, SignIndex{sign}, std::nullopt};
}

DateSky changing(int year, int month, int day, double moment, int from)
{
    return {year, month, day, SignIndex{from},
            SignChange{moment, SignIndex{from}, SignIndex{(from + 1) % 12}}};
}

QString nameOf(int sign)
{
    return toQString(SignName[SignIndex{sign}]);
}

int signAt(double longitude)
{
    return int(std::floor(longitude / 30.0)) % 12;
}

} // namespace

class tst_SkyNote : public QObject
{
    Q_OBJECT

private slots:
    void noteTellsWhatTheSkyDid_data();
    void noteTellsWhatTheSkyDid();
    void overruledDateSaysWhenTheSunReachedTheTablesSign_data();
    void overruledDateSaysWhenTheSunReachedTheTablesSign();
    void placesFollowTheOffsetWhereTheDateEnded_data();
    void placesFollowTheOffsetWhereTheDateEnded();
    void linkCaptionNamesTheSign();
    void datesInARowNeverContradictTheSky_data();
    void datesInARowNeverContradictTheSky();
};

void tst_SkyNote::noteTellsWhatTheSkyDid_data()
{
    QTest::addColumn<DateSky>("sky");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("text"); // empty: no note
    QTest::addColumn<int>("other");    // -1: no link

    // Mid-sign dates, the common case: nothing to say.
    QTest::newRow("mid-sign date") << allDay(1990, 8, 5, Leo) << int(Leo) << QString() << -1;
    QTest::newRow("the day after the change, outside the window")
        << allDay(1990, 7, 24, Leo) << int(Leo) << QString() << -1;

    // 22 July 1990: Cancer until 02:21:31 UT on the 23rd; the table gives Leo, which held
    // on the 22nd where the date ended after that moment.
    QTest::newRow("change on the next day at Greenwich")
        << changing(1990, 7, 22, at(1990, 7, 23, 2, 21, 31), Cancer) << int(Leo)
        << u"The traditional dates give Leo. The Sun entered Leo at 02:22 UT (Greenwich time) on "
           u"23 July: on this "
           u"date it stood in Cancer all day, except late in the day in the Americas and the "
           u"Pacific."_s
        << int(Cancer);
    // 19 January 1990: the table's Capricorn, the Sun in Aquarius from 08:02 UT on the 20th.
    QTest::newRow("the table's earlier sign, change on the next day")
        << changing(1990, 1, 19, at(1990, 1, 20, 8, 2), Capricorn) << int(Capricorn)
        << u"The traditional dates give Capricorn. The Sun entered Aquarius at 08:02 UT (Greenwich "
           u"time) on 20 "
           u"January: on this date it stood in Capricorn all day, except late in the day in "
           u"western North America and the Pacific."_s
        << int(Aquarius);
    // 23 July 1990: the change falls within the date at Greenwich.
    QTest::newRow("change within the date")
        << changing(1990, 7, 23, at(1990, 7, 23, 2, 21, 31), Cancer) << int(Leo)
        << u"The traditional dates give Leo. The Sun entered Leo at 02:22 UT (Greenwich time) on "
           u"this date: births "
           u"before that moment fall under Cancer, later ones under Leo."_s
        << int(Cancer);
    // 24 October 1991: Scorpio, Libra early in the day in the east.
    QTest::newRow("change on the day before at Greenwich")
        << changing(1991, 10, 24, at(1991, 10, 23, 20, 5, 10), Libra) << int(Scorpio)
        << u"The traditional dates give Scorpio. The Sun left Libra at 20:05 UT (Greenwich time) "
           u"on 23 October: on "
           u"this date it stood in Scorpio all day, except early in the day in most of Asia, "
           u"Australia and the Pacific."_s
        << int(Libra);
    // 20 April 2000: the table's Aries, which the Sun left at 18:40 UT the day before.
    QTest::newRow("the table's earlier sign, change on the day before")
        << changing(2000, 4, 20, at(2000, 4, 19, 18, 40), Aries) << int(Aries)
        << u"The traditional dates give Aries. The Sun left Aries at 18:40 UT (Greenwich time) on "
           u"19 April: on this "
           u"date it stood in Taurus all day, except early in the day in South and East Asia, "
           u"Australia and the Pacific."_s
        << int(Taurus);

    // The words go by the minute shown; the places by where the date had begun or not ended.
    QTest::newRow("just before midnight rounds to the next day")
        << changing(1990, 7, 22, at(1990, 7, 22, 23, 59, 45), Cancer) << int(Leo)
        << u"The traditional dates give Leo. The Sun entered Leo at 00:00 UT (Greenwich time) on "
           u"23 July: on this "
           u"date it stood in Cancer all day, except late in the day in the Americas and the "
           u"Pacific."_s
        << int(Cancer);
    QTest::newRow("just before the date's midnight, on the day before")
        << changing(1990, 7, 23, at(1990, 7, 22, 23, 59, 20), Cancer) << int(Leo)
        << u"The traditional dates give Leo. The Sun left Cancer at 23:59 UT (Greenwich time) on "
           u"22 July: on this "
           u"date it stood in Leo all day, except early in the day in Europe, Africa, Asia and "
           u"Australia."_s
        << int(Cancer);
    QTest::newRow("at the window's opening")
        << changing(1990, 7, 23, at(1990, 7, 22, 10, 0, 20), Cancer) << int(Leo)
        << u"The traditional dates give Leo. The Sun left Cancer at 10:00 UT (Greenwich time) on "
           u"22 July: on this "
           u"date it stood in Leo all day, except early in the day in Tonga, Samoa and the Line "
           u"Islands."_s
        << int(Cancer);
    QTest::newRow("at the window's close")
        << changing(1990, 7, 21, at(1990, 7, 22, 11, 59, 40), Cancer) << int(Leo)
        << u"The traditional dates give Leo. The Sun entered Leo at 12:00 UT (Greenwich time) on "
           u"22 July: on this "
           u"date it stood in Cancer all day, except late in the day in Hawaii and the islands of "
           u"the central Pacific."_s
        << int(Cancer);
    QTest::newRow("into the new year")
        << changing(1999, 12, 31, at(2000, 1, 1, 5, 7), Sagittarius) << int(Capricorn)
        << u"The traditional dates give Capricorn. The Sun entered Capricorn at 05:07 UT "
           u"(Greenwich time) on 1 "
           u"January: on this date it stood in Sagittarius all day, except late in the day in "
           u"central and western North America and the Pacific."_s
        << int(Sagittarius);

    // On the other sign's reading, what it rests on and the way back.
    QTest::newRow("the earlier sign's reading")
        << changing(1990, 7, 22, at(1990, 7, 23, 2, 21, 31), Cancer) << int(Cancer)
        << u"This is the reading for Cancer, where the Sun stood on this date until 02:22 UT "
           u"(Greenwich time) on 23 "
           u"July; the traditional dates give Leo."_s
        << int(Leo);
    QTest::newRow("the later sign's reading")
        << changing(2000, 4, 20, at(2000, 4, 19, 18, 40), Aries) << int(Taurus)
        << u"This is the reading for Taurus, where the Sun stood on this date from 18:40 UT "
           u"(Greenwich time) on 19 "
           u"April; the traditional dates give Aries."_s
        << int(Aries);
    QTest::newRow("the other sign's reading, change within the date")
        << changing(1990, 7, 23, at(1990, 7, 23, 2, 21, 31), Cancer) << int(Cancer)
        << u"This is the reading for Cancer, where the Sun stood on this date until 02:22 UT "
           u"(Greenwich time); the "
           u"traditional dates give Leo."_s
        << int(Leo);
    QTest::newRow("a sign the Sun was not in")
        << allDay(1990, 8, 5, Leo) << int(Virgo)
        << u"The Sun was not in Virgo on this date; the traditional dates give Leo."_s << int(Leo);

    QTest::newRow("no sign on show") << allDay(1990, 8, 5, Leo) << 12 << QString() << -1;
    QTest::newRow("no date") << allDay(1990, 0, 5, Leo) << int(Leo) << QString() << -1;
}

void tst_SkyNote::noteTellsWhatTheSkyDid()
{
    QFETCH(DateSky, sky);
    QFETCH(int, shown);
    QFETCH(QString, text);
    QFETCH(int, other);

    const std::optional<SkyNote> note = skyNoteFor(sky, SignIndex{shown});
    QCOMPARE(bool(note), !text.isEmpty());
    if (note) {
        QCOMPARE(QString::fromStdString(note->text), text);
        QCOMPARE(note->otherSign, other < 0 ? std::nullopt : std::optional(SignIndex{other}));
    }
}

void tst_SkyNote::overruledDateSaysWhenTheSunReachedTheTablesSign_data()
{
    QTest::addColumn<DateSky>("sky");
    QTest::addColumn<SunTrack>("sun");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("other");

    // 21 October 1990: the table's Scorpio, the Sun in Libra until 16:14 UT on the 23rd.
    const SunTrack scorpioOn23rd = evenSun(210.0, at(1990, 10, 23, 16, 14));
    QTest::newRow("the table early")
        << allDay(1990, 10, 21, Libra) << scorpioOn23rd << int(Libra)
        << u"The traditional dates give Scorpio from 21 October, but on this date the Sun stood in "
           u"Libra all day everywhere on Earth (it entered Scorpio at 16:14 UT (Greenwich time) on 23 October)."_s
        << int(Scorpio);
    QTest::newRow("the table's sign read all the same")
        << allDay(1990, 10, 21, Libra) << scorpioOn23rd << int(Scorpio)
        << u"This is the reading for Scorpio, which the traditional dates give from 21 October; "
           u"the Sun entered Scorpio at 16:14 UT (Greenwich time) on 23 October, so this date's reading is Libra."_s
        << int(Libra);
    // The other way round: a Sun that had left the table's sign before the date began.
    QTest::newRow("the table late")
        << allDay(1990, 1, 19, Aquarius) << evenSun(300.0, at(1990, 1, 18, 9, 0)) << int(Aquarius)
        << u"The traditional dates give Capricorn until 19 January, but on this date the Sun stood "
           u"in Aquarius all day everywhere on Earth (it left Capricorn at 09:00 UT (Greenwich "
           u"time) on 18 "
           u"January)."_s
        << int(Capricorn);
    // A window whose change is not into the table's sign: the sign of 11:00 UT, and both stories.
    QTest::newRow("the table's sign nowhere, another change")
        << changing(1990, 10, 21, at(1990, 10, 21, 12, 0), Virgo)
        << evenSun(210.0, at(1990, 11, 20, 12, 0)) << int(Virgo)
        << u"The traditional dates give Scorpio from 21 October, but on this date the Sun stood in "
           u"it nowhere on Earth (it entered Scorpio at 12:00 UT (Greenwich time) on 20 November). "
           u"The Sun entered "
           u"Libra at 12:00 UT on this date: births before that moment fall under "
           u"Virgo, later "
           u"ones under Libra."_s
        << int(Scorpio);
}

void tst_SkyNote::overruledDateSaysWhenTheSunReachedTheTablesSign()
{
    QFETCH(DateSky, sky);
    QFETCH(SunTrack, sun);
    QFETCH(int, shown);
    QFETCH(QString, text);
    QFETCH(int, other);

    QVERIFY(dateSignRule(sky) == DateSignRule::Overruled);
    const std::optional<SkyNote> note = skyNoteFor(sky, SignIndex{shown}, sun);
    QVERIFY(note);
    QCOMPARE(QString::fromStdString(note->text), text);
    QCOMPARE(note->otherSign, std::optional(SignIndex{other}));
}

void tst_SkyNote::placesFollowTheOffsetWhereTheDateEnded_data()
{
    QTest::addColumn<double>("hours"); // of the change, from 00:00 UT of 22 July 1990
    QTest::addColumn<QString>("places");

    // A change h hours after the date's 00:00 UT falls within it where clocks run behind UT by
    // more than h - 24 hours (late in the day), and where they run ahead of it by more than -h
    // hours (early in the day).
    QTest::newRow("UTC-02:54") << 26.9 << u"late in the day in the Americas and the Pacific"_s;
    QTest::newRow("UTC-03:06") << 27.1
                               << u"late in the day in most of the Americas and the Pacific"_s;
    QTest::newRow("UTC-05:06")
        << 29.1 << u"late in the day in central and western North America and the Pacific"_s;
    QTest::newRow("UTC-07:06") << 31.1
                               << u"late in the day in western North America and the Pacific"_s;
    QTest::newRow("UTC-09:06") << 33.1 << u"late in the day in Alaska, Hawaii and the Pacific"_s;
    QTest::newRow("UTC-10:06")
        << 34.1 << u"late in the day in Hawaii and the islands of the central Pacific"_s;
    QTest::newRow("UTC+00:54") << -0.9
                               << u"early in the day in Europe, Africa, Asia and Australia"_s;
    QTest::newRow("UTC+01:06")
        << -1.1 << u"early in the day in eastern Europe, Africa, Asia and Australia"_s;
    QTest::newRow("UTC+02:06") << -2.1
                               << u"early in the day in Russia, East Africa, Asia and Australia"_s;
    QTest::newRow("UTC+04:54") << -4.9
                               << u"early in the day in most of Asia, Australia and the Pacific"_s;
    QTest::newRow("UTC+05:06")
        << -5.1 << u"early in the day in South and East Asia, Australia and the Pacific"_s;
    QTest::newRow("UTC+07:06") << -7.1
                               << u"early in the day in East Asia, Australia and the Pacific"_s;
    QTest::newRow("UTC+09:06")
        << -9.1 << u"early in the day in eastern Australia, New Zealand and the Pacific"_s;
    QTest::newRow("UTC+11:06")
        << -11.1 << u"early in the day in New Zealand and the islands of the Pacific"_s;
    QTest::newRow("UTC+12:06") << -12.1
                               << u"early in the day in Tonga, Samoa and the Line Islands"_s;
}

void tst_SkyNote::placesFollowTheOffsetWhereTheDateEnded()
{
    QFETCH(double, hours);
    QFETCH(QString, places);

    const DateSky sky = changing(1990, 7, 22, julianDateAtMidnight(1990, 7, 22) + hours / 24.0,
                                 Cancer);
    const std::optional<SkyNote> note = skyNoteFor(sky, sunSignOfDate(sky));
    QVERIFY(note);
    QVERIFY2(QString::fromStdString(note->text).endsWith(places + u'.'), note->text.c_str());
}

void tst_SkyNote::linkCaptionNamesTheSign()
{
    QCOMPARE(QString::fromStdString(readSignCaption(SignIndex{Cancer})), u"Read Cancer"_s);
    QCOMPARE(QString::fromStdString(readSignCaption(SignIndex{Sagittarius})),
             u"Read Sagittarius"_s);
}

void tst_SkyNote::datesInARowNeverContradictTheSky_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("5000 dates from 1 January 1900") << 1900 << 1 << 1;
    // 5000 dates that end with 31 December 2050.
    QTest::newRow("5000 dates to 31 December 2050") << 2037 << 4 << 24;
}

// A reading of 5000 dates in a row against the exact Sun at the window's
// edges and at each change: the sky holds no hidden change, the same change
// shows the same in every window it falls in, and the note starts from the
// sign shown, names just the signs of the window (and the table's, where the
// Sun overruled it), the change's minute and date, and says a sign held "all
// day" only where it held at local noon in nearly all time zones.
void tst_SkyNote::datesInARowNeverContradictTheSky()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);

    const double firstMidnight = julianDateAtMidnight(year, month, day);
    std::optional<DateSky> previous;
    DateWindow previousWindow;
    int notes = 0;
    int lateNotes = 0;
    int earlyNotes = 0;
    int withinNotes = 0;
    int overruledDates = 0;
    for (int i = 0; i < 5000; ++i) {
        const UtMinute date = toUtMinute(firstMidnight + i);
        const DateSky sky = skyOnDate(date.year, date.month, date.day);
        const QString where = u"%1-%2-%3"_s.arg(date.year).arg(date.month).arg(date.day);
        QCOMPARE(sky.year, date.year);
        QCOMPARE(sky.month, date.month);
        QCOMPARE(sky.day, date.day);

        // The sky against the exact Sun at the window's first and last moments.
        const DateWindow window = windowOfDate(date.year, date.month, date.day);
        const int atStart = signAt(sunLongitude(window.start));
        const int atEnd = signAt(sunLongitude(window.end - Second));
        if (sky.change) {
            const SignChange &change = *sky.change;
            QVERIFY2(change.moment > window.start && change.moment < window.end, qPrintable(where));
            QVERIFY2(rowOf(change.from) == atStart && rowOf(change.to) == atEnd, qPrintable(where));
            QVERIFY2(rowOf(change.to) == (rowOf(change.from) + 1) % 12, qPrintable(where));
            const double offEdge = std::remainder(
                sunLongitude(change.moment) - 30.0 * rowOf(change.to), 360.0);
            QVERIFY2(std::abs(offEdge) < 1.0 / 3600, qPrintable(where));
        } else {
            QVERIFY2(rowOf(sky.sign) == atStart && rowOf(sky.sign) == atEnd, qPrintable(where));
        }

        // A change belongs to every window it falls in, the same in each.
        if (previous) {
            if (previous->change && previous->change->moment >= window.start) {
                QVERIFY2(sky.change
                             && std::abs(sky.change->moment - previous->change->moment) < Second,
                         qPrintable(where));
            }
            if (sky.change && sky.change->moment < previousWindow.end)
                QVERIFY2(previous->change, qPrintable(where));
        }
        previous = sky;
        previousWindow = window;

        // The note against the sky, on the reading of the date's sign.
        const SignIndex shown = sunSignOfDate(sky);
        const bool overruled = dateSignRule(sky) == DateSignRule::Overruled;
        overruledDates += overruled;
        const std::optional<SkyNote> note = skyNoteFor(sky, shown);
        QVERIFY2(bool(note) == (sky.change || overruled), qPrintable(where));
        if (!note)
            continue;
        ++notes;
        const QString text = QString::fromStdString(note->text);
        const SignIndex table = traditionalSignOf(sky);
        QVERIFY2(text.startsWith(u"The traditional dates give "_s + nameOf(rowOf(table))),
                 qPrintable(where + u": "_s + text));
        QVERIFY2(note->otherSign && *note->otherSign != shown, qPrintable(where));
        QVERIFY2(overruled ? *note->otherSign == table : sky.includes(*note->otherSign),
                 qPrintable(where));
        for (const SignIndex s : AllSigns)
            QVERIFY2(text.contains(nameOf(rowOf(s))) == (sky.includes(s) || s == table),
                     qPrintable(where + u": "_s + text));
        if (!sky.change) {
            QVERIFY2(text.contains(u" stood in "_s + nameOf(rowOf(shown))
                                   + u" all day everywhere on Earth"_s),
                     qPrintable(where + u": "_s + text));
            continue;
        }
        const SignChange &change = *sky.change;
        const UtMinute when = toUtMinute(change.moment);
        const QString time
            = u"%1:%2 UT"_s.arg(when.hour, 2, 10, QChar(u'0')).arg(when.minute, 2, 10, QChar(u'0'));
        QVERIFY2(text.contains(time), qPrintable(where + u": "_s + text + u" / "_s + time));
        const double midnight = julianDateAtMidnight(date.year, date.month, date.day);
        if (text.contains(u" all day, except "_s)) {
            const QString on = u" UT (Greenwich time) on %1 %2:"_s.arg(when.day).arg(
                toQString(MonthName[std::size_t(when.month - 1)]));
            QVERIFY2(text.contains(on), qPrintable(where + u": "_s + text));
            QVERIFY2(when.day != date.day, qPrintable(where + u": "_s + text));
            // The sign said to hold all day held at local noon in at least 25 of the 27
            // whole-hour time zones from UTC-12 to UTC+14, and the other held in the zones
            // named late (or early) in the day only.
            const bool late = text.contains(u" except late in the day in "_s);
            const bool early = text.contains(u" except early in the day in "_s);
            QVERIFY2(late != early, qPrintable(where + u": "_s + text));
            const SignIndex allDay = late ? change.from : change.to;
            QVERIFY2(text.contains(u"it stood in "_s + nameOf(rowOf(allDay)) + u" all day"_s),
                     qPrintable(where + u": "_s + text));
            QVERIFY2(late == (change.moment >= midnight + 1.0 - 30 * Second),
                     qPrintable(where + u": "_s + text));
            int zones = 0;
            for (int zone = -12; zone <= 14; ++zone) {
                const double noon = midnight + (12.0 - zone) / 24.0;
                zones += (noon < change.moment) == late;
            }
            QVERIFY2(zones >= 25,
                     qPrintable(where + u": "_s + text + u" holds in "_s + QString::number(zones)));
            ++(late ? lateNotes : earlyNotes);
        } else {
            // Within the date at Greenwich: the time alone, on this very date, and the sign
            // of a birth on either side of it.
            ++withinNotes;
            QVERIFY2(text.contains(u"on this date: births before that moment fall under "_s
                                   + nameOf(rowOf(change.from)) + u", later ones under "_s
                                   + nameOf(rowOf(change.to)) + u'.'),
                     qPrintable(where + u": "_s + text));
            QVERIFY2(when.day == date.day && when.month == date.month,
                     qPrintable(where + u": "_s + text));
            QVERIFY2(!text.contains(u" on "_s + QString::number(when.day)),
                     qPrintable(where + u": "_s + text));
        }
    }
    qInfo("%d notes: %d late, %d early, %d within the date; %d dates overruled", notes, lateNotes,
          earlyNotes, withinNotes, overruledDates);
    // About thirty birthdays a year: every kind of note came up.
    QVERIFY(notes > 5000 / 365 * 24);
    QVERIFY(lateNotes > 0 && earlyNotes > 0 && withinNotes > 0 && overruledDates > 0);
}

QTEST_GUILESS_MAIN(tst_SkyNote)
#include "tst_skynote.moc"
