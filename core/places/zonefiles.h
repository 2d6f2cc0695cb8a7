#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace modRomanAstrology {

// Where Debian keeps the time zone database, and the one file that lists every zone and
// link in it.
inline constexpr QLatin1StringView ZoneInfoFolder("/usr/share/zoneinfo");

// True for a regular file of at most maxBytes. Decided from the file's status alone, so that
// a named pipe or a device in its place is never opened (opening one can wait for ever).
bool isRegularFile(const QString &path, qint64 maxBytes = 16 * 1024 * 1024);

// A zone to turn a local time into UT with, or the sentence that says why there is none.
struct ZoneChoice
{
    QTimeZone zone;
    QString refusal;
};

// The zone of a name as the database spells it ("Europe/London", "posix/Europe/London",
// "UTC+05:30"), its file checked before Qt reads it: a right/ zone (it counts leap seconds,
// which civil clocks never did), a file that is not a regular one, and rules that cannot be
// read are refused, each with a sentence.
ZoneChoice checkedZone(const QByteArray &id);

// An offset from UTC written as people write one: "UTC+05:30", "utc-5", "GMT+0545",
// "UTC-00:00". Nothing when the text is not written as an offset; otherwise the offset in
// seconds, or the sentence that refuses it (offsets on Earth run from UTC-12:00 to UTC+14:00).
struct OffsetReading
{
    int seconds = 0;
    QString refusal;
};
std::optional<OffsetReading> readOffset(QStringView typed);

// "UTC+05:30" for 19800 seconds.
QString offsetLabel(int seconds);

// How a note names a zone: by its name, except a fixed offset, which is named as the dialog
// writes offsets ("Etc/GMT+5", whose sign is the other way round, is UTC-05:00).
QString zoneLabel(const QTimeZone &zone);

// Every name the database knows, zones and links, by its name in small letters, so that a
// name is found whatever its case; and each link's zone ("Asia/Calcutta" is Asia/Kolkata).
// Read from tzdata.zi, which lists them all; empty when it cannot be read.
struct ZoneNames
{
    QHash<QByteArray, QByteArray> byLowerCase;
    QHash<QByteArray, QByteArray> linkTarget;

    static ZoneNames read(const QString &folder = ZoneInfoFolder);
    // The name as the database spells it, for a name in any case; posix/ names too.
    std::optional<QByteArray> find(QStringView typed) const;
};

// TZ and /etc/localtime, looked at before anything reads them: a TZ that names a pipe, a
// device, a folder or anything else that is not a regular file is ignored (unset), and when
// the zone of the computer is such a thing the program keeps UTC. Returns the one-line note
// to tell, or nothing when all is as it should be.
std::optional<QString>
ignoreUnreadableZoneSetting(const QString &folder = ZoneInfoFolder,
                            const QString &localTime = QStringLiteral("/etc/localtime"));

} // namespace modRomanAstrology
