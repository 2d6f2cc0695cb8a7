#include "picturerenderer.h"
#include "programicon.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSvgRenderer>
#include <QTest>

#include <array>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The picture stores' keys in position order: position k holds entry k - 1.
constexpr std::array<const char *, 12> signKeys = {
    "aries.jpg", "taurus.jpg", "gemini.jpg", "cancer.jpg", "leo.jpg", "virgo.jpg",
    "libra.jpg", "scorpio.jpg", "sagittarius.jpg", "capricorn.jpg", "aquarius.jpg", "pisces.jpg"};
constexpr std::array<const char *, 14> deityKeys = {
    "mars", "minerva", "venus", "castorandpullux", "mercury", "attis", "ceres",
    "adonis", "vulcan", "diana", "pan", "vesta", "juno", "neptune"};

const QSize signSize(200, 200);
const QSize deitySize(100, 140);

QString signResource(const char *key) { return u":/pictures/signs/"_s + QLatin1StringView(key); }
QString deityResource(const char *key) { return u":/pictures/deities/%1.jpg"_s.arg(QLatin1StringView(key)); }

QString signDrawing(const char *key)
{
    return u"%1/signs/%2.svg"_s.arg(QStringLiteral(ORVANTA_ARTWORK_DIR),
                                   QLatin1StringView(key).chopped(4));
}
QString deityDrawing(const char *key)
{
    return u"%1/deities/%2.svg"_s.arg(QStringLiteral(ORVANTA_ARTWORK_DIR), QLatin1StringView(key));
}

// Mean difference per colour channel, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 255.0;
    qint64 total = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            total += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                     + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return double(total) / (3.0 * x.width() * x.height());
}

// A fresh render of a drawing, through the same JPEG encoding the build uses.
QImage freshJpeg(const QString &drawing, QSize size)
{
    const QImage rendered = PictureRenderer::render(drawing, size);
    if (rendered.isNull())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(PictureRenderer::jpegQuality);
    if (!writer.write(rendered))
        return {};
    return QImage::fromData(buffer.data(), "jpeg");
}

QImage readResource(const QString &path)
{
    QImageReader reader(path);
    return reader.read();
}

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsAJpegOfItsSize_data();
    void everyPictureIsAJpegOfItsSize();
    void iconsComeInEveryNamedSize_data();
    void iconsComeInEveryNamedSize();
    void scalableIconIsValidSvg();
    void programIconOffersTheSmallSizes();
    void signPicturesAreAllDifferent();
    void deityPicturesAreAllDifferent();
    void eachPositionHoldsItsOwnDrawing_data();
    void eachPositionHoldsItsOwnDrawing();
};

void tst_Pictures::everyPictureIsAJpegOfItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const char *key : signKeys)
        QTest::addRow("sign %s", key) << signResource(key) << signSize;
    for (const char *key : deityKeys)
        QTest::addRow("deity %s", key) << deityResource(key) << deitySize;
    QTest::addRow("input page") << u":/pictures/input.jpg"_s << QSize(292, 500);
}

void tst_Pictures::everyPictureIsAJpegOfItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QVERIFY2(QFile::exists(path), qPrintable(path));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void tst_Pictures::iconsComeInEveryNamedSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dpx", size) << size;
}

void tst_Pictures::iconsComeInEveryNamedSize()
{
    QFETCH(int, size);

    QImageReader reader(u":/icons/orvanta-%1.png"_s.arg(size));
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    // A round medallion: transparent corners, an opaque middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void tst_Pictures::scalableIconIsValidSvg()
{
    QSvgRenderer renderer(u":/icons/orvanta.svg"_s);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize().width(), renderer.defaultSize().height());
}

void tst_Pictures::programIconOffersTheSmallSizes()
{
    const QIcon icon = programIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

void tst_Pictures::signPicturesAreAllDifferent()
{
    for (size_t i = 0; i < signKeys.size(); ++i) {
        const QImage a = readResource(signResource(signKeys[i]));
        QVERIFY(!a.isNull());
        for (size_t j = i + 1; j < signKeys.size(); ++j) {
            const QImage b = readResource(signResource(signKeys[j]));
            QVERIFY2(meanDifference(a, b) > 4.0,
                     qPrintable(u"%1 looks like %2"_s.arg(QLatin1StringView(signKeys[i]),
                                                          QLatin1StringView(signKeys[j]))));
        }
    }
}

void tst_Pictures::deityPicturesAreAllDifferent()
{
    for (size_t i = 0; i < deityKeys.size(); ++i) {
        const QImage a = readResource(deityResource(deityKeys[i]));
        QVERIFY(!a.isNull());
        for (size_t j = i + 1; j < deityKeys.size(); ++j) {
            const QImage b = readResource(deityResource(deityKeys[j]));
            QVERIFY2(meanDifference(a, b) > 4.0,
                     qPrintable(u"%1 looks like %2"_s.arg(QLatin1StringView(deityKeys[i]),
                                                          QLatin1StringView(deityKeys[j]))));
        }
    }
}

void tst_Pictures::eachPositionHoldsItsOwnDrawing_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QStringList>("drawings");
    QTest::addColumn<int>("own");
    QTest::addColumn<QSize>("size");

    QStringList signDrawings;
    for (const char *key : signKeys)
        signDrawings << signDrawing(key);
    QStringList deityDrawings;
    for (const char *key : deityKeys)
        deityDrawings << deityDrawing(key);

    for (int k = 1; k <= int(signKeys.size()); ++k)
        QTest::addRow("sign position %d", k)
            << signResource(signKeys[k - 1]) << signDrawings << k - 1 << signSize;
    for (int k = 1; k <= int(deityKeys.size()); ++k)
        QTest::addRow("deity position %d", k)
            << deityResource(deityKeys[k - 1]) << deityDrawings << k - 1 << deitySize;
}

// The shipped picture at position k matches a fresh render of drawing k, and is
// nearer to it than to any other drawing of the same store.
void tst_Pictures::eachPositionHoldsItsOwnDrawing()
{
    QFETCH(QString, resource);
    QFETCH(QStringList, drawings);
    QFETCH(int, own);
    QFETCH(QSize, size);

    const QImage shipped = readResource(resource);
    QVERIFY(!shipped.isNull());

    int nearest = -1;
    double nearestDifference = 1e9;
    double ownDifference = 1e9;
    for (int i = 0; i < drawings.size(); ++i) {
        const QImage fresh = freshJpeg(drawings.at(i), size);
        QVERIFY2(!fresh.isNull(), qPrintable(drawings.at(i)));
        const double difference = meanDifference(shipped, fresh);
        if (i == own)
            ownDifference = difference;
        if (difference < nearestDifference) {
            nearestDifference = difference;
            nearest = i;
        }
    }
    QCOMPARE(drawings.at(nearest), drawings.at(own));
    QVERIFY2(ownDifference < 0.5, qPrintable(u"differs by %1 from its drawing"_s.arg(ownDifference)));
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
