/*
 * Tests a read-only text box whose text the user can select and scroll but cannot type into, drag
 * out or copy out. Before each test, init makes a fresh box holding the traits sentence, shows it,
 * waits until it is active, and fills both clipboards with another program's text.
 * checkClipboardsUntouched then confirms that text is still there after each action. The
 * data-driven test sends its eleven rows through one branch on the action string, and cleanup
 * deletes the box so no test sees another's selection.
 */
#include "main/traitsbox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include <memory>

using namespace Qt::StringLiterals;

// Whatever the user does in a traits box, its text never reaches a clipboard,
// and what other programs put there stays.
class tst_TraitsBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textCanBeSelectedButNotTyped();
    void nothingTheUserDoesCarriesTheTextOut_data();
    void nothingTheUserDoesCarriesTheTextOut();
    void dragCarriesNoText();
    void focusShowsNoTextCursor();
    void keysScrollTheTextLineByLine();

private:
    void fillClipboards();
    void checkClipboardsUntouched();

    TraitsBox *box = nullptr;
    const QString theirs = u"copied in another program"_s;
    const QString traits = u"You are generous, warm-hearted and loyal to a fault."_s;
};

void tst_TraitsBox::init()
{
    box = new TraitsBox;
    box->resize(300, 60);
    box->setPlainText(traits);
    box->show();
    box->activateWindow();
    // Simulated keys and clicks reach the box only once it is the active window, so a failed wait
    // stops the test before any action runs.
    QVERIFY(QTest::qWaitForWindowActive(box));
    // With both clipboards holding the other program's text first, any later change can only come
    // from the box.
    fillClipboards();
}

void tst_TraitsBox::cleanup()
{
    delete box;
    box = nullptr;
}

void tst_TraitsBox::fillClipboards()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(theirs, QClipboard::Clipboard);
    // The platform clipboard may report the new text late, so this polls until it does; otherwise
    // later checks could compare against an older value.
    QTRY_COMPARE(clipboard->text(QClipboard::Clipboard), theirs);
    // Only platforms that report a selection clipboard, such as X11's primary selection, get it
    // filled and checked.
    if (clipboard->supportsSelection()) {
        clipboard->setText(theirs, QClipboard::Selection);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), theirs);
    }
}

void tst_TraitsBox::checkClipboardsUntouched()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    QTest::qWait(50); // let any stray clipboard traffic arrive
    QCOMPARE(clipboard->text(QClipboard::Clipboard), theirs);
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), theirs);
}

void tst_TraitsBox::textCanBeSelectedButNotTyped()
{
    // Typing, Backspace and a Ctrl+V paste must all leave the text as it was.
    QTest::keyClicks(box, u"xyz"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), traits);
    QVERIFY(box->isReadOnly());

    // A cursor at the document's start gives the first character's rectangle, so dragging 80
    // pixels right from its centre selects a prefix of traits.
    const QPoint start = box->cursorRect(QTextCursor(box->document())).center();
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(box->viewport(), start + QPoint(80, 0));
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, start + QPoint(80, 0));
    QVERIFY(box->textCursor().hasSelection());
    QVERIFY(traits.startsWith(box->textCursor().selectedText()));
}

void tst_TraitsBox::nothingTheUserDoesCarriesTheTextOut_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("drag a selection") << u"drag"_s;
    QTest::newRow("double-click a word") << u"double"_s;
    QTest::newRow("select all, Ctrl+C") << u"copy"_s;
    QTest::newRow("select all, Ctrl+Insert") << u"insert"_s;
    QTest::newRow("select all, Ctrl+X") << u"cut"_s;
    QTest::newRow("select all, Shift+Delete") << u"shiftdelete"_s;
    QTest::newRow("Shift+End, Ctrl+C") << u"shiftend"_s;
    QTest::newRow("Shift+Right twice") << u"shiftright"_s;
    QTest::newRow("Ctrl+Shift+End") << u"ctrlshiftend"_s;
    QTest::newRow("Shift+PageDown") << u"shiftpagedown"_s;
    QTest::newRow("mouse passes over") << u"hover"_s;
}

void tst_TraitsBox::nothingTheUserDoesCarriesTheTextOut()
{
    QFETCH(QString, action);
    QWidget *viewport = box->viewport();
    const QPoint start(5, 8);
    // Mouse actions go to the viewport, where the scroll area's mouse events arrive; key actions
    // go to the box itself.
    if (action == u"drag") {
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, start + QPoint(120, 0));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(120, 0));
        QVERIFY(box->textCursor().hasSelection());
    } else if (action == u"double") {
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, start + QPoint(10, 0));
        QVERIFY(box->textCursor().hasSelection());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(10, 0));
    } else if (action == u"hover") {
        for (int x = 0; x < box->width(); x += 20)
            QTest::mouseMove(viewport, QPoint(x, 10));
    } else {
        // Each key row starts from the text's start, so Shift+Right twice selects exactly
        // traits.left(2).
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        if (action == u"shiftend") {
            QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        } else if (action == u"shiftright") {
            QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
            QCOMPARE(box->textCursor().selectedText(), traits.left(2));
        } else if (action == u"ctrlshiftend") {
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(box->textCursor().selectedText(), traits);
        } else if (action == u"shiftpagedown") {
            QTest::keyClick(box, Qt::Key_PageDown, Qt::ShiftModifier);
        } else {
            // The rows "copy", "insert", "cut" and "shiftdelete" select everything with Ctrl+A
            // before pressing their key.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        }
        QVERIFY(box->textCursor().hasSelection());
        // The rows "shiftright", "ctrlshiftend" and "shiftpagedown" only select, which checks that
        // a selection alone leaves the selection clipboard as it was.
        if (action == u"copy" || action == u"shiftend")
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        else if (action == u"insert")
            QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier);
        else if (action == u"cut")
            QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        else if (action == u"shiftdelete")
            QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier);
    }
    checkClipboardsUntouched();
    // Cut and Shift+Delete would remove text from an editable box, so the text must still equal
    // traits.
    QCOMPARE(box->toPlainText(), traits);
}

void tst_TraitsBox::dragCarriesNoText()
{
    // What a drag (or any other export of the selection) would carry.
    struct Exporter : TraitsBox
    {
        // createMimeDataFromSelection is protected, so this subclass exposes it; an object with no
        // formats gives a drag nothing to carry.
        QMimeData *exported() const { return createMimeDataFromSelection(); }
    };
    Exporter exporter;
    exporter.setPlainText(traits);
    exporter.selectAll();
    QVERIFY(exporter.textCursor().hasSelection());
    std::unique_ptr<QMimeData> data(exporter.exported());
    QVERIFY(data);
    QVERIFY(data->formats().isEmpty());
    // With no context menu, there is no Copy entry to reach the text either.
    QCOMPARE(exporter.contextMenuPolicy(), Qt::NoContextMenu);
}

// A box nobody can type into takes the keyboard without a blinking text cursor: with the
// keyboard or without, its text looks the same.
void tst_TraitsBox::focusShowsNoTextCursor()
{
    box->clearFocus();
    QTRY_VERIFY(!box->hasFocus());
    // This grab is the reference picture without focus; any drawn text cursor would make a later
    // grab differ from it.
    const QImage without = box->viewport()->grab().toImage();
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->viewport()->grab().toImage(), without);
    // Half a blink later too.
    QTest::qWait(QApplication::cursorFlashTime() / 2 + 50);
    QCOMPARE(box->viewport()->grab().toImage(), without);
}

// Down and Up move the text a line, Page Down and Page Up a boxful, at once: there is no text
// cursor to walk to the box's edge first.
void tst_TraitsBox::keysScrollTheTextLineByLine()
{
    // Eight copies joined by spaces wrap into many lines in a 300 by 60 box, so the bar's maximum
    // is more than four.
    box->setPlainText(QStringList(8, traits).join(u' '));
    box->setFocus(Qt::TabFocusReason);
    QScrollBar *bar = box->verticalScrollBar();
    QVERIFY(bar->maximum() > 4);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(bar->value(), 1);
    QTest::keyClick(box, Qt::Key_PageDown);
    // With a page step of p, Down and then Page Down reach 1 + p, and Up brings the bar back to p.
    QCOMPARE(bar->value(), 1 + bar->pageStep());
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(bar->value(), bar->pageStep());
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    // None of the scrolling keys changed the text.
    QCOMPARE(box->toPlainText(), QStringList(8, traits).join(u' '));
}

QTEST_MAIN(tst_TraitsBox)
#include "tst_traitsbox.moc"
