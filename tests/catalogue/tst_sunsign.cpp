#include "catalogue/catalogue.h"
#include "catalogue/sunsign.h"
#include "testhelpers.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <limits>
#include <string>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

class tst_SunSign : public QObject
{
    Q_OBJECT

private slots:
    void eachDateGivesItsSign_data();
    void eachDateGivesItsSign();
    void unrecognisedMonthGivesNoSignWhateverTheDay_data();
    void unrecognisedMonthGivesNoSignWhateverTheDay();
    void eachMonthChangesSignOnceOverEveryPossibleDay();
    void theTwelveResultsAreExactlyTheCatalogueSignNames();
};

static constexpr std::int16_t smallestDay = std::numeric_limits<std::int16_t>::min();
static constexpr std::int16_t largestDay = std::numeric_limits<std::int16_t>::max();

static QString resolve(const QString &month, std::int16_t day)
{
    const std::string text = month.toStdString();
    return toQString(ResolveSunSign(text, day));
}

void tst_SunSign::eachDateGivesItsSign_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<std::int16_t>("day");
    QTest::addColumn<QString>("sign");

    // The first day of every sign and the day before it.
    QTest::newRow("January 19") << u"January"_s << std::int16_t(19) << u"Capricorn"_s;
    QTest::newRow("January 20") << u"January"_s << std::int16_t(20) << u"Aquarius"_s;
    QTest::newRow("February 18") << u"February"_s << std::int16_t(18) << u"Aquarius"_s;
    QTest::newRow("February 19") << u"February"_s << std::int16_t(19) << u"Pisces"_s;
    QTest::newRow("March 20") << u"March"_s << std::int16_t(20) << u"Pisces"_s;
    QTest::newRow("March 21") << u"March"_s << std::int16_t(21) << u"Aries"_s;
    QTest::newRow("April 20") << u"April"_s << std::int16_t(20) << u"Aries"_s;
    QTest::newRow("April 21") << u"April"_s << std::int16_t(21) << u"Taurus"_s;
    QTest::newRow("May 20") << u"May"_s << std::int16_t(20) << u"Taurus"_s;
    QTest::newRow("May 21") << u"May"_s << std::int16_t(21) << u"Gemini"_s;
    QTest::newRow("June 20") << u"June"_s << std::int16_t(20) << u"Gemini"_s;
    QTest::newRow("June 21") << u"June"_s << std::int16_t(21) << u"Cancer"_s;
    QTest::newRow("July 20") << u"July"_s << std::int16_t(20) << u"Cancer"_s;
    QTest::newRow("July 21") << u"July"_s << std::int16_t(21) << u"Leo"_s;
    QTest::newRow("August 20") << u"August"_s << std::int16_t(20) << u"Leo"_s;
    QTest::newRow("August 21") << u"August"_s << std::int16_t(21) << u"Virgo"_s;
    QTest::newRow("September 20") << u"September"_s << std::int16_t(20) << u"Virgo"_s;
    QTest::newRow("September 21") << u"September"_s << std::int16_t(21) << u"Libra"_s;
    QTest::newRow("October 20") << u"October"_s << std::int16_t(20) << u"Libra"_s;
    QTest::newRow("October 21") << u"October"_s << std::int16_t(21) << u"Scorpio"_s;
    QTest::newRow("November 20") << u"November"_s << std::int16_t(20) << u"Scorpio"_s;
    QTest::newRow("November 21") << u"November"_s << std::int16_t(21) << u"Sagittarius"_s;
    QTest::newRow("December 20") << u"December"_s << std::int16_t(20) << u"Sagittarius"_s;
    QTest::newRow("December 21") << u"December"_s << std::int16_t(21) << u"Capricorn"_s;

    // The 21st, not the 22nd or 23rd, starts the later sign from March on.
    QTest::newRow("July 22") << u"July"_s << std::int16_t(22) << u"Leo"_s;
    QTest::newRow("September 22") << u"September"_s << std::int16_t(22) << u"Libra"_s;
    QTest::newRow("October 22") << u"October"_s << std::int16_t(22) << u"Scorpio"_s;

    // First and last days of the year.
    QTest::newRow("January 1") << u"January"_s << std::int16_t(1) << u"Capricorn"_s;
    QTest::newRow("December 31") << u"December"_s << std::int16_t(31) << u"Capricorn"_s;

    // Days that no month has are classified by the same rule.
    QTest::newRow("February 30") << u"February"_s << std::int16_t(30) << u"Pisces"_s;
    QTest::newRow("June 0") << u"June"_s << std::int16_t(0) << u"Gemini"_s;
    QTest::newRow("June -5") << u"June"_s << std::int16_t(-5) << u"Gemini"_s;
    QTest::newRow("June 32767") << u"June"_s << largestDay << u"Cancer"_s;
    QTest::newRow("June -32768") << u"June"_s << smallestDay << u"Gemini"_s;
    QTest::newRow("January -32768") << u"January"_s << smallestDay << u"Capricorn"_s;
    QTest::newRow("December 32767") << u"December"_s << largestDay << u"Capricorn"_s;
}

void tst_SunSign::eachDateGivesItsSign()
{
    QFETCH(QString, month);
    QFETCH(std::int16_t, day);
    QFETCH(QString, sign);

    QCOMPARE(resolve(month, day), sign);
}

void tst_SunSign::unrecognisedMonthGivesNoSignWhateverTheDay_data()
{
    QTest::addColumn<QString>("month");

    QTest::newRow("lower case") << u"june"_s;
    QTest::newRow("upper case") << u"JUNE"_s;
    QTest::newRow("three-letter abbreviation") << u"Jun"_s;
    QTest::newRow("abbreviation with full stop") << u"Jan."_s;
    QTest::newRow("trailing blank") << u"June "_s;
    QTest::newRow("leading blank") << u" June"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("German") << u"Juni"_s;
    QTest::newRow("French") << u"Janvier"_s;
    QTest::newRow("month number") << u"6"_s;
}

void tst_SunSign::unrecognisedMonthGivesNoSignWhateverTheDay()
{
    QFETCH(QString, month);

    for (const std::int16_t day :
         {smallestDay, std::int16_t(-1), std::int16_t(0), std::int16_t(1), std::int16_t(19),
          std::int16_t(20), std::int16_t(21), std::int16_t(31), largestDay}) {
        QVERIFY2(resolve(month, day).isEmpty(), qPrintable(u"day %1"_s.arg(day)));
    }
}

void tst_SunSign::eachMonthChangesSignOnceOverEveryPossibleDay()
{
    // A signed comparison gives the earlier sign for every day below the
    // boundary and the later one from it on, across the whole 16-bit range.
    for (const QString &month : calendarMonths()) {
        const std::string text = month.toStdString();
        std::string_view previous = ResolveSunSign(text, smallestDay);
        int changes = 0;
        int changeDay = 0;
        for (int day = smallestDay + 1; day <= largestDay; ++day) {
            const std::string_view sign = ResolveSunSign(text, std::int16_t(day));
            QVERIFY(!sign.empty());
            if (sign != previous) {
                ++changes;
                changeDay = day;
                previous = sign;
            }
        }
        QVERIFY2(changes == 1, qPrintable(month));
        QVERIFY2(changeDay >= 19 && changeDay <= 21, qPrintable(month));
    }
}

void tst_SunSign::theTwelveResultsAreExactlyTheCatalogueSignNames()
{
    QSet<QString> results;
    for (const QString &month : calendarMonths()) {
        for (int day = 1; day <= 31; ++day)
            results.insert(resolve(month, std::int16_t(day)));
    }

    QSet<QString> names;
    for (const SignIndex i : AllSigns)
        names.insert(toQString(SignName.cells[std::size_t(i)]));

    QCOMPARE(results.size(), 12);
    QCOMPARE(results, names);
}

QTEST_GUILESS_MAIN(tst_SunSign)
#include "tst_sunsign.moc"
