#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QSize>

#include <functional>

class QEvent;
class QLayout;
class QScrollArea;
class QWidget;
struct WindowFit;

// True where the compositor decides where windows go and what size they take (Wayland). It may
// ask a window for any size at or above its least (maximized, full screen, tiled), and ends a
// window that answers with another; it places windows itself, and tells a client only the whole
// output, not the free area beside its panels. Under X11 the window manager keeps a window of fixed
// size as it is and lets the program place it.
bool compositorDecidesWindows();

// The room on the window's screen for the window without its frame: the free area where the
// window system tells it, the output less room for panels where it does not.
QSize roomOnScreen(const QWidget *window);

// How much room a scroll bar of the window takes, a pixel more where a logical pixel is not a
// whole number of the screen's (at 125 % or 150 % the window system may round the window's size
// down by a pixel).
int scrollBarRoom(const QWidget *window);

// Gives a top-level window its fitted size: fixed under X11; on Wayland the least it may take,
// any size above it, and the fitted size itself unless maximized or full screen.
void sizeWindow(QWidget *window, QSize fitted);

// The scroll bars a client needs in the fitted window: only those of the directions it is too
// large for, so that a window short in height alone has no bar along its foot. A window the
// compositor sizes shows either as the size given to it needs.
void showScrollBars(QScrollArea *area, const WindowFit &fit);

// A top-level window that comes back from maximized or full screen takes its fitted size again:
// Wayland leaves the size to the window then.
class NaturalSizeOnRestore : public QObject
{
public:
    NaturalSizeOnRestore(QWidget *window, std::function<QSize()> fitted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<QSize()> fitted;
    bool restoring = false; // back from maximized or full screen, till the compositor agrees
};

// A window's frame margins: the real ones once the window manager has told them, until then
// the usual ones (GuessedFrame).
QMargins frameMarginsOf(const QWidget *window);

// Moves a top-level window so that its whole frame, title bar included, lies on the free area
// of its screen: centred there first when centre is true, else moved the least from where it is.
// Where the compositor places windows (Wayland) it does nothing: a dialog is centred on its
// parent by the compositor.
void keepFrameOnScreen(QWidget *window, bool centre);

// Calls back once, when the window manager has told the shown window its frame (its first
// exposure with frame margins); then a window can be placed by its real frame.
void whenFrameIsKnown(QWidget *window, std::function<void()> then);

// A scroll area round a client of fixed size, which keeps its size and its controls their
// places: no frame, no stop of its own in the Tab ring, the client in the middle of a larger
// view with the client's background round it to the edges, and whatever inside the client takes
// the focus (by Tab, a key or the program) scrolled into view where it is not wholly in view.
QScrollArea *scrollerFor(QWidget *client, const QColor &background);

// Fits a top-level window of fixed size whose controls sit at fixed places (the exit screen, the
// About box) to the free area of its screen. Where the area holds it, nothing changes. Where it
// does not, the window is made to fit, its controls move, in their order and at their places,
// into a client widget that scrolls inside it, and the window is kept whole on the screen; on
// show, and again once its real frame is known. Where the compositor sizes windows (Wayland) the
// controls are in the scrolling client from the start, so that the window takes any size asked
// of it, with the client in the middle.
class ScreenFitter : public QObject
{
    Q_OBJECT

public:
    // Call once the window has its fixed size and its controls.
    ScreenFitter(QWidget *window, const QColor &background);

    // Fits the window to the screen it is on now.
    void fit();
    // The scroll area while the window scrolls; none while it does not.
    QScrollArea *scroller() const { return area; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scroll();
    void unscroll();

    QWidget *window;
    QColor background;
    QSize natural; // the window at its own size
    QSize fitted;  // the window as it fits the screen it is on
    QScrollArea *area = nullptr;
    bool shown = false;
};
