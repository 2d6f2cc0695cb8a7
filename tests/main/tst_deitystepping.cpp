// Next and Back on the deity page, as plain rules: the window only shows
// what they decide.
#include "reading/deitystepping.h"

#include <QTest>

Q_DECLARE_METATYPE(StepRefusal)

class tst_DeityStepping : public QObject
{
    Q_OBJECT

private slots:
    void stepsStayWithinTheDeitiesAndRefuseAtEitherEnd_data();
    void stepsStayWithinTheDeitiesAndRefuseAtEitherEnd();
};

void tst_DeityStepping::stepsStayWithinTheDeitiesAndRefuseAtEitherEnd_data()
{
    QTest::addColumn<QChar>("button"); // N for Next, B for Back
    QTest::addColumn<int>("deities");  // how many the sign has
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("newCursor");
    QTest::addColumn<StepRefusal>("refusal");

    const QChar next(u'N');
    const QChar back(u'B');
    const auto none = StepRefusal::None;
    const auto last = StepRefusal::AtLastRecord;
    const auto first = StepRefusal::AtFirstRecord;

    QTest::newRow("Next, no list") << next << 0 << 0 << 0 << last;
    QTest::newRow("Next, no list keeps an old cursor") << next << 0 << 2 << 2 << last;
    QTest::newRow("Next, one deity") << next << 1 << 0 << 0 << last;
    QTest::newRow("Next, first of two") << next << 2 << 0 << 1 << none;
    QTest::newRow("Next, last of two") << next << 2 << 1 << 1 << last;
    QTest::newRow("Next, middle of three") << next << 3 << 1 << 2 << none;
    QTest::newRow("Next, last of three") << next << 3 << 2 << 2 << last;
    QTest::newRow("Next, past a shorter list") << next << 1 << 2 << 0 << last;
    QTest::newRow("Next, before the list") << next << 3 << -1 << 0 << none;
    QTest::newRow("Back, first") << back << 2 << 0 << 0 << first;
    QTest::newRow("Back, second") << back << 2 << 1 << 0 << none;
    QTest::newRow("Back, third") << back << 3 << 2 << 1 << none;
    QTest::newRow("Back, past a shorter list") << back << 1 << 2 << 1 << none;
    QTest::newRow("Back, before the list") << back << 3 << -1 << 0 << first;
    QTest::newRow("Back, no list") << back << 0 << 0 << 0 << first;
}

void tst_DeityStepping::stepsStayWithinTheDeitiesAndRefuseAtEitherEnd()
{
    QFETCH(QChar, button);
    QFETCH(int, deities);
    QFETCH(int, cursor);
    QFETCH(int, newCursor);
    QFETCH(StepRefusal, refusal);

    const DeityStep step = button == u'N' ? stepNext(std::size_t(deities), std::int16_t(cursor))
                                          : stepBack(std::int16_t(cursor));
    QCOMPARE(int(step.cursor), newCursor);
    QCOMPARE(step.refusal, refusal);
    // Every refusal has its message; going on has none.
    QCOMPARE(stepRefusalMessage(step.refusal).empty(), refusal == StepRefusal::None);
}

QTEST_GUILESS_MAIN(tst_DeityStepping)
#include "tst_deitystepping.moc"
