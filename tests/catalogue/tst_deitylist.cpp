/*
 * Tests for ParseDeityList and toDeityIndex. A list is text whose items are each closed by a
 * slash, and each item must be a plain decimal deity number from 0 to 13, with no sign, blank or
 * leading zero. The tests expect ParseDeityList to keep order and duplicates and to refuse the
 * whole list on any bad item, on empty text, or on more than three items. ParseDeityList is also
 * checked at compile time through constexpr and static_assert, while toDeityIndex converts a
 * single item that has no slash.
 */
#include "catalogue/deitylist.h"
#include "testhelpers.h"

#include <QStringList>
#include <QTest>

#include <optional>
#include <string>

using namespace modRomanAstrology;
using namespace Qt::StringLiterals;

class tst_DeityList : public QObject
{
    Q_OBJECT

private slots:
    void parsingYieldsTheDeitiesInOrder_data();
    void parsingYieldsTheDeitiesInOrder();
    void textsOfAnotherFormAreRefused_data();
    void textsOfAnotherFormAreRefused();
    void listsAreParsedAsTheyAreCompiled();
    void onlyPlainDeityNumbersConvert_data();
    void onlyPlainDeityNumbersConvert();
    void everyOtherTextIsRefused_data();
    void everyOtherTextIsRefused();
};

// Each row pairs a list text with the deity rows it must yield, in order.
void tst_DeityList::parsingYieldsTheDeitiesInOrder_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("deities");

    QTest::newRow("two deities") << u"0/1/"_s << QList<int>{0, 1};
    QTest::newRow("one two-digit deity") << u"13/"_s << QList<int>{13};
    QTest::newRow("three deities") << u"5/6/7/"_s << QList<int>{5, 6, 7};
    QTest::newRow("two two-digit deities") << u"10/11/"_s << QList<int>{10, 11};
    // Duplicates are kept, so "2/2/" yields two entries, not one.
    QTest::newRow("a deity twice") << u"2/2/"_s << QList<int>{2, 2};
}

void tst_DeityList::parsingYieldsTheDeitiesInOrder()
{
    QFETCH(QString, list);
    QFETCH(QList<int>, deities);

    const std::string text = list.toStdString();
    const std::optional<DeityIndexList> parsed = ParseDeityList(text);
    QVERIFY(parsed.has_value());
    QList<int> read;
    // rowOf turns each DeityIndex back into an int so that the result compares against the
    // QList<int> column, order included.
    for (const DeityIndex deity : *parsed)
        read.append(rowOf(deity));
    QCOMPARE(read, deities);
    QCOMPARE(parsed->size(), std::size_t(deities.size()));
}

void tst_DeityList::textsOfAnotherFormAreRefused_data()
{
    QTest::addColumn<QString>("list");

    // QString() becomes an empty std::string, which must be refused rather than parsed as an empty
    // list.
    QTest::newRow("empty text") << QString();
    QTest::newRow("no closing slash") << u"7"_s;
    QTest::newRow("last item without its slash") << u"0/1"_s;
    QTest::newRow("slashes only") << u"//"_s;
    QTest::newRow("an empty item") << u"0//1/"_s;
    // 14 is one past the last deity number, 13.
    QTest::newRow("no such deity") << u"0/14/"_s;
    QTest::newRow("leading zero") << u"01/"_s;
    QTest::newRow("blank after the slash") << u"0/ "_s;
    // Four items are refused; three, as in "5/6/7/", is the most the tests accept.
    QTest::newRow("more deities than a sign has") << u"0/1/2/3/"_s;
}

void tst_DeityList::textsOfAnotherFormAreRefused()
{
    QFETCH(QString, list);

    const std::string text = list.toStdString();
    QVERIFY(!ParseDeityList(text).has_value());
}

// The catalogue's lists are read while it is compiled; so can any other.
void tst_DeityList::listsAreParsedAsTheyAreCompiled()
{
    // constexpr forces the parse to run during compilation, so a wrong result stops the build at
    // the static_assert below rather than failing at run time.
    constexpr std::optional<DeityIndexList> virgo = ParseDeityList("5/6/7/");
    static_assert(virgo && virgo->size() == 3 && (*virgo)[2] == DeityIndex{7});
    static_assert(!ParseDeityList("5/6/7"));
    QCOMPARE(*virgo, (DeityIndexList{DeityIndex{5}, DeityIndex{6}, DeityIndex{7}}));
    QVERIFY(*virgo != (DeityIndexList{DeityIndex{5}, DeityIndex{6}}));
}

void tst_DeityList::onlyPlainDeityNumbersConvert_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("deity");

    // One row for every deity number from 0 to 13, written in plain decimal and named after the
    // number.
    for (int deity = 0; deity <= 13; ++deity)
        QTest::newRow(qPrintable(QString::number(deity))) << QString::number(deity) << deity;
}

void tst_DeityList::onlyPlainDeityNumbersConvert()
{
    QFETCH(QString, item);
    QFETCH(int, deity);

    const std::string text = item.toStdString();
    QCOMPARE(toDeityIndex(text), std::optional<DeityIndex>(DeityIndex{deity}));
}

void tst_DeityList::everyOtherTextIsRefused_data()
{
    QTest::addColumn<QString>("item");

    QTest::newRow("empty item") << QString();
    QTest::newRow("minus sign") << u"-1"_s;
    QTest::newRow("plus sign") << u"+1"_s;
    QTest::newRow("leading blank") << u" 1"_s;
    QTest::newRow("trailing blank") << u"1 "_s;
    QTest::newRow("leading zero") << u"01"_s;
    // A lone "0" converts, so the zero rows show that only extra leading zeros are refused.
    QTest::newRow("double zero") << u"00"_s;
    QTest::newRow("one past the last deity") << u"14"_s;
    QTest::newRow("three digits") << u"100"_s;
    QTest::newRow("trailing letter") << u"1a"_s;
    QTest::newRow("letter") << u"x"_s;
    // toDeityIndex takes one item with its slash already removed, so a kept slash is an error.
    QTest::newRow("slash kept") << u"1/"_s;
}

void tst_DeityList::everyOtherTextIsRefused()
{
    QFETCH(QString, item);

    const std::string text = item.toStdString();
    QCOMPARE(toDeityIndex(text), std::optional<DeityIndex>());
}

QTEST_GUILESS_MAIN(tst_DeityList)
#include "tst_deitylist.moc"
