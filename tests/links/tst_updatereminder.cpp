/*
 * Tests the update reminder by running it against a fake desktop whose messages, browser and
 * today's date are faked while its settings go through a real on-disk store. Each test gets a
 * fresh temporary config root and a new desktop in init, stores a date, calls remindOfUpdates and
 * then checks which questions were shown, which pages were opened and what the store now holds.
 * startOn stands for a later start of the program by moving the fake's today forward. cleanup
 * gives the settings folder back its write permission before the root is deleted.
 * parseReminderDate is also tested on its own, against valid and invalid text.
 */
#include "links/updatereminder.h"
#include "settings/reminderdate.h"
#include "support/fakedesktop.h"
#include "web/webpages.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The two lines are joined by a single carriage return, and questionHasItsWordingIconAndButtons
// counts exactly one of them.
const QString Question = u"There maybe an update to this software available\r"
                         "Do you want to check for an update?"_s;
// A fixed today, set on the fake in init, so every stored value and expected value can be worked
// out from day offsets.
const QDate Today(2026, 12, 13);

// Messages, today and the browser are the fake's; the settings go to the real
// store on disk, so what the reminder writes is what a later start reads.
class DiskSettingsDesktop : public FakeDesktop
{
public:
    QString readSetting(const QString &group, const QString &key) override
    {
        // Passed to a real store so the value reaches the file that a later start would read.
        return store.readSetting(group, key);
    }
    bool writeSetting(const QString &group, const QString &key, const QString &value) override
    {
        return store.writeSetting(group, key, value);
    }
    void openUrl(const QUrl &address, Opened done) override
    {
        // Records the stored date at the moment the page opens, which lets the Yes test prove that
        // the date was written before the page opened.
        storedWhenPageOpened.append(store.readSetting(u"Settings"_s, u"Duration"_s));
        FakeDesktop::openUrl(address, std::move(done));
    }

    // Used only for its settings methods; the fake base class answers everything else.
    SystemDesktop store;
    QStringList storedWhenPageOpened;
};

} // namespace

class tst_UpdateReminder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void asksOnlyWhenMoreThanFourteenDaysLieBetween_data();
    void asksOnlyWhenMoreThanFourteenDaysLieBetween();
    void questionHasItsWordingIconAndButtons();
    void firstStartRemembersTodayWithoutAsking();
    void storeHoldsTheDateInIsoForm();
    void yesRemembersTodayBeforeTheDownloadPageOpens();
    void noOpensNothingAndKeepsQuietForFourteenDays();
    void severalStartsOnOneDayAskOnce();
    void unreadableValueStartsTheCountAgain_data();
    void unreadableValueStartsTheCountAgain();
    void readOnlySettingsFolderIsNeverFatal();
    void storeInTheWayOfAFolderIsNeverFatal();
    void missingSettingsFolderIsCreatedOrForgiven();

    void parsesOnlyRealIsoDates_data();
    void parsesOnlyRealIsoDates();

private:
    // Read through QSettings, whose cache can still hold a value that failed to save; fileOnDisk
    // shows what actually reached the disk.
    QString storedValue() const { return desktop->store.readSetting(u"Settings"_s, u"Duration"_s); }
    void store(const QString &value)
    {
        desktop->store.writeSetting(u"Settings"_s, u"Duration"_s, value);
    }
    QString settingsFile() const { return root->path() + u"/Orvanta/Orvanta.conf"_s; }
    // The file as the next start of the program will find it (this process's
    // QSettings objects share a cache that may hold what could not be saved).
    QString fileOnDisk() const
    {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The same program started again on `day`.
    void startOn(QDate day)
    {
        desktop->todayDate = day;
        modHelp::remindOfUpdates(*desktop, nullptr);
    }

    QTemporaryDir home;
    // Held by pointer so that init can make a new temporary root for each test and cleanup can
    // delete it.
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<DiskSettingsDesktop> desktop;
};

void tst_UpdateReminder::initTestCase()
{
    // Keeps the user's own settings out of reach even if a path below goes wrong.
    qputenv("HOME", QFile::encodeName(home.path()));
}

void tst_UpdateReminder::init()
{
    // A fresh store per test: the store's one file lies below XDG_CONFIG_HOME.
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    // Points the store at this test's own root; missingSettingsFolderIsCreatedOrForgiven points it
    // somewhere else.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root->path()));
    desktop = std::make_unique<DiskSettingsDesktop>();
    desktop->todayDate = Today;
}

void tst_UpdateReminder::cleanup()
{
    // The desktop and its store are dropped first, before the folder they write into is deleted.
    desktop.reset();
    // readOnlySettingsFolderIsNeverFatal leaves the folder without write permission, and without
    // it back the temporary root could not remove it. Where no folder exists, this call just
    // fails.
    QFile::setPermissions(root->path() + u"/Orvanta"_s,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    root.reset();
}

void tst_UpdateReminder::asksOnlyWhenMoreThanFourteenDaysLieBetween_data()
{
    QTest::addColumn<int>("storedDaysFromToday");
    QTest::addColumn<bool>("asks");

    // The boundary case: a gap of 14 days stays quiet and a gap of 15 days asks. The distance
    // counts in both directions, so a stored date 15 days in the future also asks.
    QTest::newRow("14 days back") << -14 << false;
    QTest::newRow("15 days back") << -15 << true;
    QTest::newRow("a year back") << -365 << true;
    QTest::newRow("today") << 0 << false;
    QTest::newRow("14 days ahead") << 14 << false;
    QTest::newRow("15 days ahead, clock set back") << 15 << true;
}

void tst_UpdateReminder::asksOnlyWhenMoreThanFourteenDaysLieBetween()
{
    QFETCH(int, storedDaysFromToday);
    QFETCH(bool, asks);

    // For example, -15 stores today's date minus fifteen days in ISO form.
    const QString stored = Today.addDays(storedDaysFromToday).toString(Qt::ISODate);
    store(stored);

    modHelp::remindOfUpdates(*desktop, nullptr);

    QCOMPARE(desktop->messages.size(), asks ? 1 : 0);
    // Without the question nothing is written, so the days count from the last showing.
    QCOMPARE(storedValue(), asks ? u"2026-12-13"_s : stored);
    QVERIFY(desktop->openedUrls.isEmpty());
}

void tst_UpdateReminder::questionHasItsWordingIconAndButtons()
{
    store(u"2026-11-28"_s);

    modHelp::remindOfUpdates(*desktop, nullptr);

    QCOMPARE(desktop->messages.size(), 1);
    const FakeDesktop::Message &message = desktop->messages.first();
    QCOMPARE(message.text, Question);
    QCOMPARE(message.text.count(QChar(13)), 1);
    QCOMPARE(message.icon, Desktop::Icon::Information);
    QCOMPARE(message.buttons, Desktop::Buttons::YesNo);
    // No parent, because remindOfUpdates was given nullptr.
    QVERIFY(!message.parent);
}

void tst_UpdateReminder::firstStartRemembersTodayWithoutAsking()
{
    QVERIFY(!QFile::exists(settingsFile()));

    modHelp::remindOfUpdates(*desktop, nullptr);

    QVERIFY(desktop->messages.isEmpty());
    QVERIFY(desktop->openedUrls.isEmpty());
    QCOMPARE(storedValue(), u"2026-12-13"_s);
}

void tst_UpdateReminder::storeHoldsTheDateInIsoForm()
{
    modHelp::remindOfUpdates(*desktop, nullptr);

    // The whole file: one group, one key and nothing else written beside them.
    QCOMPARE(fileOnDisk(), u"[Settings]\nDuration=2026-12-13\n"_s);
}

void tst_UpdateReminder::yesRemembersTodayBeforeTheDownloadPageOpens()
{
    store(u"2026-10-01"_s);
    desktop->setNextAnswer(Desktop::Answer::Yes);

    modHelp::remindOfUpdates(*desktop, nullptr);

    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->openedUrls, QList<QUrl>{QUrl(QString(modHelp::DownloadPage))});
    // A single entry means the page opened once, and that entry equals today, so the date was
    // saved before openUrl was called.
    QCOMPARE(desktop->storedWhenPageOpened, QStringList{u"2026-12-13"_s});
}

void tst_UpdateReminder::noOpensNothingAndKeepsQuietForFourteenDays()
{
    store(u"2026-10-01"_s);
    desktop->setNextAnswer(Desktop::Answer::No);

    modHelp::remindOfUpdates(*desktop, nullptr);

    QCOMPARE(desktop->messages.size(), 1);
    QVERIFY(desktop->openedUrls.isEmpty());
    QCOMPARE(storedValue(), u"2026-12-13"_s);

    // Starts on days 1 through 14 after the No stay silent. On day 15 the question comes back and
    // that day becomes the stored date.
    for (int day = 1; day <= 14; ++day)
        startOn(Today.addDays(day));
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(storedValue(), u"2026-12-13"_s);

    startOn(Today.addDays(15));
    QCOMPARE(desktop->messages.size(), 2);
    QCOMPARE(storedValue(), u"2026-12-28"_s);
}

void tst_UpdateReminder::severalStartsOnOneDayAskOnce()
{
    store(u"2026-01-01"_s);

    // The first call stores today, so the three calls after it each find a gap of zero days.
    for (int start = 0; start < 4; ++start)
        modHelp::remindOfUpdates(*desktop, nullptr);

    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(storedValue(), u"2026-12-13"_s);
}

void tst_UpdateReminder::unreadableValueStartsTheCountAgain_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("words") << u"garbage"_s;
    QTest::newRow("month 13, day 45") << u"2026-13-45"_s;
    QTest::newRow("day first, slashes") << u"13/12/2026"_s;
    QTest::newRow("february 30") << u"2026-02-30"_s;
    // Rejected even though the text begins with a valid date.
    QTest::newRow("time of day appended") << u"2026-10-01T08:00"_s;
}

void tst_UpdateReminder::unreadableValueStartsTheCountAgain()
{
    QFETCH(QString, stored);
    store(stored);

    modHelp::remindOfUpdates(*desktop, nullptr);

    QVERIFY(desktop->messages.isEmpty());
    QVERIFY(desktop->openedUrls.isEmpty());
    QCOMPARE(storedValue(), u"2026-12-13"_s);

    // Healed: the question comes back on the fifteenth day like after any first start.
    startOn(Today.addDays(14));
    QVERIFY(desktop->messages.isEmpty());
    startOn(Today.addDays(15));
    QCOMPARE(desktop->messages.size(), 1);
}

void tst_UpdateReminder::readOnlySettingsFolderIsNeverFatal()
{
    store(u"2026-10-01"_s);
    const QString folder = root->path() + u"/Orvanta"_s;
    QVERIFY(QFile::setPermissions(folder,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    {
        QFile probe(folder + u"/probe"_s);
        // A user who can write here anyway, such as root, would make the test meaningless, so it
        // is skipped.
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("This user writes into read-only folders (root); the store-in-the-way case "
                  "covers it");
    }
    desktop->setNextAnswer(Desktop::Answer::Yes);

    modHelp::remindOfUpdates(*desktop, nullptr);

    // The date demands the question; the failed write is not the user's business.
    QCOMPARE(desktop->messages.size(), 1);
    // The Yes still opens the page even though saving the date fails.
    QCOMPARE(desktop->openedUrls.size(), 1);

    // Nothing was saved: the next start finds the old date and decides again.
    QCOMPARE(fileOnDisk(), u"[Settings]\nDuration=2026-10-01\n"_s);
}

void tst_UpdateReminder::storeInTheWayOfAFolderIsNeverFatal()
{
    // A plain file where the settings folder should be: nothing can be
    // written, whoever runs the program.
    QFile blocker(root->path() + u"/Orvanta"_s);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    modHelp::remindOfUpdates(*desktop, nullptr);
    modHelp::remindOfUpdates(*desktop, nullptr);

    // An absent date cannot be kept, and that costs no more than a silent start.
    QVERIFY(desktop->messages.isEmpty());
    QVERIFY(desktop->openedUrls.isEmpty());
    // Empty, because neither the folder nor the file could be created.
    QCOMPARE(storedValue(), QString());
}

void tst_UpdateReminder::missingSettingsFolderIsCreatedOrForgiven()
{
    const QString missing = root->path() + u"/not/yet/made"_s;
    // None of these folders exists yet, and the reminder's write is expected to create them all.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(missing));

    modHelp::remindOfUpdates(*desktop, nullptr);

    QVERIFY(desktop->messages.isEmpty());
    QCOMPARE(storedValue(), u"2026-12-13"_s);
    QVERIFY(QFile::exists(missing + u"/Orvanta/Orvanta.conf"_s));
}

void tst_UpdateReminder::parsesOnlyRealIsoDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("ordinary") << u"2026-12-13"_s << QDate(2026, 12, 13);
    QTest::newRow("leap day") << u"2024-02-29"_s << QDate(2024, 2, 29);
    QTest::newRow("leap day, common year") << u"2026-02-29"_s << QDate();
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("year zero") << u"0000-01-01"_s << QDate();
    QTest::newRow("month zero") << u"2026-00-10"_s << QDate();
    // Each part must have its full width, so a one-digit month or a three-digit day is rejected.
    QTest::newRow("single-digit month") << u"2026-1-013"_s << QDate();
    QTest::newRow("leading space") << u" 2026-12-13"_s << QDate();
    QTest::newRow("trailing newline") << u"2026-12-13\n"_s << QDate();
    QTest::newRow("dots") << u"2026.12.13"_s << QDate();
    QTest::newRow("sign in the day") << u"2026-12-+3"_s << QDate();
    // Digits that are not ASCII are rejected even though they stand for numbers.
    QTest::newRow("arabic-indic digits") << u"\u0662\u0660\u0662\u0666-12-13"_s << QDate();
}

void tst_UpdateReminder::parsesOnlyRealIsoDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);

    // An empty optional must line up with an invalid QDate in the data row, and a present one must
    // equal the expected date.
    const std::optional<QDate> parsed = modHelp::parseReminderDate(text);
    QCOMPARE(parsed.has_value(), date.isValid());
    if (parsed)
        QCOMPARE(*parsed, date);
}

// No GUI application is needed, since the fake desktop records the questions instead of showing
// them.
QTEST_GUILESS_MAIN(tst_UpdateReminder)
#include "tst_updatereminder.moc"
