#pragma once

#include <QFocusFrame>

// A ring round the control of a window that has the keyboard, in the text colour of what the
// control stands on. The program's pages are brown, amber, navy or white whatever the desktop's
// colours, and the rings the styles draw in their highlight colour can all but vanish on them;
// this one has the contrast of the page's own text. Links and the tab row mark their focus
// themselves and get none.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    // Follows the focus within window for as long as the window lives.
    static void follow(QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusRing(QWidget *parent);
};
