#include "common/focusring.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTabBar>

#include <algorithm>
#include <memory>

namespace {

bool wantsRing(const QWidget *window, const QWidget *focus)
{
    return focus && focus != window && window->isAncestorOf(focus) && focus->window() == window
        && !qobject_cast<const QLabel *>(focus) && !qobject_cast<const QTabBar *>(focus);
}

} // namespace

FocusRing::FocusRing(QWidget *parent)
    : QFocusFrame(parent)
{
    setObjectName(QStringLiteral("focusRing"));
}

void FocusRing::follow(QWidget *window)
{
    // The ring lives among the controls' siblings and goes with them when they go (the scroll
    // area of a small screen, say); a new one is made when the last is gone.
    auto ring = std::make_shared<QPointer<FocusRing>>();
    QObject::connect(qApp, &QApplication::focusChanged, window,
                     [window, ring](QWidget *, QWidget *now) {
                         if (!wantsRing(window, now)) {
                             if (*ring)
                                 (*ring)->setWidget(nullptr);
                             return;
                         }
                         if (!*ring)
                             *ring = new FocusRing(window);
                         (*ring)->setWidget(now);
                     });
}

void FocusRing::paintEvent(QPaintEvent *)
{
    if (!widget() || !parentWidget())
        return;
    // The frame stands round the control by the style's focus-frame margins; the ring fills them.
    const int width = std::min((this->width() - widget()->width()) / 2,
                               (this->height() - widget()->height()) / 2);
    if (width <= 0)
        return;
    QPainter painter(this);
    painter.setPen(QPen(parentWidget()->palette().color(QPalette::WindowText), width, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    const qreal inset = width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_focusring.cpp"
