#pragma once

#include <QColor>

class QWidget;

// The amber of the main window, its banners and the About box.
inline constexpr QColor WindowAmber(159, 94, 21);

// The widget fills its background with colour; what it holds keeps its own colours.
void fillBackground(QWidget *widget, const QColor &colour);

// The widget fills its background with colour and writes in text (white unless told): a page
// or frame whose labels, and whatever else writes in the window's text colour, read on it
// whatever the desktop's colours.
void paintBackground(QWidget *widget, const QColor &colour, const QColor &text = Qt::white);

// The widget's text, a label's or a check box's, in colour, in every role a style may draw
// such text with.
void setTextColour(QWidget *widget, const QColor &colour);

// A box the user types into, drawn in its own pair of colours: text on base.
void setBoxColours(QWidget *widget, const QColor &text, const QColor &base);
