#pragma once

#include "exit/frmexit.h"

#include <QApplication>
#include <QWidget>

// The exit screen on show among the program's top-level windows; none while it is not.
inline frmExit *visibleExitScreen()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *screen = qobject_cast<frmExit *>(top); screen && screen->isVisible())
            return screen;
    }
    return nullptr;
}
