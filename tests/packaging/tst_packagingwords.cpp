#include "support/spelling.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The long description of the Debian package, as CPack was configured with it.
QString packageDescription()
{
    static const QRegularExpression description(
        u"set\\(CPACK_PACKAGE_DESCRIPTION \"((?:[^\"\\\\]|\\\\.)*)\"\\)"_s);
    return description.match(readText(QStringLiteral(ORVANTA_CPACK_CONFIG))).captured(1);
}

} // namespace

// What the software centre, the manual page and the package manager say of the program is
// read beside the program itself: its "Lucky Color" and "Colors" are American, and so are the
// words around them.
class tst_PackagingWords : public QObject
{
    Q_OBJECT

private slots:
    void packagingTextsSpellAsTheProgramDoes_data();
    void packagingTextsSpellAsTheProgramDoes();
};

void tst_PackagingWords::packagingTextsSpellAsTheProgramDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("software-centre description")
        << readText(QStringLiteral(ORVANTA_PACKAGING_BUILD_DIR "/" ORVANTA_APP_ID ".metainfo.xml"));
    QTest::newRow("manual page") << readText(
        QStringLiteral(ORVANTA_PACKAGING_BUILD_DIR "/orvanta.6"));
    QTest::newRow("package description") << packageDescription();
}

void tst_PackagingWords::packagingTextsSpellAsTheProgramDoes()
{
    QFETCH(QString, text);
    // Each of them lists the lucky color among what the reading shows.
    QVERIFY2(text.contains(u"color"_s), qPrintable(text.left(200)));
    const QStringList british = britishSpellingsIn(text);
    QVERIFY2(british.isEmpty(), qPrintable(british.join(u", "_s)));
}

QTEST_GUILESS_MAIN(tst_PackagingWords)
#include "tst_packagingwords.moc"
