// The single-instance lock against what a machine may hold at its place: the
// lock lives only where this user alone can create files, and only a live
// copy of the program, same user, keeps a start out.
#include "common/instancelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// An id no account on a test machine uses, for a folder of "another user".
constexpr uid_t Stranger = 54321;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

uid_t ownerOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

bool backdate(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

QByteArray lockNaming(qint64 pid)
{
    // The layout QLockFile writes: process id, program, host. The program is
    // this test's own executable, so that this process counts as a live copy.
    return QByteArray::number(pid) + '\n'
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace

class tst_InstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lockFolderIsOnlyEverAFolderOfTheUsersOwn_data();
    void lockFolderIsOnlyEverAFolderOfTheUsersOwn();
    void aFolderInTheTempFolderThatIsNotOursIsNeverUsed_data();
    void aFolderInTheTempFolderThatIsNotOursIsNeverUsed();
    void onlyALiveCopyRefuses_data();
    void onlyALiveCopyRefuses();
    void aHeldLockIsKeptAndReleased();

private:
    QString runtimePath() const { return root->path() + u"/runtime"_s; }
    QString tempPath() const { return root->path() + u"/tmp"_s; }
    QString ownTempFolder() const { return tempPath() + u"/orvanta-"_s + QString::number(::geteuid()); }

    std::unique_ptr<QTemporaryDir> root;
    QProcess sleeper;
};

void tst_InstanceLock::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    QVERIFY(QDir().mkpath(tempPath()));
    qputenv("TMPDIR", QFile::encodeName(tempPath()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath()));
}

void tst_InstanceLock::cleanup()
{
    if (sleeper.state() != QProcess::NotRunning) {
        sleeper.kill();
        sleeper.waitForFinished();
    }
    root.reset();
}

void tst_InstanceLock::lockFolderIsOnlyEverAFolderOfTheUsersOwn_data()
{
    QTest::addColumn<QString>("runtime");   // what XDG_RUNTIME_DIR names: folder, file, missing, unset
    QTest::addColumn<int>("mode");          // of the runtime folder
    QTest::addColumn<bool>("stranger");     // the runtime folder belongs to another user
    QTest::addColumn<bool>("runtimeUsed");

    QTest::newRow("own runtime folder, 0700") << u"folder"_s << 0700 << false << true;
    QTest::newRow("own runtime folder others may read, 0755") << u"folder"_s << 0755 << false << true;
    QTest::newRow("runtime folder anyone may write in, 0777") << u"folder"_s << 0777 << false << false;
    QTest::newRow("runtime folder like /tmp, 1777") << u"folder"_s << 01777 << false << false;
    QTest::newRow("runtime folder the group may write in, 0770") << u"folder"_s << 0770 << false << false;
    QTest::newRow("runtime folder of another user") << u"folder"_s << 0700 << true << false;
    QTest::newRow("runtime folder missing") << u"missing"_s << 0 << false << false;
    QTest::newRow("runtime folder is a file") << u"file"_s << 0 << false << false;
    QTest::newRow("no runtime folder set") << u"unset"_s << 0 << false << false;
}

void tst_InstanceLock::lockFolderIsOnlyEverAFolderOfTheUsersOwn()
{
    QFETCH(QString, runtime);
    QFETCH(int, mode);
    QFETCH(bool, stranger);
    QFETCH(bool, runtimeUsed);

    if (runtime == u"folder") {
        QVERIFY(QDir().mkdir(runtimePath()));
        QCOMPARE(::chmod(QFile::encodeName(runtimePath()).constData(), mode_t(mode)), 0);
    } else if (runtime == u"file") {
        QVERIFY(writeFile(runtimePath(), "not a folder"));
    } else if (runtime == u"unset") {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    if (stranger) {
        if (::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QCOMPARE(::chown(QFile::encodeName(runtimePath()).constData(), Stranger, Stranger), 0);
    }

    QString why;
    const QString folder = InstanceLock::privateFolder(&why);
    if (runtimeUsed) {
        QCOMPARE(folder, runtimePath());
        return;
    }
    // Never the runtime folder, never the shared temporary folder itself.
    QCOMPARE(folder, ownTempFolder());
    QCOMPARE(modeOf(folder) & 07777, mode_t(0700));
    QVERIFY(S_ISDIR(modeOf(folder)));
    QCOMPARE(ownerOf(folder), ::geteuid());
}

void tst_InstanceLock::aFolderInTheTempFolderThatIsNotOursIsNeverUsed_data()
{
    QTest::addColumn<QString>("planted"); // what is found at the own folder's place
    QTest::addColumn<bool>("usable");

    QTest::newRow("a file") << u"file"_s << false;
    QTest::newRow("a symbolic link to a folder of ours") << u"link"_s << false;
    QTest::newRow("a folder of another user") << u"stranger"_s << false;
    QTest::newRow("a folder of ours that others may write in") << u"open"_s << true;
}

void tst_InstanceLock::aFolderInTheTempFolderThatIsNotOursIsNeverUsed()
{
    QFETCH(QString, planted);
    QFETCH(bool, usable);
    qunsetenv("XDG_RUNTIME_DIR");
    const QString place = ownTempFolder();
    const QByteArray name = QFile::encodeName(place);

    if (planted == u"file") {
        QVERIFY(writeFile(place, "planted"));
    } else if (planted == u"link") {
        QVERIFY(QDir().mkdir(root->path() + u"/elsewhere"_s));
        QVERIFY(QFile::link(root->path() + u"/elsewhere"_s, place));
    } else if (planted == u"stranger") {
        if (::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(QDir().mkdir(place));
        QCOMPARE(::chmod(name.constData(), 0777), 0);
        QCOMPARE(::chown(name.constData(), Stranger, Stranger), 0);
    } else {
        QVERIFY(QDir().mkdir(place));
        QCOMPARE(::chmod(name.constData(), 0777), 0);
    }

    QString why;
    const QString folder = InstanceLock::privateFolder(&why);
    if (usable) {
        QCOMPARE(folder, place);
        QCOMPARE(modeOf(place) & 07777, mode_t(0700));
        return;
    }
    QCOMPARE(folder, QString());
    QVERIFY2(why.contains(place), qPrintable(why));
    // Whatever was planted is left as it was, and nothing follows the link.
    QVERIFY(!QFile::exists(root->path() + u"/elsewhere/"_s + QLatin1StringView(InstanceLock::LockName)));
}

void tst_InstanceLock::onlyALiveCopyRefuses_data()
{
    QTest::addColumn<QString>("found"); // what is at the lock's place before
    QTest::addColumn<int>("claim");
    QTest::addColumn<QString>("noteSays"); // empty: nothing to say
    QTest::addColumn<bool>("brokenKept"); // the thing found now lies at "<lock>.broken"

    const int held = int(InstanceLock::Claim::Held);
    const int refused = int(InstanceLock::Claim::Refused);
    const int unguarded = int(InstanceLock::Claim::Unguarded);

    QTest::newRow("nothing") << u"nothing"_s << held << QString() << false;
    QTest::newRow("an empty folder") << u"folder"_s << held << u"was a folder"_s << true;
    QTest::newRow("a folder with files") << u"full folder"_s << held << u"was a folder"_s << true;
    QTest::newRow("a dangling symbolic link") << u"dangling link"_s << held << u"was a symbolic link"_s << true;
    QTest::newRow("a symbolic link to a file") << u"link"_s << held << u"was a symbolic link"_s << true;
    QTest::newRow("a named pipe") << u"pipe"_s << held << u"was a named pipe"_s << true;
    QTest::newRow("a folder, and an older file aside") << u"folder over file"_s << held
                                                       << u"was a folder"_s << true;
    QTest::newRow("a folder, and an older full folder aside") << u"folder over full folder"_s
                                                              << unguarded << u"cannot be moved aside"_s
                                                              << false;
    QTest::newRow("an empty lock file left over") << u"empty"_s << held << QString() << false;
    QTest::newRow("an empty lock file just made") << u"young empty"_s << held << QString() << false;
    QTest::newRow("a garbled lock file") << u"garbled"_s << held << QString() << false;
    QTest::newRow("a lock of a process that is gone") << u"gone"_s << held << QString() << false;
    QTest::newRow("a lock naming a live process of another program") << u"other program"_s << held
                                                                     << QString() << false;
    QTest::newRow("a lock naming a live copy") << u"live copy"_s << refused << QString() << false;
    QTest::newRow("a lock a copy holds") << u"held"_s << refused << QString() << false;
}

void tst_InstanceLock::onlyALiveCopyRefuses()
{
    QFETCH(QString, found);
    QFETCH(int, claim);
    QFETCH(QString, noteSays);
    QFETCH(bool, brokenKept);

    QVERIFY(QDir().mkdir(runtimePath()));
    QCOMPARE(::chmod(QFile::encodeName(runtimePath()).constData(), 0700), 0);
    const QString lock = runtimePath() + u'/' + QLatin1StringView(InstanceLock::LockName);
    const QString aside = lock + u".broken"_s;
    std::unique_ptr<QLockFile> holder;

    if (found == u"folder" || found.startsWith(u"folder over")) {
        QVERIFY(QDir().mkdir(lock));
        if (found == u"folder over file")
            QVERIFY(writeFile(aside, "older"));
        if (found == u"folder over full folder") {
            QVERIFY(QDir().mkdir(aside));
            QVERIFY(writeFile(aside + u"/inside"_s, "older"));
        }
    } else if (found == u"full folder") {
        QVERIFY(QDir().mkpath(lock + u"/sub"_s));
        QVERIFY(writeFile(lock + u"/sub/file"_s, "x"));
    } else if (found == u"dangling link") {
        QVERIFY(QFile::link(runtimePath() + u"/nowhere"_s, lock));
    } else if (found == u"link") {
        QVERIFY(writeFile(runtimePath() + u"/target"_s, lockNaming(::getpid())));
        QVERIFY(QFile::link(runtimePath() + u"/target"_s, lock));
    } else if (found == u"pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    } else if (found == u"empty" || found == u"young empty") {
        QVERIFY(writeFile(lock, QByteArray()));
        if (found == u"empty")
            QVERIFY(backdate(lock));
    } else if (found == u"garbled") {
        QVERIFY(writeFile(lock, "garbage\n\x01\x02\n"));
        QVERIFY(backdate(lock));
    } else if (found == u"gone") {
        QProcess done;
        done.start(u"true"_s, {});
        QVERIFY(done.waitForStarted());
        const qint64 pid = done.processId();
        QVERIFY(done.waitForFinished());
        QVERIFY(writeFile(lock, lockNaming(pid)));
    } else if (found == u"other program") {
        sleeper.start(u"sleep"_s, {u"60"_s});
        QVERIFY(sleeper.waitForStarted());
        QVERIFY(writeFile(lock, lockNaming(sleeper.processId())));
    } else if (found == u"live copy") {
        // This test program is the "program" here: its own process is a live copy.
        QVERIFY(writeFile(lock, lockNaming(::getpid())));
        QVERIFY(backdate(lock));
    } else if (found == u"held") {
        holder = std::make_unique<QLockFile>(lock);
        QVERIFY(holder->tryLock(0));
    }

    InstanceLock instance(runtimePath());
    const InstanceLock::Claim claimed = instance.claim();

    QCOMPARE(int(claimed), claim);
    if (noteSays.isEmpty())
        QVERIFY2(instance.note().isEmpty(), qPrintable(instance.note()));
    else
        QVERIFY2(instance.note().contains(noteSays) && !instance.note().contains(u'\n'),
                 qPrintable(instance.note()));
    QCOMPARE(instance.isHeld(), claim == int(InstanceLock::Claim::Held));
    if (claim == int(InstanceLock::Claim::Held)) {
        // A real lock file of ours, naming this process.
        QVERIFY(S_ISREG(modeOf(lock)));
        qint64 pid = 0;
        QString host;
        QString application;
        QVERIFY(QLockFile(lock).getLockInfo(&pid, &host, &application));
        QCOMPARE(pid, qint64(::getpid()));
    }
    if (brokenKept) {
        // Set aside, not deleted: what was there is now at "<lock>.broken".
        QVERIFY(modeOf(aside) != 0);
        QCOMPARE(S_ISDIR(modeOf(aside)), found.contains(u"folder"));
        if (found == u"full folder")
            QVERIFY(QFile::exists(aside + u"/sub/file"_s));
    }
    if (holder)
        QVERIFY(holder->isLocked());
}

void tst_InstanceLock::aHeldLockIsKeptAndReleased()
{
    QVERIFY(QDir().mkdir(runtimePath()));
    QCOMPARE(::chmod(QFile::encodeName(runtimePath()).constData(), 0700), 0);
    {
        InstanceLock first(runtimePath());
        QCOMPARE(first.claim(), InstanceLock::Claim::Held);
        // Claiming again keeps what it holds...
        QCOMPARE(first.claim(), InstanceLock::Claim::Held);
        // ...while another claim is refused...
        InstanceLock second(runtimePath());
        QCOMPARE(second.claim(), InstanceLock::Claim::Refused);
        QVERIFY(!second.isHeld());
    }
    // ...and once it is released, taken at once.
    InstanceLock third(runtimePath());
    QCOMPARE(third.claim(), InstanceLock::Claim::Held);
}

QTEST_GUILESS_MAIN(tst_InstanceLock)
#include "tst_instancelock.moc"
