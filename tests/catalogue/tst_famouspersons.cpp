#include "catalogue/catalogue.h"
#include "catalogue/skyondate.h"
#include "catalogue/sunsign.h"
#include "testhelpers.h"

#include <QDate>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <string>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

// famous_birthdays.tsv holds every famous person of the sign catalogue with the
// real day of birth: sign, name, month, day, one tab between them.
class tst_FamousPersons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixtureListsExactlyTheCatalogueNames();
    void everyoneIsBornUnderTheSignTheyAreListedUnder_data();
    void everyoneIsBornUnderTheSignTheyAreListedUnder();
    void everyBirthdayStandsClearOfASignBoundary_data();
    void everyBirthdayStandsClearOfASignBoundary();

private:
    struct Birthday
    {
        QString sign;
        QString name;
        QString month;
        int day = 0;
    };

    void addBirthdayRows();

    QList<Birthday> birthdays;
};

// The signs a month and day show in the years of the input page's list, each once. A day
// beyond the month runs on into the next (30 February is 1 or 2 March).
static QStringList signsInEveryYear(int month, int day)
{
    QStringList signs;
    for (int year = 1900; year <= 2050; ++year) {
        const QDate date = QDate(year, month, 1).addDays(day - 1);
        const QString sign = toQString(
            SignName[sunSignOfDate(skyOnDate(date.year(), date.month(), date.day()))]);
        if (!signs.contains(sign))
            signs.append(sign);
    }
    return signs;
}

void tst_FamousPersons::initTestCase()
{
    QFile fixture(QStringLiteral(FIXTURE_DIR "/famous_birthdays.tsv"));
    QVERIFY2(fixture.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(fixture.fileName()));

    int lineNumber = 0;
    while (!fixture.atEnd()) {
        QString line = QString::fromUtf8(fixture.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        QVERIFY2(fields.size() == 4, qPrintable(u"line %1"_s.arg(lineNumber)));
        bool isNumber = false;
        const int day = fields.at(3).toInt(&isNumber);
        QVERIFY2(isNumber, qPrintable(u"line %1"_s.arg(lineNumber)));
        birthdays.append({fields.at(0), fields.at(1), fields.at(2), day});
    }
    QVERIFY(!birthdays.isEmpty());
}

void tst_FamousPersons::fixtureListsExactlyTheCatalogueNames()
{
    QStringList signs;
    for (const SignIndex sign : AllSigns)
        signs.append(toQString(SignName[sign]));
    for (const Birthday &birthday : std::as_const(birthdays))
        QVERIFY2(signs.contains(birthday.sign), qPrintable(birthday.sign));

    for (const SignIndex sign : AllSigns) {
        QStringList listed;
        for (const Birthday &birthday : std::as_const(birthdays)) {
            if (birthday.sign == signs.at(rowOf(sign)))
                listed.append(birthday.name);
        }
        const QStringList catalogue = toQString(SignFamousPersons[sign]).split(u", "_s);
        QCOMPARE(listed, catalogue);
    }
}

void tst_FamousPersons::addBirthdayRows()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sign");

    for (const Birthday &birthday : std::as_const(birthdays))
        QTest::newRow(qPrintable(birthday.name)) << birthday.month << birthday.day << birthday.sign;
}

void tst_FamousPersons::everyoneIsBornUnderTheSignTheyAreListedUnder_data()
{
    addBirthdayRows();
}

void tst_FamousPersons::everyoneIsBornUnderTheSignTheyAreListedUnder()
{
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(QString, sign);

    // The date must exist (in a leap year, so that 29 February would pass).
    const int monthNumber = calendarMonths().indexOf(month) + 1;
    QVERIFY2(monthNumber > 0, qPrintable(month));
    QVERIFY(QDate(2000, monthNumber, day).isValid());

    QCOMPARE(signsInEveryYear(monthNumber, day), QStringList{sign});
}

void tst_FamousPersons::everyBirthdayStandsClearOfASignBoundary_data()
{
    addBirthdayRows();
}

void tst_FamousPersons::everyBirthdayStandsClearOfASignBoundary()
{
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(QString, sign);

    // The day either side falls under the same sign in nine years out of ten at least, so
    // that a birth date that sources give a day apart hardly ever changes the sign. Not in
    // every year, and not two days off: the Sun reaches a sign's edge a day or two later or
    // earlier from one year to another (24 October, the day before Picasso's birthday, was
    // still Libra in 1903; 23 October is Libra in most years).
    const int monthNumber = calendarMonths().indexOf(month) + 1;
    for (int offset = -1; offset <= 1; ++offset) {
        int years = 0;
        for (int year = 1900; year <= 2050; ++year) {
            const QDate date = QDate(year, monthNumber, 1).addDays(day + offset - 1);
            years += toQString(
                         SignName[sunSignOfDate(skyOnDate(date.year(), date.month(), date.day()))])
                == sign;
        }
        QVERIFY2(years >= 151 * 9 / 10,
                 qPrintable(u"%1 days off: %2 of 151 years"_s.arg(offset).arg(years)));
    }
}

QTEST_GUILESS_MAIN(tst_FamousPersons)
#include "tst_famouspersons.moc"
