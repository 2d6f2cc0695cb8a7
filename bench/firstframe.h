#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Ends the event loop right after a window's first frame: the window's own
// paint event arrives while its backing store is being painted, and the flush
// to the screen follows in the same call, so an exit posted from there runs
// once the frame is out. Both start-up programs use this, so both stop at the
// same point.
class quitAfterFirstFrame : public QObject
{
public:
    explicit quitAfterFirstFrame(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!done && event->type() == QEvent::Paint) {
            done = true;
            // exit(), not quit(): quit() would first close every window, and
            // the program answers a closed main window with its exit screen.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done = false;
};
