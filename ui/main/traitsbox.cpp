#include "main/traitsbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>

TraitsBox::TraitsBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Selectable by the mouse; the selection keys are handled here (extendSelection). Left out
    // of the text control's flags, the keyboard flag would show a blinking text cursor in a box
    // nobody can type into; the other keys scroll the text.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The text's padding is room round the viewport (showWholeLines), not a margin inside it.
    document()->setDocumentMargin(0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    useDesktopColoursForScrollBars();
}

// The box is drawn in the page's colours, white on brown, and its scroll
// bars would take the white for their arrows while keeping the desktop's
// light buttons. They keep the desktop's colours, all of them, instead.
void TraitsBox::useDesktopColoursForScrollBars()
{
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()}) {
        const QPalette desktop = QApplication::palette(bar);
        QPalette own;
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colourRole = QPalette::ColorRole(role);
                own.setBrush(group, colourRole, desktop.brush(group, colourRole));
            }
        }
        bar->setPalette(own);
    }
}

void TraitsBox::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // The desktop's colours changed (a dark theme switched on, say).
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        useDesktopColoursForScrollBars();
    // A style's frame or a font of another height.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        showWholeLines();
}

void TraitsBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    showWholeLines();
}

// The box shows whole lines, never the top half of one at its foot. The text control lays the
// lines out from the top of its viewport, the first at the very top and, once scrolled, each
// after the gap between lines; so the viewport is made a whole number of lines high, inside the
// padding the text always had, and what is left over goes below it.
void TraitsBox::showWholeLines()
{
    constexpr int Padding = 4;
    const int line = fontMetrics().lineSpacing();
    const int room = contentsRect().height() - 2 * Padding;
    const int spare = room > line ? room % line : 0;
    if (viewportMargins() != QMargins(Padding, Padding, Padding, Padding + spare))
        setViewportMargins(Padding, Padding, Padding, Padding + spare);
}

namespace {

// The keys that would carry the text out, or put text in.
bool isClipboardKey(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)
        || event->matches(QKeySequence::Paste)
        || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)
        || (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ShiftModifier);
}

} // namespace

void TraitsBox::keyPressEvent(QKeyEvent *event)
{
    if (isClipboardKey(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // The text control's own select-all also claims the selection clipboard.
        selectAll();
        event->accept();
        return;
    }
    // So does every selection made with the keyboard: extend it here instead.
    if (extendSelection(event))
        return;
    // With no text cursor to move there, the keys for the start and the end of the text scroll
    // to them, as Home and End do.
    if (event->matches(QKeySequence::MoveToStartOfDocument)
        || event->matches(QKeySequence::MoveToEndOfDocument)) {
        verticalScrollBar()->triggerAction(event->matches(QKeySequence::MoveToStartOfDocument)
                                               ? QAbstractSlider::SliderToMinimum
                                               : QAbstractSlider::SliderToMaximum);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TraitsBox::extendSelection(QKeyEvent *event)
{
    static const struct
    {
        QKeySequence::StandardKey key;
        QTextCursor::MoveOperation move;
    } selectionKeys[] = {
        {QKeySequence::SelectNextChar, QTextCursor::NextCharacter},
        {QKeySequence::SelectPreviousChar, QTextCursor::PreviousCharacter},
        {QKeySequence::SelectNextWord, QTextCursor::NextWord},
        {QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord},
        {QKeySequence::SelectNextLine, QTextCursor::Down},
        {QKeySequence::SelectPreviousLine, QTextCursor::Up},
        {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine},
        {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine},
        {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock},
        {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock},
        {QKeySequence::SelectStartOfDocument, QTextCursor::Start},
        {QKeySequence::SelectEndOfDocument, QTextCursor::End},
        {QKeySequence::SelectNextPage, QTextCursor::Down},
        {QKeySequence::SelectPreviousPage, QTextCursor::Up},
    };
    for (const auto &selection : selectionKeys) {
        if (!event->matches(selection.key))
            continue;
        const bool page = selection.key == QKeySequence::SelectNextPage
            || selection.key == QKeySequence::SelectPreviousPage;
        const int lines = page ? qMax(1, viewport()->height() / fontMetrics().lineSpacing()) : 1;
        QTextCursor cursor = textCursor();
        cursor.movePosition(selection.move, QTextCursor::KeepAnchor, lines);
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return true;
    }
    return false;
}

void TraitsBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTextCursor cursor = cursorForPosition(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        QTextCursor extended = textCursor();
        extended.setPosition(cursor.position(), QTextCursor::KeepAnchor);
        cursor = extended;
    }
    setTextCursor(cursor);
    selecting = true;
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void TraitsBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!selecting || !(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursorForPosition(event->position().toPoint()).position(),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
}

void TraitsBox::mouseReleaseEvent(QMouseEvent *event)
{
    selecting = false;
    event->accept();
}

void TraitsBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        QTextCursor cursor = cursorForPosition(event->position().toPoint());
        cursor.select(QTextCursor::WordUnderCursor);
        setTextCursor(cursor);
    }
    event->accept();
}

QMimeData *TraitsBox::createMimeDataFromSelection() const
{
    // Should any path still ask, it gets nothing to carry.
    return new QMimeData;
}

bool TraitsBox::canInsertFromMimeData(const QMimeData *) const
{
    return false;
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_traitsbox.cpp"
