#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The one widget of a window by its object name, the way a screen reader or a tester sees the
// window: the windows keep their widgets private. A name that finds no widget of the type, or
// more than one, stops the test program with the name (a test cannot go on without it).
template<typename T>
T *widgetNamed(const QObject *window, const QString &name)
{
    const QList<T *> found = window->findChildren<T *>(name);
    if (found.size() != 1) {
        const QByteArray why = QByteArray::number(found.size()) + " widgets named " + name.toUtf8()
            + " of type " + T::staticMetaObject.className();
        qFatal("%s", why.constData());
    }
    return found.first();
}
