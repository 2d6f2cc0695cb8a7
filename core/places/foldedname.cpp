#include "places/foldedname.h"

using namespace Qt::StringLiterals;

namespace modRomanAstrology {

namespace {

// Letters that Unicode does not decompose into a plain letter and a mark.
QStringView plainSpelling(QChar c)
{
    switch (c.unicode()) {
    case u'ł': return u"l";
    case u'ø': return u"o";
    case u'đ': return u"d";
    case u'ð': return u"d";
    case u'ħ': return u"h";
    case u'ı': return u"i";
    case u'æ': return u"ae";
    case u'œ': return u"oe";
    case u'ß': return u"ss";
    case u'þ': return u"th";
    case u'’':
    case u'‘':
    case u'ʻ':
    case u'ʼ':
    case u'`':
    case u'´': return u"'";
    case u'_': return u" ";
    default: return {};
    }
}

void appendFolded(QString &out, QChar c)
{
    if (c.isSpace()) {
        if (!out.isEmpty() && !out.endsWith(u' '))
            out += u' ';
        return;
    }
    if (c == u',' || c == u':') {
        if (out.endsWith(u' '))
            out.chop(1);
        out += c;
        out += u' ';
        return;
    }
    out += c;
}

} // namespace

QString foldedName(QStringView name)
{
    const QString decomposed = name.toString().toCaseFolded().normalized(
        QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing)
            continue;
        const QStringView plain = plainSpelling(c);
        if (plain.isEmpty()) {
            appendFolded(folded, c);
            continue;
        }
        for (const QChar p : plain)
            appendFolded(folded, p);
    }
    if (folded.endsWith(u' '))
        folded.chop(1);
    return folded;
}

} // namespace modRomanAstrology
