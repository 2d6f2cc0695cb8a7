#include "common/windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    window->move(frame.topLeft());
}

bool liesAbove(const QWidget *a, const QWidget *b)
{
    const QWidget *parent = a->parentWidget();
    if (!parent || parent != b->parentWidget())
        return false;
    const QObjectList &siblings = parent->children();
    return siblings.indexOf(a) > siblings.indexOf(b);
}
