// Every window reads the same whatever style and colours the desktop brings. Under the Fusion
// and Windows styles with a light and a dark palette, and GNOME's Adwaita and Adwaita-Dark
// (Debian's adwaita-qt6) with their own (Debian 12 has no Qt 6 build of KDE's Breeze):
//   - every text reads at 4.5 : 1 against what is drawn behind it (3 : 1 when large), measured
//     from the window as the style renders it, not from what the program asked for;
//   - no list or box cuts what it shows: the longest month, the widest year and day, the form's
//     hints; no traits box shows part of a line;
//   - the control that has the keyboard is ringed at 3 : 1 against what was there before.

#include "about/frmabout.h"
#include "common/clickablelabel.h"
#include "common/colours.h"
#include "exit/frmexit.h"
#include "main/birthhourdialog.h"
#include "main/frmmain.h"
#include "main/traitsbox.h"
#include "support/contrast.h"
#include "support/darkpalette.h"
#include "support/fakedesktop.h"
#include "support/widgetnamed.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

constexpr double Readable = 4.5;
constexpr double ReadableLarge = 3.0;
constexpr double FocusVisible = 3.0;

// A piece of text a widget draws: where, in the widget, and whether it is large.
struct TextArea
{
    QString what;
    QRect area;
    bool large = false;
};

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

TextArea areaOf(const QWidget *widget, const QString &what, const QRect &area)
{
    const QFont font = widget->font();
    return {nameOf(widget) + what, area, isLargeText(font.pointSizeF(), font.bold())};
}

QRect buttonTextArea(const QAbstractButton *button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button);
}

QRect listTextArea(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.currentText = list->currentText();
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .adjusted(1, 0, -1, 0);
}

// Where a box draws its text: inside its frame and its text margins.
QRect boxTextArea(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame()
        ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
        : 0;
    return box->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, box)
        .marginsRemoved(box->textMargins())
        .adjusted(1, 0, -1, 0);
}

// Where each kind of widget draws its text.
QList<TextArea> textAreasOf(const QWidget *widget)
{
    QList<TextArea> areas;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (!label->text().isEmpty())
            areas.append(areaOf(label, QString(), label->contentsRect()));
    } else if (const auto *box = qobject_cast<const QCheckBox *>(widget)) {
        areas.append(areaOf(box, QString(), buttonTextArea(box, QStyle::SE_CheckBoxContents)));
    } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        if (!button->text().isEmpty())
            areas.append(
                areaOf(button, QString(), buttonTextArea(button, QStyle::SE_PushButtonContents)));
    } else if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
        if (!list->isEditable()) // an editable list's text is its line edit's
            areas.append(areaOf(list, QString(), listTextArea(list)));
    } else if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
        if (!line->text().isEmpty())
            areas.append(areaOf(line, QString(), boxTextArea(line)));
    } else if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget)) {
        if (!text->toPlainText().isEmpty())
            areas.append(areaOf(text, QString(), text->viewport()->geometry()));
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            areas.append(
                areaOf(tabs, u" (tab %1)"_s.arg(i + 1), tabs->tabRect(i).adjusted(4, 4, -4, -4)));
    } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        if (!group->title().isEmpty())
            areas.append(areaOf(group, u" (title)"_s,
                                QRect(0, 0, group->width(), group->fontMetrics().height())));
    } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
        for (QAction *action : bar->actions()) {
            if (action->isVisible())
                areas.append(areaOf(bar, u" ("_s + action->text() + u')',
                                    bar->actionGeometry(action).adjusted(2, 2, -2, -2)));
        }
    }
    return areas;
}

// Every visible text of the window that reads at less than it needs, as rendered. Selected text
// is drawn in the desktop's selection colours, a pair of its own: boxes are read unselected.
QStringList unreadable(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->deselect();
    const QImage image = window->grab().toImage();
    QStringList problems;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (const QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        for (const TextArea &text : textAreasOf(widget)) {
            const QRect area(widget->mapTo(window, text.area.topLeft()), text.area.size());
            const DrawnText drawn = drawnText(image, area);
            if (drawn.ratio < (text.large ? ReadableLarge : Readable))
                problems.append(u"%1: %2 on %3 reads at %4 : 1"_s.arg(
                    text.what, drawn.text.name(), drawn.background.name(),
                    QString::number(drawn.ratio, 'f', 2)));
        }
    }
    return problems;
}

// The ink of a list's or box's text as the window shows it, and as a twin of it shows it with
// room to spare both ways: the same, or the box cuts its text.
template<typename Box>
QString cutText(QWidget *window, Box *box, const std::function<QRect(Box *)> &textArea)
{
    const QRect area = textArea(box);
    const QRect own = inkIn(
        window->grab(QRect(box->mapTo(window, area.topLeft()), area.size())).toImage(),
        QRect(QPoint(0, 0), area.size()));
    Box twin;
    twin.setStyle(box->style());
    twin.setPalette(box->palette());
    twin.setFont(box->font());
    QString text;
    if constexpr (std::is_same_v<Box, QComboBox>) {
        text = box->currentText();
        twin.addItem(text);
    } else {
        text = box->text();
        twin.setFrame(box->hasFrame());
        twin.setText(text);
        twin.deselect();
    }
    twin.resize(box->width() + 200, std::max(box->height(), box->sizeHint().height()) + 20);
    twin.show();
    const QRect roomy = inkIn(twin.grab().toImage(), textArea(&twin));
    // A pixel's leeway for where anti-aliasing falls.
    if (own.width() >= roomy.width() - 1 && own.height() >= roomy.height() - 1)
        return QString();
    return u"%1 shows \"%2\" in %3 x %4 of ink, whole it takes %5 x %6"_s.arg(
        nameOf(box), text, QString::number(own.width()), QString::number(own.height()),
        QString::number(roomy.width()), QString::number(roomy.height()));
}

// The rows of a rendering that hold ink, as runs: one run a line of text.
QList<int> inkRuns(const QImage &image)
{
    const QColor background = drawnText(image, image.rect()).background;
    QList<int> runs;
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = contrastRatio(image.pixelColor(x, y), background) > 1.5;
        if (ink) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    if (run > 0)
        runs.append(run);
    return runs;
}

// The controls of the window's Tab ring, from the one with the keyboard round to it again.
QList<QWidget *> tabRing(QWidget *window)
{
    QList<QWidget *> ring;
    QWidget *first = window->focusWidget();
    for (QWidget *next = first; next && !ring.contains(next);) {
        ring.append(next);
        QWidget *after = next->nextInFocusChain();
        while (after != next
               && (!(after->focusPolicy() & Qt::TabFocus) || !after->isVisibleTo(window)
                   || !after->isEnabled() || after->window() != window))
            after = after->nextInFocusChain();
        next = after;
    }
    return ring;
}

// How strongly the focus shows round a control: the pixels round it and on its edge that
// change by 3 : 1 or more when it takes the keyboard, against how many a ring of one pixel
// round half of it would have.
QString faintFocus(QWidget *window, QWidget *control)
{
    // The tab row rings its chosen tab, not itself.
    const QRect own = qobject_cast<QTabBar *>(control)
        ? static_cast<QTabBar *>(control)->tabRect(static_cast<QTabBar *>(control)->currentIndex())
        : control->rect();
    const QRect around(control->mapTo(window, own.topLeft()) - QPoint(4, 4),
                       own.size() + QSize(8, 8));
    control->clearFocus();
    QApplication::processEvents();
    const QImage without = window->grab(around).toImage();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage with = window->grab(around).toImage();
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (contrastRatio(with.pixelColor(x, y), without.pixelColor(x, y)) >= FocusVisible)
                ++changed;
        }
    }
    const int needed = own.width() + own.height();
    if (changed * 2 >= needed)
        return QString();
    return u"%1: %2 pixels change by 3 : 1, a ring would need %3"_s.arg(
        nameOf(control), QString::number(changed), QString::number(needed));
}

} // namespace

class tst_AnyTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void contrastFollowsTheWcagFormula_data();
    void contrastFollowsTheWcagFormula();
    void textColoursAreReadFromTheRendering();
    void everyTextReadsOnItsBackground_data();
    void everyTextReadsOnItsBackground();
    void listsAndBoxesShowTheirLongestEntriesWhole_data();
    void listsAndBoxesShowTheirLongestEntriesWhole();
    void traitsBoxesShowWholeLines_data();
    void traitsBoxesShowWholeLines();
    void focusIsRingedAtThreeToOne_data();
    void focusIsRingedAtThreeToOne();
    void scrollBarsOfTheTraitsBoxesFollowTheDesktop();

private:
    void themeRows(bool palettes);
    void applyTheme(const QString &style, const QString &palette);
    std::unique_ptr<QWidget> openWindow(const QString &which);
    std::unique_ptr<QWidget> showWindow(const QString &which);

    std::unique_ptr<FakeDesktop> desktop;
    QString originalStyle;
};

void tst_AnyTheme::initTestCase()
{
    originalStyle = QApplication::style()->name();
}

void tst_AnyTheme::cleanup()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    desktop.reset();
    QApplication::setStyle(QStyleFactory::create(originalStyle));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// The styles people run: Fusion and Windows, with a light and a dark palette (palettes false:
// the light one alone, for what the palette does not change); Adwaita and Adwaita-Dark with
// their own. A style missing here is a row that says so.
void tst_AnyTheme::themeRows(bool palettes)
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("palette");
    for (const QString &style : {u"Fusion"_s, u"Windows"_s}) {
        for (const QString &palette : {u"light"_s, u"dark"_s}) {
            if (palettes || palette == u"light")
                QTest::newRow(qPrintable(style + u", "_s + palette)) << style << palette;
        }
    }
    QTest::newRow("Adwaita") << u"Adwaita"_s << u"its own"_s;
    QTest::newRow("Adwaita-Dark") << u"Adwaita-Dark"_s << u"its own"_s;
}

void tst_AnyTheme::applyTheme(const QString &style, const QString &palette)
{
    QStyle *chosen = QStyleFactory::create(style);
    if (!chosen)
        QSKIP(qPrintable(u"the %1 style is not installed here (Debian's adwaita-qt6 brings "
                         "Adwaita; scripts/install-deps.sh installs it)"_s.arg(style)));
    QApplication::setStyle(chosen);
    QApplication::setPalette(palette == u"dark" ? darkPalette() : chosen->standardPalette());
}

std::unique_ptr<QWidget> tst_AnyTheme::openWindow(const QString &which)
{
    desktop = std::make_unique<FakeDesktop>();
    if (which == u"about box")
        return std::make_unique<frmAbout>(*desktop);
    if (which == u"exit screen")
        return std::make_unique<frmExit>(*desktop);
    if (which == u"hour of birth") {
        // With the sentence that refuses a place no zone has, so that it is held to the mark too.
        auto dialog = std::make_unique<BirthHourDialog>(1990, 7, 23);
        widgetNamed<QComboBox>(&*dialog, u"cboPlaceOfBirth"_s)
            ->setEditText(u"Qwxzzy"_s); // no town, country or zone
        widgetNamed<QPushButton>(&*dialog, u"cmdShowSign"_s)->click();
        return dialog;
    }
    if (which == u"message box")
        return std::make_unique<QMessageBox>(QMessageBox::Critical, u"Orvanta"_s,
                                             u"Please Enter Your Name"_s, QMessageBox::Ok);
    auto window = std::make_unique<frmMain>(*desktop);
    if (which.startsWith(u"sun-sign page, ")) {
        // 22 July 1990: Cancer, with the sky's note and its links to Leo and to the hour
        // of birth, or Leo's reading with the way back.
        widgetNamed<QLineEdit>(&*window, u"txtName"_s)->setText(u"Livia"_s);
        widgetNamed<QComboBox>(&*window, u"cboDate"_s)->setCurrentIndex(21);
        widgetNamed<QComboBox>(&*window, u"cboMonth"_s)->setCurrentIndex(6);
        widgetNamed<QComboBox>(&*window, u"cboYear"_s)->setCurrentIndex(90);
        widgetNamed<QPushButton>(&*window, u"cmdProceed"_s)->click();
        if (which.endsWith(u"other sign"))
            widgetNamed<ClickableLabel>(&*window, u"lblOtherSign"_s)->activate();
    } else if (which != u"input page") {
        // 5 September: Virgo, whose Attis has long values on every row.
        widgetNamed<QLineEdit>(&*window, u"txtName"_s)->setText(u"Livia"_s);
        widgetNamed<QComboBox>(&*window, u"cboDate"_s)->setCurrentIndex(4);
        widgetNamed<QComboBox>(&*window, u"cboMonth"_s)->setCurrentIndex(8);
        widgetNamed<QPushButton>(&*window, u"cmdProceed"_s)->click();
        if (which == u"deity page")
            widgetNamed<QTabBar>(&*window, u"TS"_s)->setCurrentIndex(1);
    }
    return window;
}

std::unique_ptr<QWidget> tst_AnyTheme::showWindow(const QString &which)
{
    std::unique_ptr<QWidget> shown = openWindow(which);
    shown->show();
    shown->activateWindow();
    if (!QTest::qWaitForWindowActive(shown.get()))
        return nullptr;
    return shown;
}

void tst_AnyTheme::contrastFollowsTheWcagFormula_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(120, 60, 30) << QColor(120, 60, 30) << 1.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Known figures: mid grey #777 on white just misses 4.5 : 1.
    QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("white on the window amber") << QColor(Qt::white) << WindowAmber << 5.14;
    QTest::newRow("cyan on the window amber") << QColor(0, 255, 255) << WindowAmber << 4.10;
    QTest::newRow("pale cyan on the window amber") << QColor(192, 255, 255) << WindowAmber << 4.65;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
}

void tst_AnyTheme::contrastFollowsTheWcagFormula()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(a, b))));
}

// The reading of a rendering: its commonest colour behind, the colour that stands out most
// from it in front, whatever the anti-aliasing made of the glyphs' edges.
void tst_AnyTheme::textColoursAreReadFromTheRendering()
{
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(QColor(105, 70, 22));
    for (int x = 10; x < 30; ++x) {
        image.setPixelColor(x, 8, Qt::white);
        image.setPixelColor(x, 9, QColor(180, 160, 130)); // a blended edge
    }
    const DrawnText drawn = drawnText(image, image.rect());
    QCOMPARE(drawn.background, QColor(105, 70, 22));
    QCOMPARE(drawn.text, QColor(Qt::white));
    QCOMPARE(inkIn(image, image.rect()), QRect(10, 8, 20, 2));
    QCOMPARE(drawnText(image, QRect(40, 0, 20, 20)).ratio, 1.0);
    QCOMPARE(inkRuns(image), QList<int>{2});
}

void tst_AnyTheme::everyTextReadsOnItsBackground_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    const QList<std::pair<QString, QString>> themes{
        {u"Fusion"_s, u"light"_s}, {u"Fusion"_s, u"dark"_s},     {u"Windows"_s, u"light"_s},
        {u"Windows"_s, u"dark"_s}, {u"Adwaita"_s, u"its own"_s}, {u"Adwaita-Dark"_s, u"its own"_s}};
    for (const auto &[style, palette] : themes) {
        for (const QString &window :
             {u"input page"_s, u"sun-sign page"_s, u"sun-sign page, cusp date"_s,
              u"sun-sign page, other sign"_s, u"deity page"_s, u"about box"_s, u"exit screen"_s,
              u"message box"_s, u"hour of birth"_s}) {
            const QString row = style + u", "_s + palette + u": "_s + window;
            QTest::newRow(qPrintable(row)) << style << palette << window;
        }
    }
}

void tst_AnyTheme::everyTextReadsOnItsBackground()
{
    QFETCH(QString, style);
    QFETCH(QString, palette);
    QFETCH(QString, window);
    applyTheme(style, palette);
    std::unique_ptr<QWidget> shown = openWindow(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    if (window.startsWith(u"sun-sign page"_s)) {
        // The Roman date below the page is among the texts held to the mark.
        const auto *date = shown->findChild<QLabel *>(u"lblRomanDate"_s);
        QVERIFY(date && date->isVisible() && !date->text().isEmpty());
    }
    if (window.startsWith(u"sun-sign page, "_s)) {
        // The sky's note and its links are on show, and so held to the same contrast.
        const auto *main = static_cast<frmMain *>(shown.get());
        QVERIFY(widgetNamed<QLabel>(&*main, u"lblSkyNote"_s)->isVisible()
                && widgetNamed<ClickableLabel>(&*main, u"lblOtherSign"_s)->isVisible()
                && widgetNamed<ClickableLabel>(&*main, u"lblBirthHour"_s)->isVisible());
    }
    if (window == u"hour of birth")
        QVERIFY(widgetNamed<QLabel>(shown.get(), u"lblMessage"_s)->isVisible());
    if (window == u"deity page") {
        // The reason under the deity frame is on show, and so is held to its contrast too.
        const auto *why = shown->findChild<QLabel *>(u"lblDeityReason"_s);
        QVERIFY(why && why->isVisible() && !why->text().isEmpty());
    }
    const QStringList problems = unreadable(shown.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

void tst_AnyTheme::listsAndBoxesShowTheirLongestEntriesWhole_data()
{
    themeRows(false);
}

// The date lists on their longest entries ("31" is no wider than "28" in every face, so each
// is tried), the form's boxes with their hints, and the hour dialog's time and place.
void tst_AnyTheme::listsAndBoxesShowTheirLongestEntriesWhole()
{
    QFETCH(QString, style);
    QFETCH(QString, palette);
    applyTheme(style, palette);
    QStringList problems;
    const auto listArea = [](QComboBox *list) { return listTextArea(list); };
    const auto boxArea = [](QLineEdit *box) { return boxTextArea(box); };
    for (const QString &which : {u"input page"_s, u"exit screen"_s, u"hour of birth"_s}) {
        std::unique_ptr<QWidget> shown = openWindow(which);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // A text cursor is not text.
        if (QWidget *focus = shown->focusWidget())
            focus->clearFocus();
        for (QComboBox *list : shown->findChildren<QComboBox *>()) {
            if (list->isEditable() || !list->isVisible())
                continue;
            for (int i = 0; i < list->count(); ++i) {
                list->setCurrentIndex(i);
                if (const QString cut = cutText<QComboBox>(&*shown, list, listArea); !cut.isEmpty())
                    problems.append(cut);
            }
        }
        for (QLineEdit *box : shown->findChildren<QLineEdit *>()) {
            if (box->isVisible() && !box->text().isEmpty()) {
                box->deselect();
                if (const QString cut = cutText<QLineEdit>(&*shown, box, boxArea); !cut.isEmpty())
                    problems.append(cut);
            }
        }
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

void tst_AnyTheme::traitsBoxesShowWholeLines_data()
{
    themeRows(false);
}

// Lines of the same glyphs, each as tall and as deep as the face draws (an accented capital, a
// descender): in every position the box scrolls to, every line that shows shows whole, so the
// runs of rows with ink are all of one height.
void tst_AnyTheme::traitsBoxesShowWholeLines()
{
    QFETCH(QString, style);
    QFETCH(QString, palette);
    applyTheme(style, palette);
    std::unique_ptr<QWidget> shown = openWindow(u"sun-sign page"_s);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    for (const QString &name : {u"txtTraits_0"_s, u"txtTraits_1"_s}) {
        auto *box = widgetNamed<TraitsBox>(shown.get(), name);
        box->setPlainText(QStringList(12, u"\u00c9gypte j\u00c9g"_s).join(u'\n'));
        QScrollBar *bar = box->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        for (int position = bar->minimum(); position <= bar->maximum(); ++position) {
            bar->setValue(position);
            const QList<int> runs = inkRuns(box->viewport()->grab().toImage());
            QVERIFY2(runs.size() >= 2, qPrintable(name));
            const int whole = *std::max_element(runs.cbegin(), runs.cend());
            for (qsizetype i = 0; i < runs.size(); ++i) {
                QVERIFY2(
                    runs.at(i) == whole,
                    qPrintable(u"%1 scrolled to %2: line %3 of %4 shows %5 of %6 rows"_s.arg(name)
                                   .arg(position)
                                   .arg(i + 1)
                                   .arg(runs.size())
                                   .arg(runs.at(i))
                                   .arg(whole)));
            }
        }
    }
}

void tst_AnyTheme::focusIsRingedAtThreeToOne_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    const QList<std::pair<QString, QString>> themes{
        {u"Fusion"_s, u"light"_s}, {u"Fusion"_s, u"dark"_s},     {u"Windows"_s, u"light"_s},
        {u"Windows"_s, u"dark"_s}, {u"Adwaita"_s, u"its own"_s}, {u"Adwaita-Dark"_s, u"its own"_s}};
    for (const auto &[style, palette] : themes) {
        for (const QString &window : {u"input page"_s, u"sun-sign page, cusp date"_s,
                                      u"deity page"_s, u"about box"_s, u"exit screen"_s}) {
            const QString row = style + u", "_s + palette + u": "_s + window;
            QTest::newRow(qPrintable(row)) << style << palette << window;
        }
    }
}

// Every stop of the window's Tab ring, in turn.
void tst_AnyTheme::focusIsRingedAtThreeToOne()
{
    QFETCH(QString, style);
    QFETCH(QString, palette);
    QFETCH(QString, window);
    applyTheme(style, palette);
    std::unique_ptr<QWidget> shown = showWindow(window);
    QVERIFY(shown);
    const QList<QWidget *> ring = tabRing(shown.get());
    QVERIFY(ring.size() >= 3);
    QStringList problems;
    for (QWidget *control : ring) {
        if (const QString faint = faintFocus(shown.get(), control); !faint.isEmpty())
            problems.append(faint);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

// The traits boxes are the page's own colours; their scroll bars are the
// desktop's, and follow it when it changes.
void tst_AnyTheme::scrollBarsOfTheTraitsBoxesFollowTheDesktop()
{
    applyTheme(u"Fusion"_s, u"light"_s);
    std::unique_ptr<QWidget> shown = openWindow(u"sun-sign page"_s);
    auto *main = static_cast<frmMain *>(shown.get());
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QScrollBar *bar = widgetNamed<TraitsBox>(&*main, u"txtTraits_0"_s)->verticalScrollBar();
    QCOMPARE(bar->palette().color(QPalette::Button),
             QApplication::palette().color(QPalette::Button));
    QCOMPARE(bar->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
    QApplication::setPalette(darkPalette());
    QTRY_COMPARE(bar->palette().color(QPalette::Button), darkPalette().color(QPalette::Button));
    QCOMPARE(bar->palette().color(QPalette::WindowText), darkPalette().color(QPalette::WindowText));
    // The box itself keeps the page's white on brown.
    QCOMPARE(widgetNamed<TraitsBox>(&*main, u"txtTraits_0"_s)->palette().color(QPalette::Base),
             QColor(105, 70, 22));
    QCOMPARE(widgetNamed<TraitsBox>(&*main, u"txtTraits_0"_s)->palette().color(QPalette::Text),
             QColor(Qt::white));
}

QTEST_MAIN(tst_AnyTheme)
#include "tst_anytheme.moc"
