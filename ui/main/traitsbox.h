#pragma once

#include <QPlainTextEdit>

// A read-only text box whose text can be selected and read but never carried
// out of the program: no copy, cut or drag, and selecting does not claim the
// desktop's selection clipboard. The clipboards themselves are left alone, so
// whatever the user copied in other programs stays there. It shows whole lines
// in any style, and no blinking text cursor.
class TraitsBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TraitsBox(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;

private:
    void useDesktopColoursForScrollBars();
    void showWholeLines();
    // Extends the selection for a selection key; false for any other key.
    bool extendSelection(QKeyEvent *event);

    // The text control would publish every mouse selection to the X11
    // selection clipboard, so selection by mouse is done here instead.
    bool selecting = false;
};
