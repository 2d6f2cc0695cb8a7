#pragma once

#include <QString>
#include <QStringView>

namespace modRomanAstrology {

// How much of what was typed a refusal repeats.
inline constexpr qsizetype QuotedCharacters = 40;

// What was typed, as a sentence quotes it: in quotation marks, at most QuotedCharacters
// characters of it (then an ellipsis), line breaks and other control characters as spaces,
// and isolated, so that right-to-left text stays inside its quotation marks instead of
// turning the sentence round it.
QString quotedTyped(QStringView typed);

} // namespace modRomanAstrology
