#include "places/zonefiles.h"

#include "places/refusalquote.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace modRomanAstrology {

bool isRegularFile(const QString &path, qint64 maxBytes)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISREG(status.st_mode) && status.st_size <= maxBytes;
}

namespace {

// No zone file comes near this (the largest is under 4 KB): a file claiming billions of
// changes of clock is refused before Qt tries to read them.
constexpr qint64 LargestZoneFile = 64 * 1024;

bool isFixedOffsetId(const QByteArray &id)
{
    static const QRegularExpression offset(u"^UTC(?:[+-]\\d\\d:\\d\\d)?$"_s);
    return offset.match(QLatin1StringView(id)).hasMatch();
}

QString unreadable(const QByteArray &id)
{
    return u"The rules of %1 cannot be read from this computer\u2019s time zone database: choose "
           "another place, or give the offset from UTC that the clocks kept, such as UTC+01:00."_s
               .arg(QLatin1StringView(id));
}

} // namespace

ZoneChoice checkedZone(const QByteArray &id)
{
    if (id.startsWith("right/")) {
        return {{},
                u"%1 counts leap seconds, which no clock of everyday time does: choose %2 "
                "instead."_s.arg(QLatin1StringView(id), QLatin1StringView(id.mid(6)))};
    }
    if (isFixedOffsetId(id))
        return {QTimeZone(id), {}};
    if (id.contains("..")
        || !isRegularFile(ZoneInfoFolder + u'/' + QLatin1StringView(id), LargestZoneFile))
        return {{}, unreadable(id)};
    QTimeZone zone(id);
    if (!zone.isValid())
        return {{}, unreadable(id)};
    return {zone, {}};
}

QString offsetLabel(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return u"UTC%1%2:%3"_s.arg(QChar(seconds < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

std::optional<OffsetReading> readOffset(QStringView typed)
{
    static const QRegularExpression offset(
        u"^\\s*(?:UTC|GMT)\\s*(?:([+\u2212-])\\s*(\\d{1,2})(?::?(\\d{2}))?)?\\s*$"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = offset.match(typed.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).toInt();
    const int sign = match.captured(1) == u"+" || match.captured(1).isEmpty() ? 1 : -1;
    const int seconds = sign * (hours * 3600 + minutes * 60);
    if (minutes >= 60 || seconds < -12 * 3600 || seconds > 14 * 3600) {
        return OffsetReading{0,
                             u"%1 is not an offset any place on Earth keeps: offsets from UTC run "
                             "from UTC-12:00 to UTC+14:00."_s.arg(quotedTyped(typed))};
    }
    return OffsetReading{seconds, {}};
}

QString zoneLabel(const QTimeZone &zone)
{
    const QByteArray id = zone.id();
    static const QRegularExpression etcOffset(u"^Etc/GMT([+-])(\\d{1,2})$"_s);
    const QRegularExpressionMatch match = etcOffset.match(QLatin1StringView(id));
    if (match.hasMatch()) // POSIX's sign: Etc/GMT+5 is five hours behind Greenwich
        return offsetLabel((match.captured(1) == u"+" ? -3600 : 3600) * match.captured(2).toInt());
    if (isFixedOffsetId(id) && id != "UTC")
        return offsetLabel(zone.offsetFromUtc(QDateTime::currentDateTimeUtc()));
    return QString::fromLatin1(id);
}

ZoneNames ZoneNames::read(const QString &folder)
{
    ZoneNames names;
    const QString path = folder + u"/tzdata.zi"_s;
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return names;
    // "Z Europe/London -0:1:15 - LMT 1847 D" names a zone, "L Europe/London GB" a link.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096).trimmed();
        const QList<QByteArray> fields = line.split(' ');
        if (line.startsWith("Z ") && fields.size() > 1) {
            names.byLowerCase.insert(fields[1].toLower(), fields[1]);
        } else if (line.startsWith("L ") && fields.size() > 2) {
            names.byLowerCase.insert(fields[2].toLower(), fields[2]);
            names.linkTarget.insert(fields[2], fields[1]);
        }
    }
    return names;
}

std::optional<QByteArray> ZoneNames::find(QStringView typed) const
{
    QByteArray lower = typed.trimmed().toLatin1().toLower();
    QByteArray folder;
    for (const QByteArrayView prefix : {QByteArrayView("posix/"), QByteArrayView("right/")}) {
        if (lower.startsWith(prefix)) {
            folder = prefix.toByteArray();
            lower = lower.mid(prefix.size());
        }
    }
    const auto found = byLowerCase.constFind(lower);
    if (found == byLowerCase.cend())
        return std::nullopt;
    return folder + *found;
}

namespace {

// The file a TZ value names, if it names one: ":Europe/Paris", "Europe/Paris" and
// "/usr/share/zoneinfo/Europe/Paris" do; "CET-1CEST,M3.5.0,M10.5.0/3" names none.
QString fileOfTz(QByteArray value, const QString &folder)
{
    if (value.startsWith(':'))
        value = value.mid(1);
    if (value.isEmpty())
        return {};
    const QString name = QFile::decodeName(value);
    return name.startsWith(u'/') ? name : folder + u'/' + name;
}

bool exists(const QString &path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

} // namespace

std::optional<QString> ignoreUnreadableZoneSetting(const QString &folder, const QString &localTime)
{
    std::optional<QString> note;
    if (qEnvironmentVariableIsSet("TZ")) {
        // A file that does not exist is not read either: TZ is then a rule, or unknown to
        // the database, and both are harmless.
        const QString file = fileOfTz(qgetenv("TZ"), folder);
        if (file.isEmpty() || !exists(file) || isRegularFile(file))
            return std::nullopt;
        qunsetenv("TZ");
        note = u"TZ names something that is not a time zone file; ignored"_s;
    }
    // Without TZ, the C library reads the computer's own zone.
    if (!exists(localTime) || isRegularFile(localTime))
        return note;
    qputenv("TZ", "UTC");
    return note ? note : u"%1 is not a time zone file; keeping UTC"_s.arg(localTime);
}

} // namespace modRomanAstrology
