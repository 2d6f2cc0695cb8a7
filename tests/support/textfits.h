#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QRect>

// The room a label's text takes at the label's font: one line, or, for a label that wraps,
// its lines broken at the width of the label's contents, from the top. Rich text (italics,
// line breaks) is measured as the label lays it out.
inline QRect textNeeds(const QLabel *label)
{
    if (label->textFormat() == Qt::RichText) {
        // Laid out by the label's own text document, in the label's font and its markup's:
        // the label itself knows how much room that takes.
        const QSize frame = label->size() - label->contentsRect().size();
        if (!label->wordWrap())
            return QRect(QPoint(), label->sizeHint() - frame);
        return QRect(0, 0, label->contentsRect().width(),
                     label->heightForWidth(label->width()) - frame.height());
    }
    const QFontMetrics metrics(label->font());
    if (!label->wordWrap())
        return QRect(0, 0, metrics.horizontalAdvance(label->text()), metrics.height());
    const QRect room = label->contentsRect();
    return metrics.boundingRect(
        QRect(0, 0, room.width(), 10000),
        Qt::TextWordWrap | int(label->alignment() & Qt::AlignHorizontal_Mask), label->text());
}

// The whole text inside the label: a single line as wide as it runs (how low its ink may reach
// is a matter for the window's own test), wrapped lines every one of them.
inline bool textFits(const QLabel *label)
{
    const QRect needed = textNeeds(label);
    const QRect room = label->contentsRect();
    return needed.width() <= room.width()
        && (!label->wordWrap() || needed.height() <= room.height());
}
