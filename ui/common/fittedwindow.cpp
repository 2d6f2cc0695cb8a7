#include "common/fittedwindow.h"

#include "common/colours.h"
#include "windows/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QMargins toldFrame(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

const QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Waits on the window's native side for the first exposure or move with a frame round it.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWindow *window, std::function<void()> then)
        : QObject(window)
        , then(std::move(then))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWindow *>(watched);
        if ((event->type() == QEvent::Expose || event->type() == QEvent::Move)
            && window->isExposed() && !window->frameMargins().isNull()) {
            window->removeEventFilter(this);
            deleteLater();
            then();
        }
        return false;
    }

private:
    std::function<void()> then;
};

// Moves the window's direct child widgets to another parent, in their order (which is their
// stacking order) and at their places, keeping those the program hid hidden.
void moveControls(QWidget *from, QWidget *to, const QWidget *except)
{
    QList<QWidget *> controls;
    for (QObject *child : from->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // A focus ring follows its control by itself.
        if (widget && widget != except && !widget->isWindow()
            && !qobject_cast<QFocusFrame *>(widget))
            controls.append(widget);
    }
    for (QWidget *control : std::as_const(controls)) {
        const bool hidden = control->testAttribute(Qt::WA_WState_ExplicitShowHide)
            && control->testAttribute(Qt::WA_WState_Hidden);
        control->setParent(to);
        control->setVisible(!hidden);
    }
}

// A scroll area that leaves bringing the focused control into view to the focus change alone:
// QScrollArea's own Tab handling would then scroll again, to the text cursor only.
// Scrolls along one axis so that a control from start, of length, is in a view of viewLength:
// the whole of it with some room round it where it fits, else as much as fits from its start.
// A control already wholly in view leaves the view as it is, so that nothing moves under the
// pointer.
void showAlong(QScrollBar *bar, int start, int length, int viewLength)
{
    if (start >= bar->value() && start + length <= bar->value() + viewLength)
        return;
    if (length >= viewLength) {
        bar->setValue(start);
        return;
    }
    const int room = std::min(50, (viewLength - length) / 2);
    if (start - room < bar->value())
        bar->setValue(start - room);
    else if (start + length + room > bar->value() + viewLength)
        bar->setValue(start + length + room - viewLength);
}

// A scroll area round a window's client area that scrolls whatever takes the focus inside it
// into view: the whole control, not only its text cursor as QScrollArea::ensureWidgetVisible
// does. It stops listening before it is taken apart, so that a focus moving while its
// controls go (as a window closes) never reaches a half-destroyed scroll area.
class ControlScroller : public QScrollArea
{
public:
    ControlScroller()
        : following(connect(qApp, &QApplication::focusChanged, this, &ControlScroller::follow))
    { }
    ~ControlScroller() override { disconnect(following); }

    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    void follow(QWidget *, QWidget *now)
    {
        QWidget *inside = widget();
        if (!now || !inside || !inside->isAncestorOf(now))
            return;
        const QRect place(now->mapTo(inside, QPoint(0, 0)), now->size());
        const QSize view = viewport()->size();
        showAlong(horizontalScrollBar(), place.left(), place.width(), view.width());
        showAlong(verticalScrollBar(), place.top(), place.height(), view.height());
    }

    QMetaObject::Connection following;
};

bool leftToTheWindowSystem(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

} // namespace

bool compositorDecidesWindows()
{
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

QSize roomOnScreen(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return {};
    const QSize free = compositorDecidesWindows()
        ? screen->geometry().size().shrunkBy(QMargins(0, 0, PanelRoom.width(), PanelRoom.height()))
        : screen->availableGeometry().size();
    return free.shrunkBy(frameMarginsOf(window));
}

int scrollBarRoom(const QWidget *window)
{
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const qreal ratio = window->devicePixelRatioF();
    return ratio == std::floor(ratio) ? bar : bar + 1;
}

void sizeWindow(QWidget *window, QSize fitted)
{
    if (!compositorDecidesWindows()) {
        window->setFixedSize(fitted);
        return;
    }
    window->setMinimumSize(fitted);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!leftToTheWindowSystem(window))
        window->resize(fitted);
}

void showScrollBars(QScrollArea *area, const WindowFit &fit)
{
    const auto policy = [](bool needed) {
        return needed || compositorDecidesWindows() ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff;
    };
    area->setHorizontalScrollBarPolicy(policy(fit.across));
    area->setVerticalScrollBarPolicy(policy(fit.down));
}

NaturalSizeOnRestore::NaturalSizeOnRestore(QWidget *window, std::function<QSize()> fitted)
    : QObject(window)
    , fitted(std::move(fitted))
{
    window->installEventFilter(this);
}

bool NaturalSizeOnRestore::eventFilter(QObject *watched, QEvent *event)
{
    if (!compositorDecidesWindows())
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates was = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        restoring = (was & (Qt::WindowMaximized | Qt::WindowFullScreen))
            && !leftToTheWindowSystem(window);
    } else if (event->type() == QEvent::Resize && restoring && !leftToTheWindowSystem(window)) {
        // The compositor's answer to the restore, which brings back the size from before with
        // the decorations counted in it twice; only then may the window choose its size, not
        // while the compositor still holds it maximized.
        restoring = false;
        if (const QSize size = fitted(); window->size() != size)
            QTimer::singleShot(0, window, [window, size] {
                if (!leftToTheWindowSystem(window))
                    window->resize(size);
            });
    }
    return QObject::eventFilter(watched, event);
}

QMargins frameMarginsOf(const QWidget *window)
{
    const QMargins told = toldFrame(window);
    return told.isNull() ? GuessedFrame : told;
}

void keepFrameOnScreen(QWidget *window, bool centre)
{
    const QScreen *screen = screenOf(window);
    if (!screen || compositorDecidesWindows())
        return;
    const QRect available = screen->availableGeometry();
    const bool known = !toldFrame(window).isNull();
    const QMargins frame = frameMarginsOf(window);
    const QPoint corner(frame.left(), frame.top());
    const QSize outer = window->size().grownBy(frame);

    QRect client(window->geometry().topLeft(), window->size());
    if (centre)
        client.moveCenter(available.center());
    // Once the frame is known the frame is centred; till then the window, as it always was.
    QPoint at = centre && known ? centredFramePosition(outer, available)
                                : framePosition(QRect(client.topLeft() - corner, outer), available);
    // The window without its frame goes there: the window manager puts the frame round it.
    window->setGeometry(QRect(at + corner, window->size()));
}

void whenFrameIsKnown(QWidget *window, std::function<void()> then)
{
    QWindow *native = window->windowHandle();
    if (!native)
        return;
    native->installEventFilter(new FrameWatch(native, std::move(then)));
}

QScrollArea *scrollerFor(QWidget *client, const QColor &background)
{
    QScrollArea *area = new ControlScroller;
    area->setObjectName(u"clientScroller"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setAlignment(Qt::AlignCenter);
    // No stop of its own in the Tab ring: the controls keep their order, and the one that takes
    // the focus is scrolled into view.
    area->setFocusPolicy(Qt::NoFocus);
    paintBackground(area->viewport(), background);
    area->setWidget(client);
    return area;
}

ScreenFitter::ScreenFitter(QWidget *window, const QColor &background)
    : QObject(window)
    , window(window)
    , background(background)
    , natural(window->size())
    , fitted(natural)
{
    window->installEventFilter(this);
    new NaturalSizeOnRestore(window, [this] { return fitted; });
    fit();
}

void ScreenFitter::fit()
{
    if (!screenOf(window))
        return;
    const WindowFit fit = fitWindow(natural, roomOnScreen(window), scrollBarRoom(window));
    fitted = fit.size;
    if (!fit.scrolls && !compositorDecidesWindows()) {
        if (area)
            unscroll();
        window->setFixedSize(natural);
        return;
    }
    if (!area)
        scroll();
    showScrollBars(area, fit);
    sizeWindow(window, fit.size);
    area->setGeometry(window->rect());
}

void ScreenFitter::scroll()
{
    QWidget *focus = window->focusWidget();
    auto *client = new QWidget;
    client->setObjectName(u"client"_s);
    client->setFixedSize(natural);
    fillBackground(client, background);
    area = scrollerFor(client, background);
    // In the window before the controls move, so that they stay in its Tab order.
    area->setParent(window);
    area->show();
    moveControls(window, client, area);
    if (focus)
        focus->setFocus();
}

void ScreenFitter::unscroll()
{
    QWidget *focus = window->focusWidget();
    moveControls(area->widget(), window, nullptr);
    delete std::exchange(area, nullptr);
    if (focus)
        focus->setFocus();
}

bool ScreenFitter::eventFilter(QObject *watched, QEvent *event)
{
    // The compositor may give the window any size: the scrolling client takes all of it.
    if (watched == window && event->type() == QEvent::Resize && area)
        area->setGeometry(window->rect());
    if (watched == window && event->type() == QEvent::Show && !shown) {
        shown = true;
        // Shown on another screen than the one it was made for, or moved to one later.
        fit();
        keepFrameOnScreen(window, true);
        connect(window->windowHandle(), &QWindow::screenChanged, this, [this] {
            fit();
            keepFrameOnScreen(window, false);
        });
        whenFrameIsKnown(window, [this] {
            fit();
            keepFrameOnScreen(window, true);
        });
    }
    return QObject::eventFilter(watched, event);
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_fittedwindow.cpp"
