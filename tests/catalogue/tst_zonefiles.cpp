/*
 * Tests the zone helpers that run before any zone is read. It checks which TZ values and which
 * computer-zone paths are dropped unopened, how a zone id is accepted or refused, how a typed UTC
 * offset is read and bounded, and how fixed-offset zones are labelled. Each test gets a fresh
 * temporary folder in init, and init and cleanup save and restore TZ because the function under
 * test can unset it or set it to UTC. made builds the files that rows point at through a %1
 * placeholder. The rows rely on the system's zone database under /usr/share/zoneinfo.
 */
#include "places/zonefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

// What names a zone, and the files of the time zone database and TZ, looked at before they
// are read: a pipe never answers, and a right/ zone is not civil time.
class tst_ZoneFiles : public QObject
{
    Q_OBJECT

private slots:
    // Records whether TZ was set apart from its value, because qgetenv gives an empty array both
    // for an unset TZ and for an empty one, and cleanup must tell the two apart.
    void init();
    void cleanup();
    void tzThatIsNotARegularFileIsIgnoredUnread_data();
    void tzThatIsNotARegularFileIsIgnoredUnread();
    void aComputerZoneThatIsNotAFileKeepsUtc();
    void zonesAreCheckedBeforeTheyAreRead_data();
    void zonesAreCheckedBeforeTheyAreRead();
    void offsetsFollowOneRule_data();
    void offsetsFollowOneRule();
    void etcZonesAreNamedAsOffsets_data();
    void etcZonesAreNamedAsOffsets();

private:
    QString made(const QString &name);
    // Held by pointer so that init can replace it for each test; the folder and whatever made put
    // in it go when it is replaced.
    std::unique_ptr<QTemporaryDir> folder;
    QByteArray tzBefore;
    bool tzWasSet = false;
};

void tst_ZoneFiles::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    tzWasSet = qEnvironmentVariableIsSet("TZ");
    tzBefore = qgetenv("TZ");
}

void tst_ZoneFiles::cleanup()
{
    // Puts TZ back exactly as it was, unset included, since ignoreUnreadableZoneSetting may have
    // unset TZ or set it to UTC.
    if (tzWasSet)
        qputenv("TZ", tzBefore);
    else
        qunsetenv("TZ");
}

// A thing of the kind its name says, in the test's folder: "zone" a copy of a real zone file,
// "pipe" a named pipe, "folder" a folder.
QString tst_ZoneFiles::made(const QString &name)
{
    // Whether the copy, the pipe or the folder was made is not checked; the path is returned
    // either way, and a name not listed yields a bare path with nothing made.
    const QString path = folder->filePath(name);
    if (name == u"zone")
        QFile::copy(u"/usr/share/zoneinfo/Europe/Paris"_s, path);
    else if (name == u"pipe")
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    else if (name == u"folder")
        QDir().mkpath(path);
    return path;
}

void tst_ZoneFiles::tzThatIsNotARegularFileIsIgnoredUnread_data()
{
    QTest::addColumn<QString>("tz"); // %1: the test's folder
    QTest::addColumn<bool>("ignored");
    QTest::newRow("a zone's name") << u"Europe/Paris"_s << false;
    QTest::newRow("a zone's name after a colon") << u":Europe/Paris"_s << false;
    QTest::newRow("a zone file by its path") << u"%1/zone"_s << false;
    QTest::newRow("a rule") << u"CET-1CEST,M3.5.0,M10.5.0/3"_s << false;
    // Only something that exists but is not a regular file is dropped; a name the database lacks
    // is left set for the usual lookup to deal with.
    QTest::newRow("a name the database does not know") << u"garbage"_s << false;
    QTest::newRow("a pipe") << u"%1/pipe"_s << true;
    QTest::newRow("a pipe after a colon") << u":%1/pipe"_s << true;
    QTest::newRow("a folder") << u"%1/folder"_s << true;
    QTest::newRow("a device") << u"/dev/zero"_s << true;
    // A bare name is looked up in the database, and Europe there is a folder, so it is dropped
    // like any other folder.
    QTest::newRow("a zone folder") << u"Europe"_s << true;
}

void tst_ZoneFiles::tzThatIsNotARegularFileIsIgnoredUnread()
{
    QFETCH(QString, tz);
    QFETCH(bool, ignored);
    // All three things are made for every row, so each %1 row points at something real whichever
    // row is running.
    for (const QString &name : {u"zone"_s, u"pipe"_s, u"folder"_s})
        made(name);
    // Rows without %1 are meant to pass through arg unchanged, so only the rows built on the
    // folder change.
    qputenv("TZ", tz.arg(folder->path()).toLocal8Bit());
    // A regular file for /etc/localtime, so that only TZ is judged.
    const std::optional<QString> note = ignoreUnreadableZoneSetting(ZoneInfoFolder,
                                                                    u"/usr/share/zoneinfo/UTC"_s);
    // A note comes exactly when TZ was dropped, and dropping it means unsetting it, so the two
    // checks must agree.
    QCOMPARE(note.has_value(), ignored);
    QCOMPARE(qEnvironmentVariableIsSet("TZ"), !ignored);
    if (note)
        QCOMPARE(*note, u"TZ names something that is not a time zone file; ignored"_s);
}

void tst_ZoneFiles::aComputerZoneThatIsNotAFileKeepsUtc()
{
    // TZ is unset first so that the second argument, the computer's zone file, is the one judged.
    qunsetenv("TZ");
    const std::optional<QString> note = ignoreUnreadableZoneSetting(ZoneInfoFolder,
                                                                    made(u"pipe"_s));
    QVERIFY(note);
    // With the computer's zone a pipe, TZ is set to UTC, so nothing goes on to read the pipe.
    QCOMPARE(qgetenv("TZ"), "UTC"_ba);
    // Cleared again because the call above left TZ as UTC, which would hide how the second call
    // treats a real zone file.
    qunsetenv("TZ");
    QVERIFY(!ignoreUnreadableZoneSetting(ZoneInfoFolder, made(u"zone"_s)));
    QVERIFY(!qEnvironmentVariableIsSet("TZ"));
}

void tst_ZoneFiles::zonesAreCheckedBeforeTheyAreRead_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("says"); // empty: taken
    QTest::newRow("a zone") << "Europe/London"_ba << QString();
    QTest::newRow("posix/") << "posix/Europe/London"_ba << QString();
    QTest::newRow("a fixed offset") << "UTC-05:00"_ba << QString();
    QTest::newRow("UTC") << "UTC"_ba << QString();
    // A right/ zone is refused with advice to use the same name without the prefix.
    QTest::newRow("right/")
        << "right/Europe/London"_ba
        << u"right/Europe/London counts leap seconds, which no clock of everyday time does: "
           "choose Europe/London instead."_s;
    QTest::newRow("a folder") << "Europe"_ba << u"The rules of Europe cannot be read"_s;
    QTest::newRow("no such zone") << "Europe/Atlantis"_ba
                                  << u"The rules of Europe/Atlantis cannot be read"_s;
    // A path that climbs out of the database is refused with the same words as a missing zone.
    QTest::newRow("out of the database")
        << "../../../etc/passwd"_ba << u"The rules of ../../../etc/passwd cannot be read"_s;
}

void tst_ZoneFiles::zonesAreCheckedBeforeTheyAreRead()
{
    QFETCH(QByteArray, id);
    QFETCH(QString, says);
    const ZoneChoice choice = checkedZone(id);
    // An empty expected text matches any refusal through startsWith, so for taken rows it is the
    // validity check that proves the zone was accepted.
    QVERIFY2(choice.refusal.startsWith(says), qPrintable(choice.refusal));
    QCOMPARE(choice.zone.isValid(), says.isEmpty());
}

void tst_ZoneFiles::offsetsFollowOneRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("seconds"); // -1: refused
    // Seconds are hours times 3600 plus minutes times 60, with the sign: UTC+05:45 is 18000 + 2700
    // = 20700, and the accepted range runs from -43200 to 50400.
    QTest::newRow("UTC-12:00") << u"UTC-12:00"_s << -43200;
    QTest::newRow("UTC+14:00") << u"UTC+14:00"_s << 50400;
    QTest::newRow("small letters") << u"utc+05:45"_s << 20700;
    QTest::newRow("in hours") << u"GMT-3"_s << -10800;
    QTest::newRow("without a colon") << u"UTC+0530"_s << 19800;
    // The Unicode minus sign is read as a hyphen-minus.
    QTest::newRow("a minus sign") << u"UTC\u22125"_s << -18000;
    QTest::newRow("UTC-00:00") << u"UTC-00:00"_s << 0;
    QTest::newRow("UTC-13:00") << u"UTC-13:00"_s << -1;
    QTest::newRow("UTC+14:01") << u"UTC+14:01"_s << -1;
    // Sixty minutes is refused outright, not carried into the hour.
    QTest::newRow("UTC+05:60") << u"UTC+05:60"_s << -1;
    QTest::newRow("UTC+99:99") << u"UTC+99:99"_s << -1;
}

void tst_ZoneFiles::offsetsFollowOneRule()
{
    QFETCH(QString, typed);
    QFETCH(int, seconds);
    // No value means the text is not an offset at all; an offset out of range still comes back,
    // carrying a refusal.
    const std::optional<OffsetReading> offset = readOffset(typed);
    QVERIFY(offset);
    if (seconds == -1) {
        QVERIFY2(offset->refusal.endsWith(u" is not an offset any place on Earth keeps: offsets "
                                          "from UTC run from UTC-12:00 to UTC+14:00."_s),
                 qPrintable(offset->refusal));
        return;
    }
    QVERIFY(offset->refusal.isEmpty());
    QCOMPARE(offset->seconds, seconds);
    // Checked in every accepted row: a zone name is not mistaken for an offset.
    QVERIFY(!readOffset(u"Europe/London"_s));
}

void tst_ZoneFiles::etcZonesAreNamedAsOffsets_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("label");
    // tzdata.zi: "Z Etc/GMT+5 -5 - -05", "Z Etc/GMT-14 14 - +14".
    QTest::newRow("Etc/GMT+5") << "Etc/GMT+5"_ba << u"UTC-05:00"_s;
    // The Etc/GMT names have their sign reversed, so Etc/GMT+5 lies five hours behind UTC and
    // reads UTC-05:00, and Etc/GMT-14 reads UTC+14:00.
    QTest::newRow("Etc/GMT-14") << "Etc/GMT-14"_ba << u"UTC+14:00"_s;
    QTest::newRow("UTC-09:30") << "UTC-09:30"_ba << u"UTC-09:30"_s;
    // A zone that is not a fixed offset keeps its id as its label.
    QTest::newRow("a zone") << "Europe/Paris"_ba << u"Europe/Paris"_s;
}

void tst_ZoneFiles::etcZonesAreNamedAsOffsets()
{
    QFETCH(QByteArray, id);
    QFETCH(QString, label);
    QCOMPARE(zoneLabel(QTimeZone(id)), label);
}

// No application object is created, as none of these tests needs widgets or an event loop.
QTEST_APPLESS_MAIN(tst_ZoneFiles)
#include "tst_zonefiles.moc"
