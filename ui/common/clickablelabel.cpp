#include "common/clickablelabel.h"

#include "common/accessibleroles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    installAccessibleRoles();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::activate()
{
    emit clicked();
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = pressed;
    pressed = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (plain) {
            // A held key opens the page once; its repeats go nowhere else
            // either (not to a dialog's default button, say).
            event->accept();
            if (repeats.isFreshPress(event->key(), event->isAutoRepeat(), event->timestamp()))
                activate();
            return;
        }
        break;
    default: break;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::keyReleaseEvent(QKeyEvent *event)
{
    repeats.noteRelease(event->key(), event->isAutoRepeat(), event->timestamp());
    QLabel::keyReleaseEvent(event);
}

void ClickableLabel::focusOutEvent(QFocusEvent *event)
{
    repeats.forget();
    QLabel::focusOutEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A dotted frame in the link's own colour, so it shows on whatever the
    // label is drawn on; it is there only while the keyboard is on the link.
    QPainter painter(this);
    QPen pen(palette().color(foregroundRole()), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_clickablelabel.cpp"
