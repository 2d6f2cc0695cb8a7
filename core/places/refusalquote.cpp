#include "places/refusalquote.h"

using namespace Qt::StringLiterals;

namespace modRomanAstrology {

QString quotedTyped(QStringView typed)
{
    QString text = typed.trimmed().toString();
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    text = text.simplified();
    if (text.size() > QuotedCharacters) {
        qsizetype cut = QuotedCharacters;
        if (text[cut - 1].isHighSurrogate())
            --cut; // never half a character
        text = text.left(cut).trimmed() + u'\u2026';
    }
    // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE (Unicode bidirectional algorithm).
    return u"\u201c\u2068"_s + text + u"\u2069\u201d"_s;
}

} // namespace modRomanAstrology
