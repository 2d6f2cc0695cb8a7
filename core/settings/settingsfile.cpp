#include "settings/settingsfile.h"

#include "lock/setaside.h"
#include "program/tell.h"
#include "settings/inivalues.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The program writes a few short lines; a file far larger than that, or one
// that does not read as a settings file, is no file of ours.
constexpr qint64 LargestSettingsFile = 64 * 1024;

bool readsAsSettings(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > LargestSettingsFile)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // not ours to judge: the store simply cannot read it either
    const QByteArray bytes = file.read(LargestSettingsFile + 1);
    if (bytes.size() > LargestSettingsFile)
        return false;
    // QSettings ends a line at a carriage return as at a line feed: old-style CR files and CRLF
    // files read as settings.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    // Every line blank, a comment, a [group] or a key=value.
    static const QRegularExpression lineEnd(u"[\r\n]"_s);
    for (QStringView line : QStringView(text).split(lineEnd)) {
        for (QChar c : line) {
            if ((c.unicode() < 0x20 && c != u'\t' && c != u'\r') || c.unicode() == 0x7f)
                return false;
        }
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') ? !line.endsWith(u']') : !line.contains(u'='))
            return false;
    }
    // A serialized Qt type (a Duration of "@Variant(...)", say) is none of
    // ours, and QSettings would build it as it reads, of whatever size it
    // claims: such a file is looked at here, never handed to QSettings.
    if (holdsSerializedValue(text))
        return false;
    QSettings parsed(path, QSettings::IniFormat);
    parsed.allKeys();
    return parsed.status() == QSettings::NoError;
}

// Some editors begin a UTF-8 file with a byte-order mark, which the INI format allows and
// QSettings (of Qt 6.4) takes for part of the first line, so that it calls the whole file
// broken. The mark is taken off, the rest kept as it was; true when it was there and is gone.
bool dropByteOrderMark(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() > LargestSettingsFile)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(LargestSettingsFile + 1);
    file.close();
    if (!bytes.startsWith("\xef\xbb\xbf") || bytes.size() > LargestSettingsFile)
        return false;
    QSaveFile without(path);
    return without.open(QIODevice::WriteOnly) && without.write(bytes.sliced(3)) == bytes.size() - 3
        && without.commit();
}

// The folder that holds path, open for the *at() calls; -1 when it cannot be opened.
int openFolderOf(const QString &path)
{
    return ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Moves what is at path aside beside it; the path it went to, or empty.
QString moveAsideBeside(const QString &path)
{
    const int folder = openFolderOf(path);
    if (folder < 0)
        return QString();
    const QByteArray aside = moveAside(folder, QFile::encodeName(QFileInfo(path).fileName()));
    ::close(folder);
    return aside.isEmpty() ? QString()
                           : QFileInfo(path).absolutePath() + u'/' + QFile::decodeName(aside);
}

// How long a write waits for the store's lock before it gives up for this run.
constexpr int SettingsLockWaitMs = 1000;

// A lock of ours: QLockFile takes over one whose process has ended and
// waits for one in use (held), here for a short time only.
bool ourLockCanBeTaken(const QString &path, bool held)
{
    QLockFile lock(path);
    if (lock.tryLock(SettingsLockWaitMs)) {
        lock.unlock();
        return true;
    }
    if (lock.error() == QLockFile::LockFailedError)
        tell(held ? u"%1 is held by another process; today's date is not stored this time"_s.arg(
                 path)
                  : u"%1 could not be taken; today's date is not stored this time"_s.arg(path));
    return false;
}

} // namespace

QString settingsFilePath()
{
    // Where QSettings keeps the user's file of organisation Orvanta,
    // application Orvanta, worked out without making a QSettings: one made
    // for a name reads the organisation-wide files at once.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/Orvanta/Orvanta.conf"_s;
}

bool settingsFileIsUsable()
{
    const QString path = settingsFilePath();
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return true;
    if (dropByteOrderMark(path))
        tell(u"%1 began with a byte-order mark; took it off"_s.arg(path));
    if (readsAsSettings(path))
        return true;
    const QString aside = moveAsideBeside(path);
    if (aside.isEmpty())
        return false;
    tell(u"%1 did not read as a settings file; moved it aside to %2"_s.arg(path, aside));
    return true;
}

bool settingsLockCanBeHad()
{
    const QString path = settingsFilePath() + u".lock"_s;
    const int folder = openFolderOf(path);
    if (folder < 0)
        return true; // no folder yet: the store makes it, and its lock at once
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    struct stat st;
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        ::close(folder);
        return true;
    }
    const bool held = S_ISREG(st.st_mode) && isHeldByAProcess(folder, name);
    // Ours: a regular file of this user that is in use, empty (just made, or
    // left by a write cut short) or names the process that made it.
    const bool ours = S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && st.st_size <= LargestLockFile
        && (held || st.st_size == 0 || QLockFile(path).getLockInfo(nullptr, nullptr, nullptr));
    if (!ours) {
        const QByteArray asideName = moveAside(folder, name);
        ::close(folder);
        const QString aside = QFileInfo(path).absolutePath() + u'/' + QFile::decodeName(asideName);
        if (asideName.isEmpty()) {
            tell(
                u"%1 is a %2, not a lock file, and cannot be moved aside; today's date is not stored this time"_s
                    .arg(path, kindOf(st)));
            return false;
        }
        tell(u"%1 was a %2, not a lock file; moved it aside to %3"_s.arg(path, kindOf(st), aside));
        return true;
    }
    ::close(folder);
    return ourLockCanBeTaken(path, held);
}
