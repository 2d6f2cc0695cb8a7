#include "main/tabstrip.h"

#include "common/twips.h"

TabStrip::TabStrip(QWidget *parent)
    : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
}

QSize TabStrip::tabSizeHint(int index) const
{
    // The frames start 315 twips below the top of the strip.
    QSize size = QTabBar::tabSizeHint(index);
    size.setHeight(qMin(size.height(), twips(315)));
    return size;
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_tabstrip.cpp"
