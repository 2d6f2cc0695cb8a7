#pragma once

class QComboBox;
class QString;

// The least width at which a pick-only list shows text whole in its style. Styles pad the label
// of a list differently (Adwaita's by far the most), and what they tell of it, a size hint with
// room to spare, says too little: so the style is asked to draw the label of the list with the
// text, in a box far wider than it needs, and where the ink ends, with the room the style keeps
// to the right of its label field, gives the width.
int listWidthFor(const QComboBox *list, const QString &text);

// The entry of a list that takes the most room in its font.
QString widestEntry(const QComboBox *list);
