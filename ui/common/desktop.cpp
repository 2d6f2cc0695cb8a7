#include "common/desktop.h"

#include "lock/instancelock.h"
#include "program/tell.h"
#include "settings/settingsfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>

#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

void ignoreRelativeBaseFolders()
{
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

} // namespace

bool SystemDesktop::openUrl(const QUrl &address)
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
        return false;
    }
    // The opener and the browser it starts share none of our output: an
    // opener that prints its address must not put the user's names into
    // our log, nor keep our pipes open until the browser ends.
    QProcess process;
    process.setProgram(opener.first());
    process.setArguments(opener.mid(1) << QString::fromLatin1(address.toEncoded()));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    bool started = false;
    {
        const NothingInherited alone;
        started = process.startDetached();
    }
    if (!started)
        qWarning("Launch failed (%s %s)", qPrintable(opener.join(u' ')), page.constData());
    return started;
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
