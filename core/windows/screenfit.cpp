#include "windows/screenfit.h"

#include <algorithm>

WindowFit fitWindow(QSize content, QSize room, int scrollBar)
{
    // A screen that tells no size is left to the window manager.
    if (room.isEmpty())
        return {false, content};
    bool tooWide = content.width() > room.width();
    bool tooTall = content.height() > room.height();
    if (!tooWide && !tooTall)
        return {false, content};
    // The scroll bar along one side takes its room from the other.
    if (tooTall && !tooWide)
        tooWide = content.width() + scrollBar > room.width();
    else if (tooWide && !tooTall)
        tooTall = content.height() + scrollBar > room.height();
    const QSize wanted(content.width() + (tooTall ? scrollBar : 0),
                       content.height() + (tooWide ? scrollBar : 0));
    return {true,
            QSize(std::min(wanted.width(), room.width()), std::min(wanted.height(), room.height())),
            tooWide, tooTall};
}

QPoint framePosition(const QRect &frame, const QRect &available)
{
    if (available.isEmpty())
        return frame.topLeft();
    // Right and bottom first, then left and top: where both cannot hold, the top left wins.
    const int x = std::max(std::min(frame.left(), available.right() + 1 - frame.width()),
                           available.left());
    const int y = std::max(std::min(frame.top(), available.bottom() + 1 - frame.height()),
                           available.top());
    return {x, y};
}

QPoint centredFramePosition(QSize frame, const QRect &available)
{
    QRect centred(QPoint(0, 0), frame);
    centred.moveCenter(available.center());
    return framePosition(centred, available);
}
