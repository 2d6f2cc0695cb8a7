#include "settings/inivalues.h"

namespace {

bool isIniBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v';
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Reads the line that starts at i up to its end: a line break or a ';' outside quotes.
// Sets equals to the first '=' outside quotes (-1 if there is none); returns the end.
qsizetype iniLineEnd(QStringView text, qsizetype i, qsizetype &equals)
{
    const qsizetype size = text.size();
    equals = -1;
    bool inQuotes = false;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == u'=') {
            if (!inQuotes && equals < 0)
                equals = i;
        } else if (isLineBreak(c) || c == u';') {
            if (!inQuotes)
                break;
        } else if (c == u'\\') {
            // The next character is taken as it is; a line break after a
            // backslash carries the line on (\r\n and \n\r as one).
            if (i + 1 < size) {
                ++i;
                if (i + 1 < size && isLineBreak(text.at(i)) && isLineBreak(text.at(i + 1))
                    && text.at(i) != text.at(i + 1))
                    ++i;
            }
        } else if (c == u'"') {
            inQuotes = !inQuotes;
        }
        ++i;
    }
    return i;
}

IniLine parsedIniLine(QStringView text, qsizetype start, qsizetype equals, qsizetype end)
{
    IniLine parsed;
    if (text.sliced(start, end - start).startsWith(u'[')) {
        parsed.isGroup = true;
    } else if (equals < 0) {
        parsed.wellFormed = false;
    } else {
        parsed.key = text.sliced(start, equals - start).trimmed();
        parsed.value = text.sliced(equals + 1, end - equals - 1);
    }
    return parsed;
}

// As many hexadecimal digits as follow i, into one UTF-16 unit; returns the position after them.
qsizetype appendHexUnit(QStringView value, qsizetype i, QString &item)
{
    char16_t unit = 0;
    bool any = false;
    while (i < value.size() && hexValue(value.at(i)) >= 0) {
        unit = char16_t((unit << 4) + hexValue(value.at(i++)));
        any = true;
    }
    if (any)
        item += QChar(unit);
    return i;
}

// The octal digits from i on, into one UTF-16 unit; returns the position after them.
qsizetype appendOctalUnit(QStringView value, qsizetype i, QString &item)
{
    char16_t unit = 0;
    while (i < value.size() && value.at(i) >= u'0' && value.at(i) <= u'7')
        unit = char16_t((unit << 3) + (value.at(i++).unicode() - u'0'));
    item += QChar(unit);
    return i;
}

// Adds what the escape at i (the character after a backslash) stands for to item;
// returns the position after the escape.
qsizetype appendEscape(QStringView value, qsizetype i, QString &item)
{
    const QChar e = value.at(i++);
    switch (e.unicode()) {
    case u'a': item += u'\a'; break;
    case u'b': item += u'\b'; break;
    case u'f': item += u'\f'; break;
    case u'n': item += u'\n'; break;
    case u'r': item += u'\r'; break;
    case u't': item += u'\t'; break;
    case u'v': item += u'\v'; break;
    case u'"':
    case u'?':
    case u'\'':
    case u'\\': item += e; break;
    case u'x': return appendHexUnit(value, i, item);
    case u'0':
    case u'1':
    case u'2':
    case u'3':
    case u'4':
    case u'5':
    case u'6':
    case u'7': return appendOctalUnit(value, i - 1, item); // from the first digit on
    case u'\n':
    case u'\r':
        // The line goes on; a \r\n or \n\r pair is one break.
        if (i < value.size() && isLineBreak(value.at(i)) && value.at(i) != e)
            ++i;
        break;
    default: break; // an unknown escape stands for nothing
    }
    return i;
}

} // namespace

QList<IniLine> iniLines(QStringView text)
{
    QList<IniLine> lines;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        // Blanks and empty lines before a line are no part of it.
        while (i < size && (isIniBlank(text.at(i)) || isLineBreak(text.at(i))))
            ++i;
        if (i >= size)
            break;
        const qsizetype start = i;
        if (text.at(i) == u';') { // a comment, to the end of the line
            while (i < size && !isLineBreak(text.at(i)))
                ++i;
            continue;
        }
        qsizetype equals = -1;
        i = iniLineEnd(text, start, equals);
        lines.append(parsedIniLine(text, start, equals, i));
    }
    return lines;
}

QStringList iniValueItems(QStringView value)
{
    QStringList items;
    QString item;
    bool inQuotes = false;
    bool skipBlanks = true; // at the start of an item, and after a closing quote
    qsizetype i = 0;
    const qsizetype size = value.size();
    while (i < size) {
        const QChar c = value.at(i);
        if (skipBlanks && isIniBlank(c)) {
            ++i;
            continue;
        }
        skipBlanks = false;
        if (c == u'\\') {
            if (++i >= size)
                break;
            i = appendEscape(value, i, item);
        } else if (c == u'"') {
            inQuotes = !inQuotes;
            skipBlanks = !inQuotes;
            ++i;
        } else if (c == u',' && !inQuotes) {
            items.append(item);
            item.clear();
            skipBlanks = true;
            ++i;
        } else {
            item += c;
            ++i;
        }
    }
    items.append(item);
    return items;
}

bool holdsSerializedValue(QStringView text)
{
    for (const IniLine &line : iniLines(text)) {
        if (line.isGroup || !line.wellFormed)
            continue;
        for (const QString &item : iniValueItems(line.value)) {
            // "@@" is how a plain text that starts with "@" is written.
            if (item.startsWith(u'@') && !item.startsWith(u"@@"))
                return true;
        }
    }
    return false;
}
