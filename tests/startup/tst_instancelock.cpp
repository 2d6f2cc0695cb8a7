// The single-instance lock against what a machine may hold at its place: the
// lock lives only where this user alone can create files, and only a live
// copy of the program, same user, keeps a start out.
#include "lock/instancelock.h"
#include "lock/raisechannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// An id no account on a test machine uses, for a folder of "another user".
constexpr uid_t Stranger = 54321;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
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

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool backdate(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                            QFileDevice::FileModificationTime);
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
    void aClaimThatCannotHaveTheFolderTouchesNothing_data();
    void aClaimThatCannotHaveTheFolderTouchesNothing();
    void theTemporaryFolderIsNeverEmptyNorRelative_data();
    void theTemporaryFolderIsNeverEmptyNorRelative();
    void aLockFolderThatIsALinkIsNeverFollowed();
    void whatStandsAtTheSocketsPlaceMakesWayForTheListener_data();
    void whatStandsAtTheSocketsPlaceMakesWayForTheListener();
    void aLockAnotherUserHoldsIsNoCopyOfOurs_data();
    void aLockAnotherUserHoldsIsNoCopyOfOurs();
    void theLockFileIsTheUsersAlone();
    void aLockFileLargerThanALockIsSetAsideUnread();

private:
    QString runtimePath() const { return root->path() + u"/runtime"_s; }
    QString tempPath() const { return root->path() + u"/tmp"_s; }
    QString ownTempFolder() const
    {
        return tempPath() + u"/orvanta-"_s + QString::number(::geteuid());
    }

    std::unique_ptr<QTemporaryDir> root;
    QProcess sleeper;
    // As the test began: each test points them into its own folder, which
    // goes with it, and a temporary folder that is gone must not outlive it.
    const QByteArray originalTmpdir = qgetenv("TMPDIR");
    const QByteArray originalRuntime = qgetenv("XDG_RUNTIME_DIR");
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
    for (const auto &[name, value] :
         {std::pair{"TMPDIR", originalTmpdir}, std::pair{"XDG_RUNTIME_DIR", originalRuntime}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

void tst_InstanceLock::lockFolderIsOnlyEverAFolderOfTheUsersOwn_data()
{
    QTest::addColumn<QString>(
        "runtime");                     // what XDG_RUNTIME_DIR names: folder, file, missing, unset
    QTest::addColumn<int>("mode");      // of the runtime folder
    QTest::addColumn<bool>("stranger"); // the runtime folder belongs to another user
    QTest::addColumn<bool>("runtimeUsed");

    QTest::newRow("own runtime folder, 0700") << u"folder"_s << 0700 << false << true;
    // Another user who may enter it can open a lock file there and hold its lock.
    QTest::newRow("own runtime folder others may read, 0755")
        << u"folder"_s << 0755 << false << false;
    QTest::newRow("own runtime folder others may enter, 0711")
        << u"folder"_s << 0711 << false << false;
    QTest::newRow("own runtime folder the group may read, 0750")
        << u"folder"_s << 0750 << false << false;
    QTest::newRow("runtime folder anyone may write in, 0777")
        << u"folder"_s << 0777 << false << false;
    QTest::newRow("runtime folder like /tmp, 1777") << u"folder"_s << 01777 << false << false;
    QTest::newRow("runtime folder the group may write in, 0770")
        << u"folder"_s << 0770 << false << false;
    QTest::newRow("runtime folder of another user") << u"folder"_s << 0700 << true << false;
    QTest::newRow("runtime folder missing") << u"missing"_s << 0 << false << false;
    QTest::newRow("runtime folder is a file") << u"file"_s << 0 << false << false;
    QTest::newRow("runtime folder is a link to a folder of ours")
        << u"link"_s << 0700 << false << false;
    QTest::newRow("runtime folder named relative to where we started")
        << u"relative"_s << 0700 << false << false;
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
    } else if (runtime == u"link") {
        QVERIFY(QDir().mkdir(root->path() + u"/real-runtime"_s));
        QVERIFY(QFile::link(root->path() + u"/real-runtime"_s, runtimePath()));
    } else if (runtime == u"relative") {
        // A private folder of ours, but named from wherever the program was started.
        QVERIFY(QDir().mkdir(runtimePath()));
        QCOMPARE(::chmod(QFile::encodeName(runtimePath()).constData(), mode_t(mode)), 0);
        QVERIFY(QDir::setCurrent(root->path()));
        qputenv("XDG_RUNTIME_DIR", "runtime");
    }
    if (stranger) {
        if (::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QCOMPARE(::chown(QFile::encodeName(runtimePath()).constData(), Stranger, Stranger), 0);
    }

    QString why;
    const QString folder = InstanceLock::privateFolder(&why);
    QDir::setCurrent(QDir::rootPath());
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
    QVERIFY(!QFile::exists(root->path() + u"/elsewhere/"_s
                           + QLatin1StringView(InstanceLock::LockName)));
}

void tst_InstanceLock::onlyALiveCopyRefuses_data()
{
    QTest::addColumn<QString>("found"); // what is at the lock's place before
    QTest::addColumn<int>("claim");
    QTest::addColumn<QString>("noteSays"); // empty: nothing to say
    QTest::addColumn<bool>("brokenKept");  // the thing found now lies at the first free aside name

    const int held = int(InstanceLock::Claim::Held);
    const int refused = int(InstanceLock::Claim::Refused);

    QTest::newRow("nothing") << u"nothing"_s << held << QString() << false;
    QTest::newRow("an empty folder") << u"folder"_s << held << u"was a folder"_s << true;
    QTest::newRow("a folder with files") << u"full folder"_s << held << u"was a folder"_s << true;
    QTest::newRow("a dangling symbolic link")
        << u"dangling link"_s << held << u"was a symbolic link"_s << true;
    QTest::newRow("a symbolic link to a file")
        << u"link"_s << held << u"was a symbolic link"_s << true;
    QTest::newRow("a named pipe") << u"pipe"_s << held << u"was a named pipe"_s << true;
    QTest::newRow("a folder, and an older file aside")
        << u"folder over file"_s << held << u"/orvanta.lock.broken.1"_s << true;
    QTest::newRow("a folder, and an older full folder aside")
        << u"folder over full folder"_s << held << u"/orvanta.lock.broken.1"_s << true;
    QTest::newRow("a folder, and two older ones aside")
        << u"folder over two"_s << held << u"/orvanta.lock.broken.2"_s << true;
    QTest::newRow("an empty lock file left over") << u"empty"_s << held << QString() << false;
    QTest::newRow("an empty lock file just made") << u"young empty"_s << held << QString() << false;
    QTest::newRow("a garbled lock file") << u"garbled"_s << held << u"was a plain file"_s << true;
    QTest::newRow("a lock file of another user")
        << u"stranger"_s << held << u"was a file of another user"_s << true;
    QTest::newRow("a lock another user's copy holds")
        << u"stranger held"_s << held << u"was a file of another user"_s << true;
    QTest::newRow("a lock of another host") << u"other host"_s << held << QString() << false;
    QTest::newRow("a lock of a process that is gone") << u"gone"_s << held << QString() << false;
    QTest::newRow("a lock naming a live process of another program")
        << u"other program"_s << held << QString() << false;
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
    // Older ones already aside stay where they are; the new one takes the next free name.
    const QString older = lock + u".broken"_s;
    const QString aside = found == u"folder over two"_s ? lock + u".broken.2"_s
        : found.startsWith(u"folder over")              ? lock + u".broken.1"_s
                                                        : lock + u".broken"_s;
    std::unique_ptr<QLockFile> holder;

    if (found == u"folder" || found.startsWith(u"folder over")) {
        QVERIFY(QDir().mkdir(lock));
        if (found == u"folder over two") {
            QVERIFY(writeFile(older, "older"));
            QVERIFY(QDir().mkpath(lock + u".broken.1/inside"_s));
        }
        if (found == u"folder over file")
            QVERIFY(writeFile(older, "older"));
        if (found == u"folder over full folder") {
            QVERIFY(QDir().mkdir(older));
            QVERIFY(writeFile(older + u"/inside"_s, "older"));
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
    } else if (found == u"stranger" || found == u"stranger held") {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        // Left by one 'sudo orvanta' that kept the user's runtime folder.
        QVERIFY(writeFile(lock, lockNaming(::getpid())));
        QCOMPARE(::chown(QFile::encodeName(lock).constData(), Stranger, Stranger), 0);
        if (found == u"stranger held") {
            // Another user's copy that runs: it holds its lock file, but
            // only a copy of this user keeps this user's start out.
            // One process that opens the file, locks it and keeps it.
            sleeper.start(
                u"sh"_s,
                {u"-c"_s, u"exec 9<\"$1\" && flock --shared 9 && exec sleep 60"_s, u"sh"_s, lock});
            QVERIFY(sleeper.waitForStarted());
            QTRY_VERIFY(QProcess::execute(u"flock"_s, {u"--nonblock"_s, lock, u"true"_s}) != 0);
        }
    } else if (found == u"other host") {
        QByteArray naming = lockNaming(::getpid());
        naming.replace(QSysInfo::machineHostName().toUtf8(), "another-host.example");
        QVERIFY(writeFile(lock, naming));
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
        if (found.startsWith(u"stranger"))
            QCOMPARE(ownerOf(aside), Stranger);
        if (found == u"garbled")
            QCOMPARE(QFile(aside).size(), qint64(11));
        // and what lay aside before is as it was.
        if (found == u"folder over file" || found == u"folder over two")
            QCOMPARE(QFile(older).size(), qint64(5));
        if (found == u"folder over full folder")
            QVERIFY(QFile::exists(older + u"/inside"_s));
    }
    if (holder)
        QVERIFY(holder->isLocked());
}

void tst_InstanceLock::aClaimThatCannotHaveTheFolderTouchesNothing_data()
{
    QTest::addColumn<QByteArray>("found"); // what lies at the lock's place: a folder, or a file
    QTest::newRow("a folder, which a claim would move aside") << QByteArray();
    QTest::newRow("a lock of a process that is gone, which a claim would take over")
        << QByteArray("4000000\norvanta\n") + QSysInfo::machineHostName().toUtf8() + '\n';
}

// Another start holds the folder's own lock (paused, or on a slow disk) and
// may act on what it looked at once it goes on: a claim that cannot have the
// folder in time leaves the lock's place exactly as it found it.
void tst_InstanceLock::aClaimThatCannotHaveTheFolderTouchesNothing()
{
    QFETCH(QByteArray, found);
    QVERIFY(QDir().mkdir(runtimePath()));
    QCOMPARE(::chmod(QFile::encodeName(runtimePath()).constData(), 0700), 0);
    const QString lock = runtimePath() + u'/' + QLatin1StringView(InstanceLock::LockName);
    if (found.isEmpty())
        QVERIFY(QDir().mkdir(lock));
    else
        QVERIFY(writeFile(lock, found) && backdate(lock));
    sleeper.start(u"flock"_s, {runtimePath(), u"sleep"_s, u"60"_s});
    QVERIFY(sleeper.waitForStarted());
    QTRY_VERIFY(QProcess::execute(u"flock"_s, {u"--nonblock"_s, runtimePath(), u"true"_s}) != 0);

    InstanceLock instance(runtimePath(), &QDateTime::currentDateTime, 300);
    QCOMPARE(instance.claim(), InstanceLock::Claim::Unguarded);
    QVERIFY2(instance.note().contains(u"stayed locked by another process"_s),
             qPrintable(instance.note()));
    QVERIFY(!instance.isHeld());
    QCOMPARE(QDir(runtimePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QString::fromLatin1(InstanceLock::LockName)});
    if (found.isEmpty())
        QVERIFY(QFileInfo(lock).isDir());
    else
        QCOMPARE(readFile(lock), found);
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

void tst_InstanceLock::theTemporaryFolderIsNeverEmptyNorRelative_data()
{
    QTest::addColumn<QByteArray>("tmpdir"); // "<root>" stands for this test's own folder
    QTest::addColumn<QString>("expected");

    QTest::newRow("unset") << QByteArray() << u"/tmp"_s;
    QTest::newRow("empty") << QByteArray("") << u"/tmp"_s;
    QTest::newRow("a folder that is not there") << QByteArray("<root>/gone") << u"/tmp"_s;
    QTest::newRow("relative to where we started") << QByteArray("tmp") << u"/tmp"_s;
    QTest::newRow("a folder by its full path") << QByteArray("<root>/tmp") << u"<root>/tmp"_s;
}

void tst_InstanceLock::theTemporaryFolderIsNeverEmptyNorRelative()
{
    QFETCH(QByteArray, tmpdir);
    QFETCH(QString, expected);
    const QString canonicalRoot = QDir(root->path()).canonicalPath();
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", QByteArray(tmpdir).replace("<root>", QFile::encodeName(canonicalRoot)));
    QVERIFY(QDir::setCurrent(root->path())); // where "tmp" would be found
    const QString folder = InstanceLock::temporaryFolder();
    QDir::setCurrent(QDir::rootPath());
    QCOMPARE(folder, QString(expected).replace(u"<root>"_s, canonicalRoot));
}

void tst_InstanceLock::aLockFolderThatIsALinkIsNeverFollowed()
{
    // The folder a lock was to live in, swapped for a link to a folder of ours.
    const QString elsewhere = root->path() + u"/elsewhere"_s;
    QVERIFY(QDir().mkdir(elsewhere));
    QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
    QVERIFY(QFile::link(elsewhere, runtimePath()));

    InstanceLock instance(runtimePath());
    QCOMPARE(instance.claim(), InstanceLock::Claim::Unguarded);
    QVERIFY2(instance.note().contains(u"is not a private folder"_s), qPrintable(instance.note()));
    QVERIFY(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                    | QDir::NoDotAndDotDot));
}

void tst_InstanceLock::whatStandsAtTheSocketsPlaceMakesWayForTheListener_data()
{
    QTest::addColumn<QString>("occupant");
    QTest::addColumn<bool>("setAside");

    QTest::newRow("nothing") << u"nothing"_s << false;
    QTest::newRow("a socket of ours left by a copy that ended") << u"socket"_s << false;
    QTest::newRow("a file") << u"file"_s << true;
    QTest::newRow("a folder") << u"folder"_s << true;
}

// The copy that holds the lock listens beside it, whatever an earlier copy or anything else
// left at the socket's place: a dead socket of ours goes, anything else is set aside, kept
// whole and named on stderr, and a second start's request then reaches the window.
void tst_InstanceLock::whatStandsAtTheSocketsPlaceMakesWayForTheListener()
{
    QFETCH(QString, occupant);
    QFETCH(bool, setAside);
    const QString folder = root->path();
    const QString place = folder + u'/' + QLatin1StringView(RaiseListener::SocketName);
    if (occupant == u"socket"_s) {
        // Bound and closed without unlinking, as a copy that was killed leaves it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(place);
        QVERIFY(std::size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    } else if (occupant == u"file"_s) {
        QFile file(place);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a socket");
    } else if (occupant == u"folder"_s) {
        QVERIFY(QDir().mkdir(place));
    }

    bool raised = false;
    const RaiseListener listener(folder, [&raised](const LaunchToken &) { raised = true; });
    QVERIFY2(listener.isListening(), qPrintable(listener.note()));
    const QString aside = place + u".broken"_s;
    if (setAside) {
        QVERIFY2(listener.note().contains(u"not a socket of ours; moved it aside to "_s + aside),
                 qPrintable(listener.note()));
        QVERIFY(QFileInfo::exists(aside));
        if (occupant == u"file"_s) {
            QFile kept(aside);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("not a socket"));
        }
    } else {
        QCOMPARE(listener.note(), QString());
        QVERIFY(!QFileInfo::exists(aside));
    }
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(place).constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    QCOMPARE(st.st_mode & 0777, mode_t(0600));

    // Asked without waiting for the answer: this thread is the listener's.
    QCOMPARE(askToRaise(folder, {}, 0), RaiseAnswer::NoAnswer);
    QTRY_VERIFY(raised);
}

void tst_InstanceLock::aLockAnotherUserHoldsIsNoCopyOfOurs_data()
{
    QTest::addColumn<QString>("held"); // what the other user holds a lock on
    QTest::addColumn<int>("openMode"); // of the runtime folder while the other user got in

    QTest::newRow("the lock file, in a folder others may enter (0711)") << u"file"_s << 0711;
    QTest::newRow("the lock file, in a folder others may read (0755)") << u"file"_s << 0755;
    QTest::newRow("the folder itself, open to others (0755)") << u"folder"_s << 0755;
}

// Another user opened what was open to others (the lock file left by a copy that was killed,
// or the folder) and holds its lock. Since then the folder has been made private again, and
// the other user keeps what it opened. That lock is no copy of ours: the start is neither
// refused nor kept waiting, and our own copies still keep each other out.
void tst_InstanceLock::aLockAnotherUserHoldsIsNoCopyOfOurs()
{
    QFETCH(QString, held);
    QFETCH(int, openMode);
    if (::geteuid() != 0 || QStandardPaths::findExecutable(u"setpriv"_s).isEmpty())
        QSKIP("running a process as another user needs root and setpriv");
    const QByteArray runtime = QFile::encodeName(runtimePath());
    const QString lock = runtimePath() + u'/' + QLatin1StringView(InstanceLock::LockName);
    QCOMPARE(::chmod(QFile::encodeName(root->path()).constData(), 0711), 0);
    QVERIFY(QDir().mkdir(runtimePath()));
    QCOMPARE(::chmod(runtime.constData(), mode_t(openMode)), 0);
    if (held == u"file") {
        QVERIFY(writeFile(
            lock, QByteArray("4000000\norvanta\n") + QSysInfo::machineHostName().toUtf8() + '\n'));
        QVERIFY(backdate(lock));
        QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0644), 0);
    }
    const QString target = held == u"file" ? lock : runtimePath();
    sleeper.start(u"setpriv"_s,
                  {u"--reuid=%1"_s.arg(Stranger), u"--regid=%1"_s.arg(Stranger),
                   u"--clear-groups"_s, u"flock"_s, target, u"sleep"_s, u"60"_s});
    QVERIFY(sleeper.waitForStarted());
    QTRY_VERIFY(QProcess::execute(u"flock"_s, {u"--nonblock"_s, target, u"true"_s}) != 0);
    QCOMPARE(::chmod(runtime.constData(), 0700), 0);

    QVERIFY(!InstanceLock::isHeldByACopy(runtimePath()));
    QElapsedTimer clock;
    clock.start();
    InstanceLock first(held == u"file" ? runtimePath() : InstanceLock::privateFolder());
    const InstanceLock::Claim claimed = first.claim();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(claimed, InstanceLock::Claim::Held);
    QVERIFY2(first.note().isEmpty(), qPrintable(first.note()));
    if (held == u"folder") {
        // A folder another user holds is not ours to use: the lock lives in our own.
        QCOMPARE(InstanceLock::privateFolder(), ownTempFolder());
        InstanceLock inTheFolder(runtimePath(), &QDateTime::currentDateTime, 30000);
        clock.restart();
        QCOMPARE(inTheFolder.claim(), InstanceLock::Claim::Unguarded);
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(inTheFolder.note().contains(u"is locked by a process of another user"_s),
                 qPrintable(inTheFolder.note()));
    }
    InstanceLock second(held == u"file" ? runtimePath() : InstanceLock::privateFolder());
    QCOMPARE(second.claim(), InstanceLock::Claim::Refused);
    QCOMPARE(second.runningCopyPid(), qint64(::getpid()));
}

void tst_InstanceLock::theLockFileIsTheUsersAlone()
{
    QVERIFY(QDir().mkdir(runtimePath()));
    QCOMPARE(::chmod(QFile::encodeName(runtimePath()).constData(), 0700), 0);
    const mode_t mask = ::umask(022); // as most users have it
    InstanceLock instance(runtimePath());
    const InstanceLock::Claim claimed = instance.claim();
    ::umask(mask);
    QCOMPARE(claimed, InstanceLock::Claim::Held);
    const QString lock = runtimePath() + u'/' + QLatin1StringView(InstanceLock::LockName);
    QCOMPARE(modeOf(lock) & 07777, mode_t(0600));
    QVERIFY(InstanceLock::isHeldByACopy(runtimePath()));
}

// A lock holds a few short lines. A gigabyte at the lock's place (sparse: no disk, all of it
// to read) is set aside unread, at once and without the memory to hold it.
void tst_InstanceLock::aLockFileLargerThanALockIsSetAsideUnread()
{
    QVERIFY(QDir().mkdir(runtimePath()));
    QCOMPARE(::chmod(QFile::encodeName(runtimePath()).constData(), 0700), 0);
    const QString lock = runtimePath() + u'/' + QLatin1StringView(InstanceLock::LockName);
    {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("4000000\norvanta\n") > 0);
        QVERIFY(file.resize(qint64(1) << 30));
    }
    QVERIFY(backdate(lock));

    QElapsedTimer clock;
    clock.start();
    InstanceLock instance(runtimePath());
    QCOMPARE(instance.claim(), InstanceLock::Claim::Held);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(instance.note().contains(u"was a plain file, not a lock file; moved it aside"_s),
             qPrintable(instance.note()));
    QCOMPARE(QFileInfo(lock + u".broken"_s).size(), qint64(1) << 30);
}

QTEST_GUILESS_MAIN(tst_InstanceLock)
#include "tst_instancelock.moc"
