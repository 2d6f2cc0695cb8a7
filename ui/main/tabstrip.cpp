#include "main/tabstrip.h"

#include "common/twips.h"

#include <QStyleOptionTab>
#include <QStylePainter>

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

void TabStrip::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    // The chosen tab last, as QTabBar does: styles let it overlap its neighbours.
    for (int i = 0; i < count(); ++i) {
        if (i != currentIndex())
            paintTab(painter, i, text);
    }
    if (currentIndex() >= 0)
        paintTab(painter, currentIndex(), text);
}

void TabStrip::paintTab(QStylePainter &painter, int index, const QColor &text) const
{
    QStyleOptionTab tab;
    initStyleOption(&tab, index);
    // The style draws the tab itself; its own focus mark gives way to the ring below.
    tab.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_TabBarTabShape, tab);
    // Whatever colours the style mixes the name from, they are all the page's text colour.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = QPalette::ColorRole(role);
        if (colourRole != QPalette::Window && colourRole != QPalette::Base
            && colourRole != QPalette::Button)
            tab.palette.setColor(colourRole, text);
    }
    painter.drawControl(QStyle::CE_TabBarTabLabel, tab);
    if (hasFocus() && index == currentIndex()) {
        painter.setPen(QPen(text, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(tabRect(index)).adjusted(2, 2, -2, -2));
    }
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_tabstrip.cpp"
