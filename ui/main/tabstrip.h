#pragma once

#include <QTabBar>

// The row of tabs above the result frames. Its tabs are kept within the strip
// that the frames leave uncovered, so the frame in front never cuts them off.
class TabStrip : public QTabBar
{
    Q_OBJECT

public:
    explicit TabStrip(QWidget *parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
};
