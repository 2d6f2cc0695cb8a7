// The yardstick for start-up and memory: a plain Qt window with the main
// window's client size (628 x 483 below a menu bar) and the same number and
// kinds of widgets, fonts and colours, but none of the program's own code.
// It quits after its first painted frame, exactly as bench_startup does.
#include "firstframe.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

QFont plainFont(bool bold = false, bool underline = false)
{
    QFont font;
    font.setFamilies({u"Verdana"_s, u"DejaVu Sans"_s});
    font.setPointSizeF(8.25);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// Sets the Window and WindowText roles and turns on setAutoFillBackground. Without that, a plain
// QWidget or QFrame would not paint its Window colour, and the amber or brown would not show.
void fill(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Always plain text in white. An unwrapped label is resized to its text by adjustSize, so the
// rectangle's width and height do not matter; the caption labels pass 0 x 0. A wrapped label keeps
// the rectangle's size.
QLabel *label(QWidget *parent, const QRect &rect, const QString &text, bool bold = false,
              bool wrap = false)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(rect);
    l->setTextFormat(Qt::PlainText);
    l->setFont(plainFont(bold));
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(palette);
    l->setWordWrap(wrap);
    if (!wrap)
        l->adjustSize();
    return l;
}

QPushButton *button(QWidget *parent, const QRect &rect, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(rect);
    b->setFont(plainFont(true));
    b->setAutoDefault(false);
    return b;
}

// Repeats "lorem" count times, joined by single spaces; words(3) gives "lorem lorem lorem", 17
// characters.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << u"lorem"_s;
    return list.join(u' ');
}

// One column of caption and value labels.
void rows(QWidget *parent, int count, int captionX, int valueX, int top, int step)
{
    // Row i sits at top + i * step. With rows(first, 10, 8, 136, 10, 24), row 9 sits at y = 226.
    // Values run from 3 to 6 words by i % 4, and only the last two rows wrap (rows 8 and 9 when
    // count is 10).
    for (int i = 0; i < count; ++i) {
        const int y = top + i * step;
        label(parent, QRect(captionX, y, 0, 0), u"Caption %1"_s.arg(i), true);
        label(parent, QRect(valueX, y, 150, 13), words(3 + i % 4), false, i >= count - 2);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The loop then ends only through the exit that quitAfterFirstFrame posts, not through any
    // window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    const QColor amber(159, 94, 21);
    const QColor brown(105, 70, 22);

    auto *window = new QMainWindow;
    window->setWindowTitle(u"Bare window"_s);
    window->setFont(plainFont());

    QMenu *file = window->menuBar()->addMenu(u"&File"_s);
    // Hidden actions and separators are still created as menu entries; they are only not shown.
    file->addAction(u"&First"_s)->setVisible(false);
    file->addSeparator()->setVisible(false);
    file->addAction(u"&Second"_s);
    QMenu *help = window->menuBar()->addMenu(u"&Help"_s);
    help->addAction(u"&Third"_s);
    help->addAction(u"&Fourth"_s);
    help->addSeparator();
    help->addAction(u"Fifth &one"_s);
    help->addSeparator();
    help->addAction(u"&Sixth"_s);
    window->menuBar()->addAction(u"&Seventh"_s);
    window->menuBar()->addAction(u"&Eighth"_s)->setVisible(false);

    auto *client = new QWidget(window);
    // A fixed size, together with the SetFixedSize constraint further down, makes the window's
    // client area exactly 628 x 483.
    client->setFixedSize(628, 483);
    fill(client, amber);
    window->setCentralWidget(client);

    auto *top = label(client, QRect(145, 0, 338, 27), words(16), true, true);
    top->setFont(plainFont(true, true));
    top->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The page behind.
    auto *back = new QFrame(client);
    back->setGeometry(0, 27, 627, 413);
    fill(back, brown);
    // second and first share one rectangle. Among siblings, a later child is stacked above an
    // earlier one, so first covers second, and the tab bar, made after both, sits over their top
    // edge.
    auto *second = new QFrame(back);
    second->setGeometry(2, 21, 623, 360);
    fill(second, brown);
    auto *first = new QFrame(back);
    first->setGeometry(2, 21, 623, 360);
    fill(first, brown);
    auto *tabs = new QTabBar(back);
    tabs->setGeometry(2, 0, 623, 51);
    tabs->setFont(plainFont(true));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->addTab(u"First tab"_s);
    tabs->addTab(u"Second tab page"_s);
    button(back, QRect(556, 383, 67, 27), u"&Return"_s);

    rows(first, 10, 8, 136, 10, 24);
    label(first, QRect(8, 256, 94, 13), u"Caption A"_s, true);
    label(first, QRect(324, 256, 100, 13), u"Caption B"_s, true);
    // Two boxes side by side at x = 8 and x = 8 + 316 = 324, each 293 wide. The vertical scroll
    // bar is always on, so the layout does not depend on how long the text is.
    for (int i = 0; i < 2; ++i) {
        auto *text = new QPlainTextEdit(first);
        text->setGeometry(8 + i * 316, 277, 293, 57);
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setPlainText(words(30));
    }
    new QWidget(first); // stands for the sign picture
    rows(second, 14, 4, 152, 4, 16);
    new QWidget(second); // stands for the deity picture
    button(second, QRect(483, 200, 60, 27), u"Prev"_s);
    button(second, QRect(556, 200, 60, 27), u"Next"_s);

    // The page in front.
    auto *input = new QGroupBox(u"Group box title"_s, client);
    input->setGeometry(0, 27, 627, 413);
    input->setFont(plainFont(true));
    fill(input, brown);
    // No pixmap is set, so this label shows nothing.
    auto *picture = new QLabel(input);
    picture->setGeometry(32, 16, 281, 377);
    label(input, QRect(360, 104, 232, 73), words(24), false, true);
    label(input, QRect(360, 224, 33, 13), u"Name"_s);
    auto *edit = new QLineEdit(input);
    edit->setGeometry(360, 240, 232, 20);
    edit->setFont(plainFont());
    label(input, QRect(360, 264, 27, 13), u"Day"_s);
    label(input, QRect(424, 264, 34, 13), u"Month"_s);
    label(input, QRect(532, 264, 26, 13), u"Year"_s);
    // Each combo box gets the numbers first to last, both included: 31 days, 12 months and 151
    // years (1900 to 2050).
    const struct
    {
        QRect rect;
        int first;
        int last;
    } lists[] = {{QRect(360, 280, 47, 21), 1, 31},
                 {QRect(424, 280, 90, 21), 1, 12},
                 {QRect(532, 280, 60, 21), 1900, 2050}};
    for (const auto &list : lists) {
        auto *box = new QComboBox(input);
        box->setGeometry(list.rect);
        box->setFont(plainFont());
        for (int i = list.first; i <= list.last; ++i)
            box->addItem(QString::number(i));
    }
    button(input, QRect(360, 312, 232, 27), u"&Start the thing now please"_s);
    // Focus is set before show(), so it takes effect when the window first becomes active.
    edit->setFocus();

    // The strip runs from y = 440 to 483, the bottom edge of the client area.
    auto *bottom = new QFrame(client);
    bottom->setGeometry(0, 440, 627, 43);
    bottom->setFrameShape(QFrame::Box);
    fill(bottom, amber);
    // Two identical banners on the same rectangle; the second is stacked over the first.
    for (int i = 0; i < 2; ++i) {
        auto *banner = label(bottom, QRect(8, 11, 607, 27), words(20), true, true);
        banner->setFont(plainFont(true, true));
        banner->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        fill(banner, amber);
    }

    // With SetFixedSize, adjustSize fixes the window at the client size plus the menu bar, and the
    // window cannot be resized.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->adjustSize();
    window->show();
    // The filter is installed before exec(), so it still sees the first paint event, which arrives
    // from the event loop. Its parent is the window, so it is deleted along with it.
    new quitAfterFirstFrame(window);
    return app.exec();
}
