#include "common/desktop.h"

#include "lock/instancelock.h"
#include "program/tell.h"
#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QSettings userSettings()
{
    // ~/.config/Orvanta/Orvanta.conf alone, whatever the application object
    // says: a store made for a name would read the organisation-wide files
    // too (Orvanta.conf beside our folder, in XDG_CONFIG_DIRS, in /etc/xdg),
    // as soon as it is made, unchecked.
    return QSettings(settingsFilePath(), QSettings::IniFormat);
}

} // namespace

namespace {

// The home folder the password database gives this user; empty when it gives none.
QByteArray accountHome()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(suggested > 0 ? qsizetype(suggested) : 16384, '\0');
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0
        || !found || !found->pw_dir)
        return QByteArray();
    return QByteArray(found->pw_dir);
}

// HOME, which the settings folder lies below when XDG_CONFIG_HOME does not name it: one that
// is not a full path would put the settings below wherever the program was started from. The
// account's own home folder stands in for it.
void ignoreRelativeHome()
{
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/') || !qEnvironmentVariableIsSet("HOME"))
        return;
    if (!home.isEmpty())
        tell(u"HOME is not a full path; ignored"_s);
    const QByteArray account = accountHome();
    if (account.startsWith('/'))
        qputenv("HOME", account);
    else
        qunsetenv("HOME");
}

} // namespace

void ignoreRelativeBaseFolders()
{
    ignoreRelativeHome();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME",
                             "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        const QByteArray value = qgetenv(name);
        if (value.startsWith('/'))
            continue;
        if (!value.isEmpty())
            tell(u"%1 is not a full path; ignored"_s.arg(QLatin1StringView(name)));
        qunsetenv(name);
    }
    // The lists keep their full paths only. PATH too: the web opener is
    // looked up on it, and a relative entry (or an empty one, which means
    // the same) would run whatever the working folder holds as the browser.
    for (const char *name : {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "PATH"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        const QList<QByteArray> entries = qgetenv(name).split(':');
        QList<QByteArray> kept;
        for (const QByteArray &entry : entries) {
            if (entry.startsWith('/'))
                kept.append(entry);
        }
        if (kept.size() == entries.size())
            continue;
        tell(u"%1 names folders that are not full paths; ignored them"_s.arg(
            QLatin1StringView(name)));
        if (kept.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, kept.join(':'));
    }
}

Desktop::Desktop() = default;

Desktop::~Desktop() = default;

Desktop::Answer SystemDesktop::showMessage(QWidget *parent, const QString &text, Icon icon,
                                           Buttons buttons)
{
    QMessageBox box(
        icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information, u"Orvanta"_s,
        text, buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        parent);
    box.setWindowModality(Qt::ApplicationModal);
    const int pressed = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

namespace {

// The program that opens web addresses, found as Qt's own desktop services
// find it: xdg-open (which hands the address to the user's default browser),
// else the browser the environment names, the desktop's own opener, or a
// browser we know. Empty when there is none.
QStringList webOpener()
{
    const auto found = [](const QString &name) { return QStandardPaths::findExecutable(name); };
    if (const QString xdgOpen = found(u"xdg-open"_s); !xdgOpen.isEmpty())
        return {xdgOpen};
    QByteArray named = qgetenv("DEFAULT_BROWSER");
    if (named.isEmpty())
        named = qgetenv("BROWSER");
    if (const QString browser = named.isEmpty() ? QString() : found(QFile::decodeName(named));
        !browser.isEmpty())
        return {browser};
    const QStringList desktops
        = QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")).toUpper().split(u':');
    if (desktops.contains(u"KDE"_s) || qEnvironmentVariableIsSet("KDE_FULL_SESSION")) {
        if (const QString opener = found(u"kde-open5"_s); !opener.isEmpty())
            return {opener};
        if (const QString konqueror = found(u"kfmclient"_s); !konqueror.isEmpty())
            return {konqueror, u"exec"_s};
    } else if (desktops.contains(u"GNOME"_s)
               || qEnvironmentVariableIsSet("GNOME_DESKTOP_SESSION_ID")) {
        if (const QString opener = found(u"gnome-open"_s); !opener.isEmpty())
            return {opener};
    }
    for (const QString &name : {u"google-chrome"_s, u"firefox"_s, u"mozilla"_s, u"opera"_s}) {
        if (const QString browser = found(name); !browser.isEmpty())
            return {browser};
    }
    return {};
}

// For the moment a program is started: every descriptor of ours but the
// three standard ones is closed in it (marked close-on-exec, whoever opened
// it), and afterwards the marks we added are taken back. Qt's own are
// close-on-exec already; ours too; this also covers what we inherited or a
// library opened without the mark, which the opener and the browser it
// starts would otherwise keep open for as long as they run.
class NothingInherited
{
public:
    NothingInherited()
    {
        DIR *open = ::opendir("/proc/self/fd");
        if (!open)
            return;
        while (const dirent *entry = ::readdir(open)) {
            bool isNumber = false;
            const int fd = QByteArrayView(entry->d_name).toInt(&isNumber);
            if (!isNumber || fd <= STDERR_FILENO || fd == ::dirfd(open))
                continue;
            const int flags = ::fcntl(fd, F_GETFD);
            if (flags >= 0 && !(flags & FD_CLOEXEC)
                && ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC) == 0)
                marked.append(fd);
        }
        ::closedir(open);
    }
    ~NothingInherited()
    {
        for (int fd : std::as_const(marked)) {
            const int flags = ::fcntl(fd, F_GETFD);
            if (flags >= 0)
                ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC);
        }
    }
    NothingInherited(const NothingInherited &) = delete;
    NothingInherited &operator=(const NothingInherited &) = delete;

private:
    QList<int> marked;
};

// The environment an opener gets: ours, less the launcher's token this start came with. The
// browser would try to spend it long after it was used up, and a stale token is refused.
QList<QByteArray> openerEnvironment()
{
    QList<QByteArray> variables;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArrayView variable(*entry);
        if (!variable.startsWith("XDG_ACTIVATION_TOKEN=")
            && !variable.startsWith("DESKTOP_STARTUP_ID="))
            variables.append(variable.toByteArray());
    }
    return variables;
}

// Starts the opener in a session of its own (a Ctrl+C for us is not one for the browser), with
// stdin, stdout and stderr on /dev/null and every signal as a new program has it. Its process
// id, or 0 when it could not be started.
pid_t spawnOpener(const QStringList &command)
{
    QList<QByteArray> arguments;
    for (const QString &argument : command)
        arguments.append(QFile::encodeName(argument));
    QList<char *> argv;
    for (QByteArray &argument : arguments)
        argv.append(argument.data());
    argv.append(nullptr);
    QList<QByteArray> environment = openerEnvironment();
    QList<char *> envp;
    for (QByteArray &variable : environment)
        envp.append(variable.data());
    envp.append(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, argv.first(), &files, &attributes, argv.data(),
                                     envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return failed ? 0 : pid;
}

// Waits for one opener on the event loop, never blocking it: its end is heard through a
// process descriptor (or, where the system has none, looked for ten times a second), and it is
// reaped then, however long it runs, so no zombie is left. The outcome is told once: at its
// end, or as success once it has run on for the grace period.
class OpenerWatch : public QObject
{
public:
    OpenerWatch(pid_t pid, Desktop::Opened done)
        : QObject(QCoreApplication::instance())
        , pid(pid)
        , done(std::move(done))
    {
        processFd = int(::syscall(SYS_pidfd_open, pid, 0));
        if (processFd >= 0) {
            ::fcntl(processFd, F_SETFD, FD_CLOEXEC);
            ended = new QSocketNotifier(qintptr(processFd), QSocketNotifier::Read, this);
            connect(ended, &QSocketNotifier::activated, this, &OpenerWatch::reap);
        } else {
            connect(&poll, &QTimer::timeout, this, &OpenerWatch::reap);
            poll.start(100);
        }
        QTimer::singleShot(Desktop::OpenerGraceMs, Qt::PreciseTimer, this, [this] { tell(true); });
    }
    ~OpenerWatch() override
    {
        if (ended)
            ended->setEnabled(false);
        if (processFd >= 0)
            ::close(processFd);
    }

private:
    void reap()
    {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) != pid)
            return;
        tell(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        poll.stop();
        if (ended)
            ended->setEnabled(false);
        deleteLater();
    }
    void tell(bool opened)
    {
        if (!done)
            return;
        const Desktop::Opened told = std::move(done);
        done = nullptr;
        told(opened);
    }

    const pid_t pid;
    Desktop::Opened done;
    int processFd = -1;
    QSocketNotifier *ended = nullptr;
    QTimer poll;
};

} // namespace

void SystemDesktop::openUrl(const QUrl &address, Opened done)
{
    // The address may carry what the user typed in its query: a note names
    // the page alone.
    const QByteArray page = address
                                .adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment
                                          | QUrl::RemoveUserInfo)
                                .toEncoded();
    const QStringList opener = webOpener();
    if (opener.isEmpty()) {
        // The note Qt's desktop services give here.
        qWarning("Unable to detect a web browser to launch '%s'", page.constData());
        done(false);
        return;
    }
    // The opener and the browser it starts share none of our output: an
    // opener that prints its address must not put the user's names into
    // our log, nor keep our pipes open until the browser ends.
    pid_t pid = 0;
    {
        const NothingInherited alone;
        pid = spawnOpener(QStringList(opener) << QString::fromLatin1(address.toEncoded()));
    }
    if (pid <= 0) {
        qWarning("Launch failed (%s %s)", qPrintable(opener.join(u' ')), page.constData());
        done(false);
        return;
    }
    new OpenerWatch(pid, std::move(done));
}

QDate SystemDesktop::today()
{
    return QDate::currentDate();
}

void SystemDesktop::seedRandom()
{
    generator.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

double SystemDesktop::nextRandom()
{
    return generator.generateDouble();
}

QString SystemDesktop::readSetting(const QString &group, const QString &key)
{
    if (!settingsFileIsUsable())
        return QString();
    QSettings settings = userSettings();
    settings.beginGroup(group);
    return settings.value(key).toString();
}

bool SystemDesktop::writeSetting(const QString &group, const QString &key, const QString &value)
{
    if (!settingsFileIsUsable() || !settingsLockCanBeHad())
        return false;
    QSettings settings = userSettings();
    settings.beginGroup(group);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString SystemDesktop::lockFolder(QString *why)
{
    return InstanceLock::privateFolder(why);
}

QDateTime SystemDesktop::now()
{
    return QDateTime::currentDateTime();
}
