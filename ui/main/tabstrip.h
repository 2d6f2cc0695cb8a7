#pragma once

#include <QTabBar>

class QStylePainter;

// The row of tabs above the result frames. Its tabs are kept within the strip
// that the frames leave uncovered, so the frame in front never cuts them off.
// Both tabs' names read in the page's own text colour, and the chosen tab is
// ringed in it while the row has the keyboard: some styles fade the other
// tab's name, or ring the chosen one in their highlight colour, and on the
// page's brown either all but vanishes.
class TabStrip : public QTabBar
{
    Q_OBJECT

public:
    explicit TabStrip(QWidget *parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintTab(QStylePainter &painter, int index, const QColor &text) const;
};
