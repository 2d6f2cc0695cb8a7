// The real settings store under faults: a missing folder, a folder that
// cannot be written, a file of garbage or far too large, a date nobody can
// read. The update reminder must carry on quietly, and the store is never
// left half-written: afterwards the folder holds the settings file with its
// old bytes or a whole new file carrying today's date, and a file that was no
// file of ours lies beside it, whole, as Orvanta.conf.broken (or
// the first free name after it: .broken.1, .broken.2...).
#include "common/desktop.h"
#include "links/updatereminder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// True when this process really cannot create a file in folder (a process
// with privileges over file modes can, and then a read-only case proves nothing).
bool folderRefusesWrites(const QString &folder)
{
    QFile probe(folder + u"/probe"_s);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return false;
    }
    return true;
}

} // namespace

class tst_SettingsFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpCarriesOnWithABrokenStore_data();
    void startUpCarriesOnWithABrokenStore();
    void aBrokenFileIsSetAsideToAFreeNameKeepingOlderOnes_data();
    void aBrokenFileIsSetAsideToAFreeNameKeepingOlderOnes();
    void otherGroupsAndKeysAreKept();
    void aFileThatCannotBeMovedAsideIsLeftAlone();
    void aStoreThatCannotBeWrittenKeepsItsFileAndReportsFailure();
    void aSettingsFolderThatIsAFileIsNoObstacle();
    void whateverStandsAtTheLocksPlaceAWriteNeverWaitsLong_data();
    void whateverStandsAtTheLocksPlaceAWriteNeverWaitsLong();
    void aFileAnotherEditorSavedIsReadAsItIs_data();
    void aFileAnotherEditorSavedIsReadAsItIs();

private:
    QString settingsFolder() const { return root->path() + u"/config/Orvanta"_s; }
    QString settingsFile() const { return settingsFolder() + u"/Orvanta.conf"_s; }
    void checkFolderHoldsOnlyTheSettingsFile();

    std::unique_ptr<QTemporaryDir> root;
    QStringList questions; // texts of message boxes that came up
    QTimer answerer;
    // The real store, message boxes and all.
    SystemDesktop desktop;
};

void tst_SettingsFaults::initTestCase()
{
    // Any message box that comes up is recorded and closed, so a wrong
    // question fails the test instead of waiting for a user forever.
    answerer.setInterval(50);
    connect(&answerer, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            questions.append(box->text());
            box->reject();
        }
    });
}

void tst_SettingsFaults::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    // The real store, moved into this test's folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root->path() + u"/config"_s));
    questions.clear();
    answerer.start();
}

void tst_SettingsFaults::cleanup()
{
    answerer.stop();
    QFile::setPermissions(settingsFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    root.reset();
}

void tst_SettingsFaults::checkFolderHoldsOnlyTheSettingsFile()
{
    const QStringList entries
        = QDir(settingsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(entries, QStringList{u"Orvanta.conf"_s});
}

void tst_SettingsFaults::startUpCarriesOnWithABrokenStore_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QByteArray>("content"); // the file's bytes before; none when empty
    QTest::addColumn<bool>("setAside"); // the file is no file of ours: kept as Orvanta.conf.broken

    const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    QByteArray comments;
    while (comments.size() <= 64 * 1024)
        comments += "; a comment line that pads the file out to more than the program writes\n";
    QByteArray exactly64KiB = "[Settings]\nDuration=2026-12-13\n;";
    exactly64KiB += QByteArray(64 * 1024 - exactly64KiB.size() - 1, 'x') + '\n';

    QTest::newRow("no folder yet") << false << QByteArray() << false;
    QTest::newRow("empty file") << true << QByteArray() << false;
    QTest::newRow("binary garbage")
        << true << QByteArray("\x00\xff\xfe[\x01=\n\x02\x7f", 10) << true;
    QTest::newRow("unclosed group")
        << true << QByteArray("[Settings\nDuration=2026-12-13\n") << true;
    QTest::newRow("a line that is neither group nor key")
        << true << QByteArray("[Settings]\nDuration\n") << true;
    QTest::newRow("not UTF-8") << true
                               << QByteArray("[Settings]\nDuration=2026-12-13\nName=\xe9t\xe9\n")
                               << true;
    QTest::newRow("a control character in a value")
        << true << QByteArray("[Settings]\nDuration=2026\x01-12-13\n") << true;
    QTest::newRow("date in another format")
        << true << QByteArray("[Settings]\nDuration=13/12/2026\n") << false;
    QTest::newRow("impossible date")
        << true << QByteArray("[Settings]\nDuration=2026-02-30\n") << false;
    QTest::newRow("date with trailing text")
        << true << QByteArray("[Settings]\nDuration=2026-12-13x\n") << false;
    QTest::newRow("empty date") << true << QByteArray("[Settings]\nDuration=\n") << false;
    // Serialized Qt types: QSettings would build them as it reads the file.
    QTest::newRow("stored variant")
        << true << QByteArray("[Settings]\nDuration=@Variant(\\0\\0\\0\\x7f)\n") << true;
    QTest::newRow("a list of 2^31 texts")
        << true << QByteArray("[Settings]\nDuration=@Variant(\\0\\0\\0\\v\\x80\\0\\0\\0)\n")
        << true;
    QTest::newRow("a byte array") << true
                                  << QByteArray("[Settings]\nDuration=@ByteArray(2026-12-13)\n")
                                  << true;
    QTest::newRow("a rectangle in another group")
        << true
        << QByteArray("[Window]\ngeometry=@Rect(0 0 10 10)\n"
                      "[Settings]\nDuration=2026-12-13\n")
        << true;
    QTest::newRow("a variant behind an escaped @")
        << true << QByteArray("[Settings]\nDuration=\\x40Variant(\\0\\0\\0\\x7f)\n") << true;
    QTest::newRow("a variant as the second item of a list")
        << true << QByteArray("[Settings]\nDuration=2026-12-13, @Variant(\\0\\0\\0\\x7f)\n")
        << true;
    QTest::newRow("a variant after an empty quoted text")
        << true << QByteArray("[Settings]\nDuration=\"\" @Variant(\\0\\0\\0\\x7f)\n") << true;
    QTest::newRow("a text that starts with @, written as @@")
        << true << QByteArray("[Notes]\nhandle=@@ann\n[Settings]\nDuration=2026-12-13\n") << false;
    QTest::newRow("an @ inside a text")
        << true << QByteArray("[Notes]\nmail=ann@example.org\n") << false;
    QTest::newRow("huge value") << true
                                << QByteArray("[Settings]\nDuration=") + QByteArray(1 << 20, '9')
            + '\n' << true;
    QTest::newRow("readable but over 64 KiB")
        << true << "[Settings]\nDuration=" + today + '\n' + comments << true;
    QTest::newRow("readable and exactly 64 KiB") << true << exactly64KiB << false;
}

void tst_SettingsFaults::startUpCarriesOnWithABrokenStore()
{
    QFETCH(bool, folderExists);
    QFETCH(QByteArray, content);
    QFETCH(bool, setAside);
    if (folderExists) {
        QVERIFY(QDir().mkpath(settingsFolder()));
        QVERIFY(writeFile(settingsFile(), content));
    }

    modHelp::remindOfUpdates(desktop, nullptr);

    // A value that is not our date starts the count from today: no question.
    QCOMPARE(questions, QStringList());
    const QByteArray after = readAll(settingsFile());
    if (setAside) {
        // The user's file is kept, whole, beside a fresh one.
        QCOMPARE(readAll(settingsFile() + u".broken"_s), content);
        QCOMPARE(QDir(settingsFolder())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{u"Orvanta.conf"_s, u"Orvanta.conf.broken"_s}));
        QCOMPARE(after,
                 "[Settings]\nDuration=" + QDate::currentDate().toString(Qt::ISODate).toLatin1()
                     + '\n');
        return;
    }
    checkFolderHoldsOnlyTheSettingsFile();
    if (after != content) {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        QCOMPARE(settings.status(), QSettings::NoError);
        QCOMPARE(settings.value(u"Settings/Duration"_s).toString(),
                 QDate::currentDate().toString(Qt::ISODate));
    }
    // A readable store that held no date of ours now holds today's.
    if (!content.contains("Duration=2026-12-13\n"))
        QVERIFY2(
            after.contains("Duration=" + QDate::currentDate().toString(Qt::ISODate).toLatin1()),
            after.left(200).constData());
}

void tst_SettingsFaults::aBrokenFileIsSetAsideToAFreeNameKeepingOlderOnes_data()
{
    QTest::addColumn<QStringList>("older"); // names after Orvanta.conf taken before, and by what
    QTest::addColumn<QString>("aside");     // where the broken file goes
    QTest::newRow("no older one") << QStringList() << u".broken"_s;
    QTest::newRow("an older file") << QStringList{u".broken file"_s} << u".broken.1"_s;
    QTest::newRow("an older empty folder") << QStringList{u".broken folder"_s} << u".broken.1"_s;
    QTest::newRow("an older folder with a file in it")
        << QStringList{u".broken full folder"_s} << u".broken.1"_s;
    QTest::newRow("two older ones")
        << QStringList{u".broken file"_s, u".broken.1 full folder"_s} << u".broken.2"_s;
    QTest::newRow("the same file under the first name")
        << QStringList{u".broken hard link"_s} << u".broken.1"_s;
}

void tst_SettingsFaults::aBrokenFileIsSetAsideToAFreeNameKeepingOlderOnes()
{
    QFETCH(QStringList, older);
    QFETCH(QString, aside);
    const QByteArray garbage("\x01\x02garbage\xff", 11);
    QVERIFY(QDir().mkpath(settingsFolder()));
    QVERIFY(writeFile(settingsFile(), garbage));
    for (const QString &taken : std::as_const(older)) {
        const QString name = settingsFile() + taken.section(u' ', 0, 0);
        const QString what = taken.section(u' ', 1);
        if (what == u"file")
            QVERIFY(writeFile(name, "older garbage"));
        else if (what == u"folder")
            QVERIFY(QDir().mkdir(name));
        else if (what == u"full folder")
            QVERIFY(QDir().mkpath(name + u"/inside"_s));
        else if (what == u"hard link")
            QCOMPARE(::link(QFile::encodeName(settingsFile()).constData(),
                            QFile::encodeName(name).constData()),
                     0);
    }

    Desktop &store = desktop;
    QCOMPARE(store.readSetting(u"Settings"_s, u"Duration"_s), QString());
    QCOMPARE(readAll(settingsFile() + aside), garbage);
    QVERIFY(!QFile::exists(settingsFile()));
    // What lay aside before is as it was.
    for (const QString &taken : std::as_const(older)) {
        const QString name = settingsFile() + taken.section(u' ', 0, 0);
        const QString what = taken.section(u' ', 1);
        if (what == u"file")
            QCOMPARE(readAll(name), "older garbage");
        else if (what == u"full folder")
            QVERIFY(QFile::exists(name + u"/inside"_s));
        else if (what == u"hard link")
            QCOMPARE(readAll(name), garbage);
        else
            QVERIFY(QFileInfo(name).isDir());
    }

    // From then on the fresh file is the store; the broken one stays as it is.
    QVERIFY(store.writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-13"_s));
    QVERIFY(store.writeSetting(u"Other"_s, u"Key"_s, u"kept"_s));
    QCOMPARE(store.readSetting(u"Settings"_s, u"Duration"_s), u"2026-12-13"_s);
    QCOMPARE(store.readSetting(u"Other"_s, u"Key"_s), u"kept"_s);
    QCOMPARE(readAll(settingsFile() + aside), garbage);
}

void tst_SettingsFaults::otherGroupsAndKeysAreKept()
{
    const QByteArray content("; the user's own notes\n[Display]\ntheme=dark\n\n"
                             "[Settings]\nDuration=2020-01-01\nWindow=left\n");
    QVERIFY(QDir().mkpath(settingsFolder()));
    QVERIFY(writeFile(settingsFile(), content));

    QVERIFY(desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-13"_s));

    checkFolderHoldsOnlyTheSettingsFile();
    QSettings settings(settingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(u"Display/theme"_s).toString(), u"dark"_s);
    QCOMPARE(settings.value(u"Settings/Window"_s).toString(), u"left"_s);
    QCOMPARE(settings.value(u"Settings/Duration"_s).toString(), u"2026-12-13"_s);
}

void tst_SettingsFaults::aFileThatCannotBeMovedAsideIsLeftAlone()
{
    QVERIFY(QDir().mkpath(settingsFolder()));
    const QByteArray garbage = QByteArray(100 * 1024, '\xff');
    QVERIFY(writeFile(settingsFile(), garbage));
    QVERIFY(QFile::setPermissions(settingsFolder(), QFile::ReadOwner | QFile::ExeOwner));
    if (!folderRefusesWrites(settingsFolder()))
        QSKIP("this process may write into read-only folders (run it without root privileges, "
              "or under 'unshare -U' as the test suite does)");

    QCOMPARE(desktop.readSetting(u"Settings"_s, u"Duration"_s), QString());
    QVERIFY(!desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-13"_s));
    modHelp::remindOfUpdates(desktop, nullptr);
    QCOMPARE(questions, QStringList());
    QCOMPARE(readAll(settingsFile()), garbage);
    checkFolderHoldsOnlyTheSettingsFile();
}

void tst_SettingsFaults::aStoreThatCannotBeWrittenKeepsItsFileAndReportsFailure()
{
    const QByteArray content("[Settings]\nDuration=nonsense\n");
    QVERIFY(QDir().mkpath(settingsFolder()));
    QVERIFY(writeFile(settingsFile(), content));
    QVERIFY(QFile::setPermissions(settingsFolder(), QFile::ReadOwner | QFile::ExeOwner));
    if (!folderRefusesWrites(settingsFolder()))
        QSKIP("this process may write into read-only folders (run it without root privileges, "
              "or under 'unshare -U' as the test suite does)");

    QVERIFY(!desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-13"_s));
    modHelp::remindOfUpdates(desktop, nullptr); // carries on quietly
    QCOMPARE(questions, QStringList());
    QCOMPARE(readAll(settingsFile()), content);
    checkFolderHoldsOnlyTheSettingsFile();
}

void tst_SettingsFaults::aSettingsFolderThatIsAFileIsNoObstacle()
{
    QVERIFY(QDir().mkpath(root->path() + u"/config"_s));
    QVERIFY(writeFile(settingsFolder(), "not a folder"));

    QVERIFY(!desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-13"_s));
    QCOMPARE(desktop.readSetting(u"Settings"_s, u"Duration"_s), QString());
    modHelp::remindOfUpdates(desktop, nullptr);
    QCOMPARE(questions, QStringList());
    QCOMPARE(readAll(settingsFolder()), QByteArray("not a folder"));
}

void tst_SettingsFaults::whateverStandsAtTheLocksPlaceAWriteNeverWaitsLong_data()
{
    QTest::addColumn<QString>("found"); // what stands at Orvanta.conf.lock
    QTest::addColumn<bool>("written");  // today's date reaches the file
    QTest::addColumn<bool>("setAside"); // what stood there now lies at Orvanta.conf.lock.broken

    QTest::newRow("a folder") << u"folder"_s << true << true;
    QTest::newRow("a dangling symbolic link") << u"dangling link"_s << true << true;
    QTest::newRow("a symbolic link to the settings file") << u"link"_s << true << true;
    QTest::newRow("a file of garbage") << u"garbage"_s << true << true;
    QTest::newRow("a file of another user") << u"stranger"_s << true << true;
    QTest::newRow("a lock left by a process that is gone") << u"gone"_s << true << false;
    QTest::newRow("a lock file some process holds") << u"held"_s << false << false;
    QTest::newRow("a sparse gigabyte that starts like a lock") << u"huge"_s << true << true;
}

void tst_SettingsFaults::whateverStandsAtTheLocksPlaceAWriteNeverWaitsLong()
{
    QFETCH(QString, found);
    QFETCH(bool, written);
    QFETCH(bool, setAside);

    const QByteArray content("[Display]\ntheme=dark\n");
    QVERIFY(QDir().mkpath(settingsFolder()));
    QVERIFY(writeFile(settingsFile(), content));
    const QString lock = settingsFile() + u".lock"_s;
    const QByteArray lockName = QFile::encodeName(lock);
    int holder = -1;
    const auto release = qScopeGuard([&holder] {
        if (holder >= 0)
            ::close(holder);
    });

    if (found == u"folder") {
        QVERIFY(QDir().mkpath(lock + u"/inside"_s));
    } else if (found == u"dangling link") {
        QVERIFY(QFile::link(settingsFolder() + u"/nowhere"_s, lock));
    } else if (found == u"link") {
        QVERIFY(QFile::link(settingsFile(), lock));
    } else if (found == u"garbage") {
        QVERIFY(writeFile(lock, "garbage\n\x01\x02\n"));
    } else if (found == u"stranger") {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        QVERIFY(writeFile(lock, "1\norvanta\nsomewhere\n"));
        QCOMPARE(::chown(lockName.constData(), 54321, 54321), 0);
    } else if (found == u"gone") {
        // A process id that no process has: far above any pid_max.
        QVERIFY(
            writeFile(lock, "2147483646\norvanta\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    } else if (found == u"huge") {
        // Read whole, it cost seconds and a gigabyte of memory before the window.
        QVERIFY(writeFile(lock, "1\norvanta\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
        QVERIFY(QFile(lock).resize(qint64(1) << 30));
    } else if (found == u"held") {
        holder = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
    }

    QElapsedTimer clock;
    clock.start();
    const bool stored = desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-13"_s);
    // A short wait at most, never the store's own wait without end; no reading at length.
    QVERIFY2(clock.elapsed() < (found == u"huge" ? 2000 : 10000),
             QByteArray::number(clock.elapsed()).constData());

    QCOMPARE(stored, written);
    QSettings settings(settingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(u"Display/theme"_s).toString(), u"dark"_s);
    if (written)
        QCOMPARE(settings.value(u"Settings/Duration"_s).toString(), u"2026-12-13"_s);
    else
        QCOMPARE(readAll(settingsFile()), content);
    struct stat aside;
    QCOMPARE(::lstat(QFile::encodeName(lock + u".broken"_s).constData(), &aside) == 0, setAside);
    if (found == u"folder")
        QVERIFY(QFileInfo::exists(lock + u".broken/inside"_s));
    // The settings file itself was never followed through a link, nor replaced by one.
    QVERIFY(QFileInfo(settingsFile()).isFile() && !QFileInfo(settingsFile()).isSymLink());
}

void tst_SettingsFaults::aFileAnotherEditorSavedIsReadAsItIs_data()
{
    QTest::addColumn<QByteArray>("start"); // what comes before the first line
    QTest::addColumn<QByteArray>("lineEnd");

    QTest::newRow("line feeds") << QByteArray() << QByteArray("\n");
    QTest::newRow("carriage returns and line feeds") << QByteArray() << QByteArray("\r\n");
    QTest::newRow("old-style carriage returns") << QByteArray() << QByteArray("\r");
    QTest::newRow("a byte-order mark") << QByteArray("\xef\xbb\xbf") << QByteArray("\n");
    QTest::newRow("a byte-order mark and carriage returns")
        << QByteArray("\xef\xbb\xbf") << QByteArray("\r");
}

// Saved by an editor of another system: the INI format allows a UTF-8 byte-order mark and any
// of the three line ends. The file is read, not set aside; a byte-order mark, which QSettings
// would take for part of the first line, is taken off, and nothing else is changed.
void tst_SettingsFaults::aFileAnotherEditorSavedIsReadAsItIs()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, lineEnd);
    const QByteArray content = start
        + QByteArrayList{"[Display]", "theme=dark", "[Settings]", "Duration=2026-12-10", ""}.join(
            lineEnd);
    QVERIFY(QDir().mkpath(settingsFolder()));
    QVERIFY(writeFile(settingsFile(), content));

    QCOMPARE(desktop.readSetting(u"Settings"_s, u"Duration"_s), u"2026-12-10"_s);
    QCOMPARE(readAll(settingsFile()), content.sliced(start.size()));
    QVERIFY(desktop.writeSetting(u"Settings"_s, u"Window"_s, u"left"_s));
    checkFolderHoldsOnlyTheSettingsFile();
    QSettings settings(settingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(u"Display/theme"_s).toString(), u"dark"_s);
    QCOMPARE(settings.value(u"Settings/Duration"_s).toString(), u"2026-12-10"_s);
}

QTEST_MAIN(tst_SettingsFaults)
#include "tst_settingsfaults.moc"
