// The banner draw as a plain rule: a draw in [0, 1) to a die from 1 to 6,
// even for the fully branded banner, odd for co-branding.
#include "program/bannerdraw.h"

#include <QTest>

// Lets Banner serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Banner)

class tst_BannerDraw : public QObject
{
    Q_OBJECT

private slots:
    void drawGivesADieAndItsBanner_data();
    void drawGivesADieAndItsBanner();
};

// The rows pin each boundary to the upper face: 0.16666 still gives 1, while exactly 1/6 gives 2.
// For example, 0.5 times 6 is 3, which is face 4, even, so FullBrand.
void tst_BannerDraw::drawGivesADieAndItsBanner_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("number");
    QTest::addColumn<Banner>("banner");

    QTest::newRow("0") << 0.0 << 1 << Banner::CoBrand;
    QTest::newRow("just under a sixth") << 0.16666 << 1 << Banner::CoBrand;
    QTest::newRow("a sixth") << 1.0 / 6.0 << 2 << Banner::FullBrand;
    QTest::newRow("0.3") << 0.3 << 2 << Banner::FullBrand;
    QTest::newRow("0.4") << 0.4 << 3 << Banner::CoBrand;
    QTest::newRow("one half") << 0.5 << 4 << Banner::FullBrand;
    QTest::newRow("0.7") << 0.7 << 5 << Banner::CoBrand;
    QTest::newRow("just under 1") << 0.99999 << 6 << Banner::FullBrand;
    // Draws outside [0, 1) are expected to be clamped: 1.0 lands on face 6 and -0.5 on face 1.
    QTest::newRow("1, out of range") << 1.0 << 6 << Banner::FullBrand;
    QTest::newRow("below 0, out of range") << -0.5 << 1 << Banner::CoBrand;
}

void tst_BannerDraw::drawGivesADieAndItsBanner()
{
    QFETCH(double, r);
    QFETCH(int, number);
    QFETCH(Banner, banner);

    const BannerDraw draw = bannerDrawFor(r);
    // Cast to int so that both sides match the int column.
    QCOMPARE(int(draw.number), number);
    QCOMPARE(draw.banner, banner);
}

QTEST_GUILESS_MAIN(tst_BannerDraw)
#include "tst_bannerdraw.moc"
