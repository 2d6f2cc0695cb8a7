// The real settings store under faults: a missing folder, a folder that
// cannot be written, a file of garbage, a date nobody can read. The update
// reminder must carry on quietly, and the store is never left half-written:
// afterwards the folder holds the settings file alone, with either its old
// bytes or a whole new file carrying today's date.
#include "desktop.h"
#include "modhelp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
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
    void aStoreThatCannotBeWrittenKeepsItsFileAndReportsFailure();
    void aSettingsFolderThatIsAFileIsNoObstacle();

private:
    QString settingsFolder() const { return root->path() + u"/config/Orvanta"_s; }
    QString settingsFile() const { return settingsFolder() + u"/Orvanta.conf"_s; }
    void checkFolderHoldsOnlyTheSettingsFile();

    std::unique_ptr<QTemporaryDir> root;
    QStringList questions; // texts of message boxes that came up
    QTimer answerer;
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
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root->path() + u"/config"_s);
    questions.clear();
    answerer.start();
    Desktop::setCurrent(nullptr);
}

void tst_SettingsFaults::cleanup()
{
    answerer.stop();
    QFile::setPermissions(settingsFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    root.reset();
}

void tst_SettingsFaults::checkFolderHoldsOnlyTheSettingsFile()
{
    const QStringList entries = QDir(settingsFolder()).entryList(QDir::AllEntries | QDir::Hidden
                                                                 | QDir::NoDotAndDotDot);
    QCOMPARE(entries, QStringList{u"Orvanta.conf"_s});
}

void tst_SettingsFaults::startUpCarriesOnWithABrokenStore_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QByteArray>("content"); // the file's bytes before; none when empty

    QTest::newRow("no folder yet") << false << QByteArray();
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("binary garbage") << true << QByteArray("\x00\xff\xfe[\x01=\n\x02\x7f", 10);
    QTest::newRow("unclosed group") << true << QByteArray("[Settings\nDuration=2026-12-13\n");
    QTest::newRow("date in another format") << true << QByteArray("[Settings]\nDuration=13/12/2026\n");
    QTest::newRow("impossible date") << true << QByteArray("[Settings]\nDuration=2026-02-30\n");
    QTest::newRow("date with trailing text") << true << QByteArray("[Settings]\nDuration=2026-12-13x\n");
    QTest::newRow("empty date") << true << QByteArray("[Settings]\nDuration=\n");
    QTest::newRow("stored variant") << true << QByteArray("[Settings]\nDuration=@Variant(\\0\\0\\0\\x7f)\n");
    QTest::newRow("huge value") << true << QByteArray("[Settings]\nDuration=") + QByteArray(1 << 20, '9') + '\n';
}

void tst_SettingsFaults::startUpCarriesOnWithABrokenStore()
{
    QFETCH(bool, folderExists);
    QFETCH(QByteArray, content);
    if (folderExists) {
        QVERIFY(QDir().mkpath(settingsFolder()));
        QVERIFY(writeFile(settingsFile(), content));
    }

    modHelp::UpdateReminder();

    // A value that is not our date starts the count from today: no question.
    QCOMPARE(questions, QStringList());
    checkFolderHoldsOnlyTheSettingsFile();
    const QByteArray after = readAll(settingsFile());
    if (after != content) {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        QCOMPARE(settings.status(), QSettings::NoError);
        QCOMPARE(settings.value(u"Settings/Duration"_s).toString(),
                 QDate::currentDate().toString(Qt::ISODate));
    }
    // A readable store that held no date of ours now holds today's.
    if (!content.startsWith('\0') && !content.startsWith("[Settings\n"))
        QVERIFY2(after.contains("Duration=" + QDate::currentDate().toString(Qt::ISODate).toLatin1()),
                 after.left(200).constData());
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

    QVERIFY(!Desktop::current().writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-13"_s));
    modHelp::UpdateReminder(); // carries on quietly
    QCOMPARE(questions, QStringList());
    QCOMPARE(readAll(settingsFile()), content);
    checkFolderHoldsOnlyTheSettingsFile();
}

void tst_SettingsFaults::aSettingsFolderThatIsAFileIsNoObstacle()
{
    QVERIFY(QDir().mkpath(root->path() + u"/config"_s));
    QVERIFY(writeFile(settingsFolder(), "not a folder"));

    QVERIFY(!Desktop::current().writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-13"_s));
    QCOMPARE(Desktop::current().readSetting(u"Settings"_s, u"Duration"_s), QString());
    modHelp::UpdateReminder();
    QCOMPARE(questions, QStringList());
    QCOMPARE(readAll(settingsFolder()), QByteArray("not a folder"));
}

QTEST_MAIN(tst_SettingsFaults)
#include "tst_settingsfaults.moc"
