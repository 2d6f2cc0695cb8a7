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
    void splittingYieldsTheItemsAndOneTrailingEmptyItem_data();
    void splittingYieldsTheItemsAndOneTrailingEmptyItem();
    void splitItemsViewIntoTheListText();
    void onlyPlainDeityNumbersConvert_data();
    void onlyPlainDeityNumbersConvert();
    void everyOtherTextIsRefused_data();
    void everyOtherTextIsRefused();
};

void tst_DeityList::splittingYieldsTheItemsAndOneTrailingEmptyItem_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("two deities") << u"0/1/"_s << QStringList{u"0"_s, u"1"_s, u""_s};
    QTest::newRow("one two-digit deity") << u"13/"_s << QStringList{u"13"_s, u""_s};
    QTest::newRow("three deities") << u"5/6/7/"_s << QStringList{u"5"_s, u"6"_s, u"7"_s, u""_s};
    QTest::newRow("two two-digit deities") << u"10/11/"_s << QStringList{u"10"_s, u"11"_s, u""_s};
    QTest::newRow("empty text") << QString() << QStringList();
    QTest::newRow("no closing slash") << u"7"_s << QStringList{u"7"_s};
    QTest::newRow("slashes only") << u"//"_s << QStringList{u""_s, u""_s, u""_s};
}

void tst_DeityList::splittingYieldsTheItemsAndOneTrailingEmptyItem()
{
    QFETCH(QString, list);
    QFETCH(QStringList, items);

    const std::string text = list.toStdString();
    QStringList split;
    for (const std::string_view item : SplitDeityList(text))
        split.append(toQString(item));
    QCOMPARE(split, items);
}

void tst_DeityList::splitItemsViewIntoTheListText()
{
    const std::string_view text = "5/6/7/";
    const std::vector<std::string_view> items = SplitDeityList(text);
    QCOMPARE(items.size(), std::size_t(4));
    QCOMPARE(items[0].data(), text.data());
    QCOMPARE(items[2].data(), text.data() + 4);
}

void tst_DeityList::onlyPlainDeityNumbersConvert_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("deity");

    for (int deity = 0; deity <= 13; ++deity)
        QTest::newRow(qPrintable(QString::number(deity))) << QString::number(deity) << deity;
}

void tst_DeityList::onlyPlainDeityNumbersConvert()
{
    QFETCH(QString, item);
    QFETCH(int, deity);

    const std::string text = item.toStdString();
    QCOMPARE(ToDeityIndex(text), std::optional<DeityIndex>(DeityIndex{deity}));
}

void tst_DeityList::everyOtherTextIsRefused_data()
{
    QTest::addColumn<QString>("item");

    QTest::newRow("empty trailing item") << QString();
    QTest::newRow("minus sign") << u"-1"_s;
    QTest::newRow("plus sign") << u"+1"_s;
    QTest::newRow("leading blank") << u" 1"_s;
    QTest::newRow("trailing blank") << u"1 "_s;
    QTest::newRow("leading zero") << u"01"_s;
    QTest::newRow("double zero") << u"00"_s;
    QTest::newRow("one past the last deity") << u"14"_s;
    QTest::newRow("three digits") << u"100"_s;
    QTest::newRow("trailing letter") << u"1a"_s;
    QTest::newRow("letter") << u"x"_s;
    QTest::newRow("slash kept") << u"1/"_s;
}

void tst_DeityList::everyOtherTextIsRefused()
{
    QFETCH(QString, item);

    const std::string text = item.toStdString();
    QCOMPARE(ToDeityIndex(text), std::optional<DeityIndex>());
}

QTEST_GUILESS_MAIN(tst_DeityList)
#include "tst_deitylist.moc"
