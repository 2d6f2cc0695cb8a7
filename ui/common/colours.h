#pragma once

#include <QColor>

class QWidget;

// The amber of the main window, its banners and the About box.
inline constexpr QColor WindowAmber(159, 94, 21);

// The widget fills its background with colour; what it holds keeps its own colours.
void fillBackground(QWidget *widget, const QColor &colour);

// The widget fills its background with colour and writes in white: a page or frame
// whose labels all read white.
void paintBackground(QWidget *widget, const QColor &colour);

// The widget's text, a label's or a check box's, in colour.
void setTextColour(QWidget *widget, const QColor &colour);
