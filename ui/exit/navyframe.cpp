#include "exit/navyframe.h"

#include "common/fonts.h"

#include <QPainter>
#include <QPalette>

NavyFrame::NavyFrame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 128));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(verdana(8.25, true));
}

void NavyFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());

    // The border starts half a caption down, so the caption sits on its line.
    const int top = metrics.height() / 2;
    const QRect border(0, top, width() - 2, height() - top - 2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(border);
    painter.setPen(Qt::white);
    painter.drawRect(border.translated(1, 1));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const int padding = 2;
    const QRect captionRect(8, 0, metrics.horizontalAdvance(caption) + 2 * padding,
                            metrics.height());
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_navyframe.cpp"
