#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// How a window meets the screen. The program's windows have fixed layouts; where the screen's
// free area cannot hold one (a small laptop screen at 150 %, a full-HD one at 200 %), the window
// is made to fit and its client area scrolls inside it.
struct WindowFit
{
    bool scrolls = false;
    QSize size;          // the window without its frame
    bool across = false; // the client scrolls from side to side
    bool down = false;   // the client scrolls up and down
};

// content: the window at its own size, menu bar and client area; room: the screen's free
// area less the window's frame; scrollBar: how much room a scroll bar takes.
WindowFit fitWindow(QSize content, QSize room, int scrollBar);

// What a window leaves of a screen whose free area the window system does not tell: on Wayland a
// client learns only the whole output, and a panel (GNOME's top bar of 32 pixels, Plasma's of 44)
// or a dock at the side takes some of it.
inline constexpr QSize PanelRoom(64, 48);

// The frame a window manager draws round a window that is not on show yet, and so has not been
// told its real one: a title bar and thin borders, as most draw them.
inline constexpr QMargins GuessedFrame(4, 32, 4, 4);

// Where a window's frame goes, title bar included: moved the least from frame that puts it
// wholly inside the free area. One larger than the area has its top left corner at the
// area's, so the title bar with its buttons stays within reach.
QPoint framePosition(const QRect &frame, const QRect &available);

// The frame, of the given size, in the middle of the free area, and whole on it as far as it fits.
QPoint centredFramePosition(QSize frame, const QRect &available);
