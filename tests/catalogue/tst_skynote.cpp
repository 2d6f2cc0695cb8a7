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
    // 21 July 1990: Cancer in the sky for the whole window.
    QTest::newRow("the day before the change, outside the window")
        << allDay(1990, 7, 21, Cancer) << int(Cancer) << QString() << -1;

    // 22 July 1990: Cancer until 02:21:31 UT on the 23rd.
    QTest::newRow("change on the next day at Greenwich")
        << changing(1990, 7, 22, at(1990, 7, 23, 2, 21, 31), Cancer) << int(Cancer)
        << u"On this date the Sun was in Cancer in most of the world: it entered Leo at about "
           u"02:22 UT on 23 July."_s
        << int(Leo);
    // 23 July 1990: the change falls within the date at Greenwich, before 11:00 UT.
    QTest::newRow("change within the date, in its morning")
        << changing(1990, 7, 23, at(1990, 7, 23, 2, 21, 31), Cancer) << int(Leo)
        << u"On this date the Sun moved from Cancer into Leo at about 02:22 UT, so it was in Leo "
           u"in most of the world; your hour and place of birth settle which was yours."_s
        << int(Cancer);
    QTest::newRow("change within the date, in its evening")
        << changing(1990, 7, 23, at(1990, 7, 23, 20, 0), Cancer) << int(Cancer)
        << u"On this date the Sun moved from Cancer into Leo at about 20:00 UT, so it was in "
           u"Cancer in most of the world; your hour and place of birth settle which was yours."_s
        << int(Leo);
    // 24 October 1991: Scorpio in most of the world, Libra where it began earliest.
    QTest::newRow("change on the day before at Greenwich")
        << changing(1991, 10, 24, at(1991, 10, 23, 20, 5, 10), Libra) << int(Scorpio)
        << u"On this date the Sun was in Scorpio in most of the world: it had left Libra at about "
           u"20:05 UT on 23 October."_s
        << int(Libra);

    // The words go by the minute shown.
    QTest::newRow("just before midnight rounds to the next day")
        << changing(1990, 7, 22, at(1990, 7, 22, 23, 59, 45), Cancer) << int(Cancer)
        << u"On this date the Sun was in Cancer in most of the world: it entered Leo at about "
           u"00:00 UT on 23 July."_s
        << int(Leo);
    QTest::newRow("just before the date's midnight, on the day before")
        << changing(1990, 7, 23, at(1990, 7, 22, 23, 59, 20), Cancer) << int(Leo)
        << u"On this date the Sun was in Leo in most of the world: it had left Cancer at about "
           u"23:59 UT on 22 July."_s
        << int(Cancer);
    QTest::newRow("at the window's opening")
        << changing(1990, 7, 23, at(1990, 7, 22, 10, 0, 20), Cancer) << int(Leo)
        << u"On this date the Sun was in Leo in most of the world: it had left Cancer at about "
           u"10:00 UT on 22 July."_s
        << int(Cancer);
    QTest::newRow("into the new year")
        << changing(1999, 12, 31, at(2000, 1, 1, 5, 7), Sagittarius) << int(Sagittarius)
        << u"On this date the Sun was in Sagittarius in most of the world: it entered Capricorn at "
           u"about 05:07 UT on 1 January."_s
        << int(Capricorn);
    // 11:00 UT, the middle of the window, decides; at the very moment the Sun is in the new sign.
    QTest::newRow("change a second after 11:00 UT")
        << changing(1990, 7, 23, at(1990, 7, 23, 11, 0, 1), Cancer) << int(Cancer)
        << u"On this date the Sun moved from Cancer into Leo at about 11:00 UT, so it was in "
           u"Cancer in most of the world; your hour and place of birth settle which was yours."_s
        << int(Leo);
    QTest::newRow("change at 11:00 UT")
        << changing(1990, 7, 23, at(1990, 7, 23, 11, 0), Cancer) << int(Leo)
        << u"On this date the Sun moved from Cancer into Leo at about 11:00 UT, so it was in Leo "
           u"in most of the world; your hour and place of birth settle which was yours."_s
        << int(Cancer);

    // On the other sign's reading, what it rests on and the way back.
    QTest::newRow("the later sign's reading")
        << changing(1990, 7, 22, at(1990, 7, 23, 2, 21, 31), Cancer) << int(Leo)
        << u"This is the reading for Leo, which the Sun entered at about 02:22 UT on 23 July; in "
           u"most of the world it was in Cancer on this date."_s
        << int(Cancer);
    QTest::newRow("the earlier sign's reading")
        << changing(1991, 10, 24, at(1991, 10, 23, 20, 5, 10), Libra) << int(Libra)
        << u"This is the reading for Libra, which the Sun left at about 20:05 UT on 23 October; "
           u"in most of the world it was in Scorpio on this date."_s
        << int(Scorpio);
    QTest::newRow("the other sign's reading, change within the date")
        << changing(1990, 7, 23, at(1990, 7, 23, 2, 21, 31), Cancer) << int(Cancer)
        << u"This is the reading for Cancer, which the Sun left at about 02:22 UT; in most of the "
           u"world it was in Leo on this date."_s
        << int(Leo);
    QTest::newRow("a sign the Sun was not in")
        << allDay(1990, 8, 5, Leo) << int(Virgo)
        << u"The Sun was not in Virgo on this date; in most of the world it was in Leo."_s
        << int(Leo);

    QTest::newRow("no sign on show") << allDay(1990, 8, 5, Leo) << 12 << QString() << -1;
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
// shows the same in every window it falls in, and the note names just the
// signs of the window, the change's minute and date, and claims "most of the
// world" for the sign on show only: one that held at local noon in nearly all
// time zones when the change fell on another day at Greenwich, the sign of
// 11:00 UT when it fell on the date itself.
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
        const std::optional<SkyNote> note = skyNoteFor(sky, shown);
        QVERIFY2(bool(note) == bool(sky.change), qPrintable(where));
        if (!note)
            continue;
        ++notes;
        const QString text = QString::fromStdString(note->text);
        QVERIFY2(note->otherSign && sky.includes(*note->otherSign) && *note->otherSign != shown,
                 qPrintable(where));
        for (const SignIndex s : AllSigns)
            QVERIFY2(text.contains(nameOf(rowOf(s))) == sky.includes(s),
                     qPrintable(where + u": "_s + text));
        const SignChange &change = *sky.change;
        const UtMinute when = toUtMinute(change.moment);
        const QString time
            = u"%1:%2 UT"_s.arg(when.hour, 2, 10, QChar(u'0')).arg(when.minute, 2, 10, QChar(u'0'));
        QVERIFY2(text.contains(time), qPrintable(where + u": "_s + text + u" / "_s + time));
        const double midnight = julianDateAtMidnight(date.year, date.month, date.day);
        if (text.startsWith(u"On this date the Sun was in "_s)) {
            const QString on = u" UT on %1 %2."_s.arg(when.day).arg(
                toQString(MonthName[std::size_t(when.month - 1)]));
            QVERIFY2(text.contains(on), qPrintable(where + u": "_s + text));
            QVERIFY2(when.day != date.day, qPrintable(where + u": "_s + text));
            // The sign said to hold in most of the world held at local noon in at least
            // 25 of the 27 whole-hour time zones from UTC-12 to UTC+14.
            const bool fromHeld = text.startsWith(u"On this date the Sun was in "_s
                                                  + nameOf(rowOf(change.from)) + u' ');
            const bool toHeld = text.startsWith(u"On this date the Sun was in "_s
                                                + nameOf(rowOf(change.to)) + u' ');
            QVERIFY2(fromHeld != toHeld, qPrintable(where + u": "_s + text));
            QVERIFY2((fromHeld ? change.from : change.to) == shown,
                     qPrintable(where + u": "_s + text));
            int zones = 0;
            for (int zone = -12; zone <= 14; ++zone) {
                const double noon = midnight + (12.0 - zone) / 24.0;
                zones += (noon < change.moment) == fromHeld;
            }
            QVERIFY2(zones >= 25,
                     qPrintable(where + u": "_s + text + u" holds in "_s + QString::number(zones)));
            ++(fromHeld ? lateNotes : earlyNotes);
        } else {
            // Within the date at Greenwich: the time alone, on this very date.
            ++withinNotes;
            QVERIFY2(text.contains(u"moved from "_s + nameOf(rowOf(change.from)) + u" into "_s
                                   + nameOf(rowOf(change.to))),
                     qPrintable(where + u": "_s + text));
            QVERIFY2(when.day == date.day && when.month == date.month,
                     qPrintable(where + u": "_s + text));
            QVERIFY2(!text.contains(u" on "_s + QString::number(when.day)),
                     qPrintable(where + u": "_s + text));
            // The sign shown is the one of 11:00 UT, said to be that of most of the world.
            QVERIFY2(text.contains(u", so it was in "_s + nameOf(rowOf(shown))
                                   + u" in most of the world;"_s),
                     qPrintable(where + u": "_s + text));
            QVERIFY2((change.moment <= midnight + 11.0 / 24 ? change.to : change.from) == shown,
                     qPrintable(where + u": "_s + text));
        }
    }
    qInfo("%d notes: %d late, %d early, %d within the date", notes, lateNotes, earlyNotes,
          withinNotes);
    // About thirty birthdays a year: every kind of note came up.
    QVERIFY(notes > 5000 / 365 * 24);
    QVERIFY(lateNotes > 0 && earlyNotes > 0 && withinNotes > 0);
}

QTEST_GUILESS_MAIN(tst_SkyNote)
#include "tst_skynote.moc"
