// Runs with QT_SCALE_FACTOR=2 (set by CTest and again in main()): every
// logical pixel is two device pixels, as on a high-density screen.

#include "common/clickablelabel.h"
#include "common/twips.h"
#include "main/frmmain.h"
#include "main/modromanastrology.h"
#include "main/picturebox.h"
#include "main/traitsbox.h"
#include "reading/datevalidation.h"
#include "support/fakedesktop.h"
#include "support/imagecompare.h"
#include "support/textfits.h"
#include "support/valuerows.h"
#include "support/virtualscreen.h"
#include "support/widgetnamed.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a box that stretches `picture` over `size` device pixels shows.
QImage stretched(const QString &picture, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), QImage(picture));
    return out;
}

QString withoutAccessKey(QString text)
{
    return text.remove(u'&');
}

} // namespace

class tst_HighDpi : public QObject, private WindowUnderTest<frmMain>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screenHasTwoDevicePixelsPerPixel();
    void sunSignPictureIsTheDoubleSizeRendering();
    void deityPictureIsStretchedFromTheDoubleSizeRendering();
    void inputPictureIsTheDoubleSizeRendering();
    void picturesStillWaitForTheirFirstPaint();
    void captionsAndValuesFitAndKeepClear();
    void buttonsAndListsHoldTheirTexts();
    void romanDateFitsItsStripOnEveryDay();
    void skyNoteFitsItsBlock_data();
    void skyNoteFitsItsBlock();

private:
    void read(int day, int month, int year = 1900);

    std::unique_ptr<FakeDesktop> desktop;
};

void tst_HighDpi::init()
{
    desktop = std::make_unique<FakeDesktop>();
    window = std::make_unique<frmMain>(*desktop);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_HighDpi::cleanup()
{
    window.reset();
    desktop.reset();
}

void tst_HighDpi::read(int day, int month, int year)
{
    named<QLineEdit>(u"txtName"_s)->setText(u"Livia"_s);
    named<QComboBox>(u"cboDate"_s)->setCurrentIndex(day - 1);
    named<QComboBox>(u"cboMonth"_s)->setCurrentIndex(month - 1);
    named<QComboBox>(u"cboYear"_s)->setCurrentIndex(year - 1900);
    named<QPushButton>(u"cmdProceed"_s)->click();
    QVERIFY(desktop->messages.isEmpty());
}

void tst_HighDpi::screenHasTwoDevicePixelsPerPixel()
{
    QCOMPARE(window->devicePixelRatioF(), 2.0);
    // The layout is in pixels and does not move: only the density changes.
    QCOMPARE(window->centralWidget()->size(), twipsSize(9420, 7245));
}

void tst_HighDpi::sunSignPictureIsTheDoubleSizeRendering()
{
    read(1, 8); // Leo
    const QImage shown = named<PictureBox>(u"picSunSign"_s)->grab(QRect(0, 0, 200, 200)).toImage();
    QCOMPARE(shown.size(), QSize(400, 400));
    QCOMPARE(named<PictureBox>(u"picSunSign"_s)->decodedRatio(), 2.0);
    const QImage sharp(u":/pictures/signs/leo@2x.jpg"_s);
    const QImage blurred = QImage(u":/pictures/signs/leo.jpg"_s)
                               .scaled(400, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double toSharp = meanDifference(shown, sharp);
    QVERIFY2(toSharp < 1.0, qPrintable(QString::number(toSharp)));
    QVERIFY(meanDifference(shown, blurred) > toSharp + 1.0);
}

void tst_HighDpi::deityPictureIsStretchedFromTheDoubleSizeRendering()
{
    read(1, 8); // Venus
    named<QTabBar>(u"TS"_s)->setCurrentIndex(1);
    const QImage shown = named<PictureBox>(u"imgRoman"_s)->grab().toImage();
    QCOMPARE(shown.size(), named<PictureBox>(u"imgRoman"_s)->size() * 2);
    QCOMPARE(named<PictureBox>(u"imgRoman"_s)->decodedRatio(), 2.0);
    const double toSharp = meanDifference(
        shown, stretched(u":/pictures/deities/venus@2x.jpg"_s, shown.size()));
    const double toBlurred = meanDifference(
        shown, stretched(u":/pictures/deities/venus.jpg"_s, shown.size()));
    QVERIFY2(toSharp < 1.5, qPrintable(QString::number(toSharp)));
    QVERIFY2(toBlurred > toSharp + 1.0, qPrintable(u"%1 / %2"_s.arg(toSharp).arg(toBlurred)));
}

void tst_HighDpi::inputPictureIsTheDoubleSizeRendering()
{
    const QPixmap picture = named<QLabel>(u"Image1"_s)->pixmap();
    QCOMPARE(picture.size(), named<QLabel>(u"Image1"_s)->size() * 2);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    // Already the box's device pixels: drawn as it is, not scaled again.
    QVERIFY(!named<QLabel>(u"Image1"_s)->hasScaledContents());
}

void tst_HighDpi::picturesStillWaitForTheirFirstPaint()
{
    // The result page has never been on show: its pictures are names only.
    QVERIFY(!named<PictureBox>(u"picSunSign"_s)->isDecoded());
    QVERIFY(!named<PictureBox>(u"imgRoman"_s)->isDecoded());
}

// The window keeps its pixel layout; the fonts are drawn with twice the
// device pixels. Nothing may grow out of its place.
void tst_HighDpi::captionsAndValuesFitAndKeepClear()
{
    for (int sign = 1; sign <= 12; ++sign) {
        read(1, sign);
        for (const ValueRow &row : valueRows()) {
            QLabel *value = named<QLabel>(row.value);
            QLabel *caption = named<QLabel>(row.caption);
            QVERIFY2(textFits(caption), qPrintable(caption->text()));
            // A caption ends before its value begins, on the same row.
            if (caption->y() < value->y() + value->height()
                && value->y() < caption->y() + caption->height())
                QVERIFY2(caption->geometry().right() < value->x(), qPrintable(caption->text()));
            if (value->wordWrap())
                continue;
            QVERIFY2(textFits(value), qPrintable(value->text()));
        }
        for (int i = 0; i <= 8; ++i)
            QVERIFY(named<QLabel>(u"lblResult_"_s + QString::number(i))->geometry().right()
                    < named<PictureBox>(u"picSunSign"_s)->x());
        // The reason under the deity frame keeps to its two lines.
        named<QTabBar>(u"TS"_s)->setCurrentIndex(1);
        QVERIFY2(textFits(named<QLabel>(u"lblDeityReason"_s)),
                 qPrintable(named<QLabel>(u"lblDeityReason"_s)->text()));
    }
}

void tst_HighDpi::buttonsAndListsHoldTheirTexts()
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(window.get()) || button->objectName().isEmpty())
            continue;
        const int needed = button->fontMetrics().horizontalAdvance(
            withoutAccessKey(button->text()));
        QVERIFY2(needed + 8 <= button->width(), qPrintable(button->objectName()));
        QVERIFY(button->fontMetrics().height() + 4 <= button->height());
    }
    for (QComboBox *list : {named<QComboBox>(u"cboDate"_s), named<QComboBox>(u"cboMonth"_s),
                            named<QComboBox>(u"cboYear"_s)}) {
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
        QVERIFY2(widest < list->width(), qPrintable(list->objectName()));
    }
    for (QLabel *wrapped : {named<QLabel>(u"lblLabel_4"_s),
                            static_cast<QLabel *>(named<ClickableLabel>(u"lblFullBrand"_s)),
                            static_cast<QLabel *>(named<ClickableLabel>(u"lblCobrand"_s))}) {
        QVERIFY2(textFits(wrapped), qPrintable(wrapped->objectName()));
    }
}

// The Roman date and the festival keep to their two lines in the strip below the sun-sign
// page on every day of a leap year, as the fonts are set at double density.
void tst_HighDpi::romanDateFitsItsStripOnEveryDay()
{
    read(21, 4);
    QLabel *label = named<QLabel>(u"lblRomanDate"_s);
    QVERIFY(!label->geometry().intersects(named<QPushButton>(u"cmdBackToMain"_s)->geometry()));
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            if (checkBirthDate(day - 1, month - 1, 2000) != DateProblem::None)
                continue;
            modRomanAstrology::Reading reading = window->currentReading();
            reading.Born = modRomanAstrology::BirthDate{2000, month, day};
            modRomanAstrology::fillSignPage(*window, reading, modRomanAstrology::SignIndex{1});
            QVERIFY2(textFits(label), qPrintable(label->text()));
        }
    }
}

void tst_HighDpi::skyNoteFitsItsBlock_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("otherSign");
    QTest::newRow("22 July 1990, Leo entered the next day") << 22 << 7 << 1990 << false;
    QTest::newRow("22 July 1990, Leo's reading") << 22 << 7 << 1990 << true;
    QTest::newRow("22 December 1990, the solstice within the date") << 22 << 12 << 1990 << false;
    QTest::newRow("22 December 1990, Sagittarius's reading") << 22 << 12 << 1990 << true;
    QTest::newRow("24 October 1991, Libra left the day before") << 24 << 10 << 1991 << false;
}

// The note wraps in its box and the links sit under it, inside the free block
// between the values and the picture, at twice the density too.
void tst_HighDpi::skyNoteFitsItsBlock()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(bool, otherSign);
    read(day, month, year);
    if (otherSign)
        named<ClickableLabel>(u"lblOtherSign"_s)->activate();
    QLabel *note = named<QLabel>(u"lblSkyNote"_s);
    QLabel *link = named<ClickableLabel>(u"lblOtherSign"_s);
    QLabel *hour = named<ClickableLabel>(u"lblBirthHour"_s);
    QVERIFY(note->isVisible() && link->isVisible() && hour->isVisible());
    const QRect block = twipsRect(3825, 150, 2325, 3150);
    for (const QLabel *label : {note, link, hour}) {
        QVERIFY2(textFits(label), qPrintable(label->text()));
        QVERIFY2(block.contains(label->geometry()), qPrintable(note->text()));
    }
    QVERIFY(link->geometry().top() > note->geometry().bottom());
    QVERIFY(hour->geometry().top() > link->geometry().bottom());
    QVERIFY(hour->geometry().bottom() < named<QLabel>(u"lblResult_9"_s)->y());
    for (int i = 0; i <= 8; ++i)
        QVERIFY(named<QLabel>(u"lblResult_"_s + QString::number(i))->geometry().right()
                < note->x());
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    // A high-density screen of the usual size, which holds the window at twice its size.
    useVirtualScreen(QSize(2560, 1600));
    QApplication app(argc, argv);
    tst_HighDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
