// A seeded random walk over the real main window and exit screen: clicks,
// keys, mnemonics, tab switches, readings with random inputs, Next and Back,
// "&Back", then the way out through the exit screen and its form. After every
// step the windows must agree with a model of the reading kept beside them.
//
// ORVANTA_WALK_SEED picks another walk (default: a fixed seed), and
// ORVANTA_WALK_STEPS its length. A failure names the seed and the step, so
//     ORVANTA_WALK_SEED=<seed> build/tests/walk/tst_randomwalk
// replays it.
#include "catalogue/catalogue.h"
#include "catalogue/deitylist.h"
#include "catalogue/skynote.h"
#include "catalogue/skyondate.h"
#include "catalogue/sunsign.h"
#include "common/clickablelabel.h"
#include "common/windows.h"
#include "exit/frmexit.h"
#include "main/birthhourdialog.h"
#include "main/frmmain.h"
#include "main/modromanastrology.h"
#include "main/picturebox.h"
#include "main/program.h"
#include "main/traitsbox.h"
#include "reading/datevalidation.h"
#include "reading/deitystepping.h"
#include "referral/referralcheck.h"
#include "support/exitscreen.h"
#include "support/fakedesktop.h"
#include "support/stringview.h"
#include "support/widgetnamed.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

namespace {

constexpr quint32 DefaultSeed = 20261213;
constexpr int DefaultSteps = 3000;

const QStringList months = toQStringList(MonthName);

// What the reading should be, moved on by the clicks the window really
// received (a key, a mnemonic or a mouse click all end in the same clicked()
// signal) and by the program's own rules: the date check, the sun sign, Next
// and Back, the sky's note and the two pages as values.
struct Model
{
    bool resultPage = false;
    int tab = 0;
    Reading reading;
    // The pages on show; none before the first reading.
    std::optional<SignPage> signPage;
    std::optional<DeityPage> deityPage;
    // A deity without a planet of the pair leaves the planet fields as they were.
    std::pair<QString, QString> planets{u"Mercury"_s, u"Pluto / Orcus"_s};
    QStringList messages;
    // The name message puts the focus into the name box even when the request
    // came by its mnemonic from the result page, which covers that box.
    bool nameBoxFocusCovered = false;
    // A request by its mnemonic from the result page brings a new list but
    // keeps the cursor, which may then point past the new sign's deities; the
    // deity page keeps its deity until Next, Back or "&Back" set the cursor.
    bool cursorOfAnEarlierList = false;
    // What the walk met of the sky's note, for its closing line.
    int readingsWithANote = 0;
    int linksFollowed = 0;
    int hoursGiven = 0;

    bool cursorWithinList() const
    {
        const int last = reading.DeityList.empty() ? 0 : int(reading.DeityList.size()) - 1;
        return reading.DeityCursor >= 0 && reading.DeityCursor <= last;
    }

    void showDeity()
    {
        const std::optional<DeityPage> page = deityPageOf(reading);
        if (!page)
            return;
        deityPage = page;
        if (page->planet)
            planets = {page->planet->name, page->planet->romanName};
    }

    void showSign(SignIndex sign)
    {
        signPage = signPageOf(reading, sign);
        reading.DeityList = deitiesOfSign(sign);
    }

    void proceed(const frmMain &window)
    {
        if (widgetNamed<QLineEdit>(&window, u"txtName"_s)->text().isEmpty()) {
            messages.append(u"Please Enter Your Name"_s);
            nameBoxFocusCovered = resultPage;
            return;
        }
        const int day = widgetNamed<QComboBox>(&window, u"cboDate"_s)->currentIndex() + 1;
        const int month = widgetNamed<QComboBox>(&window, u"cboMonth"_s)->currentIndex() + 1;
        const int year = widgetNamed<QComboBox>(&window, u"cboYear"_s)->currentText().toInt();
        switch (checkBirthDate(day - 1, month - 1, year)) {
        case DateProblem::FebruaryTooLong:
            messages.append(u"Please Enter Correct Date Or Month!"_s);
            return;
        case DateProblem::ThirtyDayMonthOver:
            messages.append(u"Please Enter Correct Date Or Month !"_s);
            return;
        case DateProblem::None: break;
        }
        reading.Born = BirthDate{year, month, day};
        reading.Sky = skyOnDate(year, month, day);
        reading.AtBirth.reset();
        reading.CurrentSign = sunSignOfDate(*reading.Sky);
        showSign(*reading.CurrentSign);
        cursorOfAnEarlierList = !cursorWithinList();
        showDeity();
        resultPage = true;
        tab = 0;
        readingsWithANote += bool(signPage->skyNote);
    }

    // Next and Back by the window's own rule; what the model keeps is the
    // message it predicts and the deity it then expects.
    void moveCursor(const DeityStep &step)
    {
        if (step.refusal != StepRefusal::None)
            messages.append(toQString(stepRefusalMessage(step.refusal)));
        reading.DeityCursor = step.cursor;
        cursorOfAnEarlierList = cursorOfAnEarlierList && !cursorWithinList();
        showDeity();
    }

    // The note's link: the other sign's whole reading, from its first deity.
    void readOtherSign()
    {
        const std::optional<SkyNote> note = reading.CurrentSign
            ? skyNoteOf(reading, *reading.CurrentSign)
            : std::nullopt;
        if (!note || !note->otherSign)
            return;
        ++linksFollowed;
        reading.CurrentSign = note->otherSign;
        reading.DeityCursor = 0;
        showSign(*note->otherSign);
        cursorOfAnEarlierList = false;
        showDeity();
        tab = 0;
    }

    // The hour and place of birth accepted by the dialog: the sign of that moment, from its
    // first deity when the sign changes.
    void giveBirthHour(const BirthHour &hour)
    {
        const BirthInstants instants = instantsOfBirth(reading.Born->year, reading.Born->month,
                                                       reading.Born->day, hour);
        if (instants.momentsUt.empty())
            return;
        ++hoursGiven;
        reading.AtBirth = skyAtBirth(*reading.Sky, hour, instants);
        if (reading.CurrentSign != reading.AtBirth->sign) {
            reading.CurrentSign = reading.AtBirth->sign;
            reading.DeityCursor = 0;
            cursorOfAnEarlierList = false;
        }
        showSign(*reading.CurrentSign);
        showDeity();
        tab = 0;
    }

    void next() { moveCursor(stepNext(reading.DeityList.size(), reading.DeityCursor)); }
    void back() { moveCursor(stepBack(reading.DeityCursor)); }

    void backToMain()
    {
        reading.AtBirth.reset();
        reading.DeityList = {};
        reading.DeityCursor = 0;
        cursorOfAnEarlierList = false;
        resultPage = false;
    }
};

// QTest::keyClicks knows ASCII only; a key event carrying the text types any letter.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// The exit screen's form as it would be sent: the boxes, blanks trimmed, the
// message box read with the CR LF line breaks the form gives it.
Recommendation formValues(const frmExit &screen)
{
    const auto box = [&screen](const QString &name) {
        return trimBlanks(screen.findChild<QLineEdit *>(name)->text());
    };
    const auto *message = screen.findChild<QPlainTextEdit *>(u"txtMessage"_s);
    return {box(u"txtName"_s), box(u"txtEmail"_s),
            trimBlanks(message->toPlainText().replace(u'\n', u"\r\n"_s)), box(u"txtFriendName"_s),
            box(u"txtFriendEmail"_s)};
}

bool within(const QWidget *widget, const QWidget *ancestor)
{
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

class tst_RandomWalk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomStepsKeepTheWindowsAndTheReadingConsistent();

private:
    void openMainWindow();
    void mainWindowStep();
    void birthHourStep();
    void exitScreenVisit();
    QString mismatch() const;
    QString exitScreenMismatch(const frmExit &screen, int messagesBefore, int urlsBefore) const;
    QString typingMismatch(const QLineEdit &box, const QString &typed, int messagesBefore) const;
    QString randomName();
    int pick(int bound) { return int(random.bounded(bound)); }

    std::unique_ptr<FakeDesktop> desktop;
    // Closing the window leads to the exit screen, leaving that out.
    std::unique_ptr<Program> program;
    std::unique_ptr<frmMain> window;
    Model model;
    QRandomGenerator random;
    quint32 seed = DefaultSeed;
    int step = 0;
    QString lastAction;
};

void tst_RandomWalk::init()
{
    desktop = std::make_unique<FakeDesktop>();
    program = std::make_unique<Program>(*desktop);
    bool ok = false;
    const quint32 chosen = qEnvironmentVariable("ORVANTA_WALK_SEED").toUInt(&ok);
    seed = ok ? chosen : DefaultSeed;
    random.seed(seed);
    openMainWindow();
}

void tst_RandomWalk::cleanup()
{
    window.reset();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmExit *>(widget))
            delete widget;
    }
    program.reset();
    desktop.reset();
}

void tst_RandomWalk::openMainWindow()
{
    window = std::make_unique<frmMain>(*desktop);
    model = Model{};
    // Connected after the window's own handlers, so the model moves on once
    // the handler is done, whatever made the button fire.
    frmMain *w = window.get();
    program->setMainWindow(w);
    connect(widgetNamed<QPushButton>(&*w, u"cmdProceed"_s), &QPushButton::clicked, w,
            [this] { model.proceed(*window); });
    connect(widgetNamed<QPushButton>(&*w, u"cmdNext"_s), &QPushButton::clicked, w,
            [this] { model.next(); });
    connect(widgetNamed<QPushButton>(&*w, u"cmdBack"_s), &QPushButton::clicked, w,
            [this] { model.back(); });
    connect(widgetNamed<QPushButton>(&*w, u"cmdBackToMain"_s), &QPushButton::clicked, w,
            [this] { model.backToMain(); });
    connect(widgetNamed<QTabBar>(&*w, u"TS"_s), &QTabBar::currentChanged, w,
            [this](int index) { model.tab = index; });
    connect(widgetNamed<ClickableLabel>(&*w, u"lblOtherSign"_s), &ClickableLabel::clicked, w,
            [this] { model.readOtherSign(); });
    centreOnScreen(w);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

QString tst_RandomWalk::randomName()
{
    static const QStringList fixed{
        u""_s,     u" "_s, u"   "_s, u" Ann "_s, u"Zoë"_s, u"O'Brien-Smith"_s, u"Ålesund Ørsted"_s,
        u"12345"_s};
    if (pick(2) == 0)
        return fixed[pick(int(fixed.size()))];
    static const QString letters = u"abcdefghijklmnopqrstuvwxyz ABCXYZ.-'"_s;
    QString name;
    for (int i = pick(13); i > 0; --i)
        name += letters[pick(int(letters.size()))];
    return name;
}

void tst_RandomWalk::mainWindowStep()
{
    frmMain &w = *window;
    QWidget *focus = QApplication::focusWidget();
    const int kind = pick(104);
    if (kind >= 100) {
        birthHourStep();
        return;
    }
    if (kind < 12) {
        const QString name = randomName();
        lastAction = u"type name \""_s + name + u'"';
        widgetNamed<QLineEdit>(&w, u"txtName"_s)->clear();
        if (!name.isEmpty())
            typeText(widgetNamed<QLineEdit>(&w, u"txtName"_s), name);
    } else if (kind < 22) {
        QComboBox *lists[] = {widgetNamed<QComboBox>(&w, u"cboDate"_s),
                              widgetNamed<QComboBox>(&w, u"cboMonth"_s),
                              widgetNamed<QComboBox>(&w, u"cboYear"_s)};
        QComboBox *list = lists[pick(3)];
        const int index = pick(list->count());
        lastAction = u"pick "_s + list->objectName() + u' ' + list->itemText(index);
        list->setCurrentIndex(index);
    } else if (kind < 26) {
        // The days around the Sun's change of sign, where the sky's note may show.
        const int index = 17 + pick(8);
        lastAction = u"pick cboDate "_s + widgetNamed<QComboBox>(&w, u"cboDate"_s)->itemText(index);
        widgetNamed<QComboBox>(&w, u"cboDate"_s)->setCurrentIndex(index);
    } else if (kind < 34) {
        lastAction = u"click cmdProceed"_s;
        if (!model.resultPage)
            QTest::mouseClick(widgetNamed<QPushButton>(&w, u"cmdProceed"_s), Qt::LeftButton);
    } else if (kind < 48) {
        const int tab = pick(2);
        lastAction = u"click tab "_s + QString::number(tab);
        if (model.resultPage)
            QTest::mouseClick(widgetNamed<QTabBar>(&w, u"TS"_s), Qt::LeftButton, {},
                              widgetNamed<QTabBar>(&w, u"TS"_s)->tabRect(tab).center());
    } else if (kind < 62) {
        lastAction = u"click cmdNext"_s;
        if (model.resultPage && model.tab == 1)
            QTest::mouseClick(widgetNamed<QPushButton>(&w, u"cmdNext"_s), Qt::LeftButton);
    } else if (kind < 74) {
        lastAction = u"click cmdBack"_s;
        if (model.resultPage && model.tab == 1)
            QTest::mouseClick(widgetNamed<QPushButton>(&w, u"cmdBack"_s), Qt::LeftButton);
    } else if (kind < 79) {
        lastAction = u"click cmdBackToMain"_s;
        if (model.resultPage)
            QTest::mouseClick(widgetNamed<QPushButton>(&w, u"cmdBackToMain"_s), Qt::LeftButton);
    } else if (kind < 83) {
        lastAction = u"click lblOtherSign"_s;
        if (widgetNamed<ClickableLabel>(&w, u"lblOtherSign"_s)->isVisible())
            QTest::mouseClick(widgetNamed<ClickableLabel>(&w, u"lblOtherSign"_s), Qt::LeftButton);
    } else if (kind < 97) {
        static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space,
                                       Qt::Key_Return, Qt::Key_Left,    Qt::Key_Right,
                                       Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Home,
                                       Qt::Key_End,    Qt::Key_A,       Qt::Key_Backspace};
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        QWidget *target = focus ? focus : &w;
        lastAction = u"key "_s + QKeySequence(key).toString() + u" on "_s + target->objectName();
        QTest::keyClick(target, key);
    } else {
        // Mnemonics: they fire by a short animated click, so wait for it.
        const bool getReading = pick(2) == 0;
        QPushButton *button = getReading ? widgetNamed<QPushButton>(&w, u"cmdProceed"_s)
                                         : widgetNamed<QPushButton>(&w, u"cmdBackToMain"_s);
        lastAction = getReading ? u"Alt+G"_s : u"Alt+B"_s;
        // An open drop-down list takes the keys; the user closes it first.
        if (QWidget *popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(&w, getReading ? Qt::Key_G : Qt::Key_B, Qt::AltModifier);
        if (clicked.isEmpty())
            clicked.wait(300);
    }
}

// The hour of birth's link, when on show, opened by a click or by the keyboard, and the dialog
// answered by keyboard alone: a time, Tab, a place, Return; or Escape. A time the clocks
// skipped is refused inside the dialog, which the user then leaves with Escape.
void tst_RandomWalk::birthHourStep()
{
    ClickableLabel *link = widgetNamed<ClickableLabel>(&*window, u"lblBirthHour"_s);
    static const QStringList places{u"Paris"_s,     u"Tokyo"_s,
                                    u"UTC+05:30"_s, u"United States: New York"_s,
                                    u"Kolkata"_s,   u"London"_s};
    const QString place = places[pick(int(places.size()))];
    const bool cancel = pick(5) == 0;
    const QString time
        = u"%1:%2"_s.arg(pick(24), 2, 10, QChar(u'0')).arg(pick(60), 2, 10, QChar(u'0'));
    lastAction = cancel ? u"hour of birth, cancelled"_s
                        : u"hour of birth %1 in %2"_s.arg(time, place);
    if (!link->isVisible())
        return;
    QTimer::singleShot(0, this, [this, cancel, time, place] {
        QTRY_VERIFY(qobject_cast<BirthHourDialog *>(QApplication::activeModalWidget()));
        auto *dialog = static_cast<BirthHourDialog *>(QApplication::activeModalWidget());
        connect(dialog, &QDialog::accepted, this,
                [this, dialog] { model.giveBirthHour(dialog->birthHour()); });
        QTRY_VERIFY(QApplication::focusWidget()
                    && dialog->isAncestorOf(QApplication::focusWidget()));
        if (!cancel) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), time);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), place);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (dialog->isVisible())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        if (dialog->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    if (pick(2) == 0) {
        QTest::mouseClick(link, Qt::LeftButton);
    } else {
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, pick(2) == 0 ? Qt::Key_Return : Qt::Key_Space);
    }
}

QString tst_RandomWalk::mismatch() const
{
    const frmMain &w = *window;
    const QStringList messages = desktop->messageTexts();
    if (messages != model.messages)
        return u"messages %1, expected %2"_s.arg(messages.join(u'|'), model.messages.join(u'|'));

    const bool inputInFront = liesAbove(widgetNamed<QGroupBox>(&w, u"Frame1"_s),
                                        widgetNamed<QFrame>(&w, u"Frame2"_s));
    const bool resultInFront = liesAbove(widgetNamed<QFrame>(&w, u"Frame2"_s),
                                         widgetNamed<QGroupBox>(&w, u"Frame1"_s));
    if (inputInFront == resultInFront)
        return u"not exactly one page in front"_s;
    if (resultInFront != model.resultPage)
        return resultInFront ? u"result page in front, expected the input page"_s
                             : u"input page in front, expected the result page"_s;
    if (widgetNamed<QTabBar>(&w, u"TS"_s)->currentIndex() != model.tab)
        return u"tab %1 selected, expected %2"_s
            .arg(widgetNamed<QTabBar>(&w, u"TS"_s)->currentIndex())
            .arg(model.tab);
    if (liesAbove(widgetNamed<QFrame>(&w, u"fraSunSign"_s), widgetNamed<QFrame>(&w, u"fraRoman"_s))
        != (model.tab == 0))
        return u"the frame in front does not belong to the selected tab"_s;

    // Keyboard focus never rests on a control hidden behind the page in front.
    if (QWidget *focus = QApplication::focusWidget(); focus && focus->window() == &w) {
        const QWidget *covered = resultInFront
            ? static_cast<const QWidget *>(widgetNamed<QGroupBox>(&w, u"Frame1"_s))
            : widgetNamed<QFrame>(&w, u"Frame2"_s);
        if (within(focus, covered)
            && !(focus == widgetNamed<QLineEdit>(&w, u"txtName"_s) && model.nameBoxFocusCovered))
            return u"focus on the covered control "_s + focus->objectName();
    }

    const Reading &expected = model.reading;
    if (w.currentReading().DeityList != expected.DeityList)
        return u"DeityList holds %1 items, expected %2"_s.arg(w.currentReading().DeityList.size())
            .arg(expected.DeityList.size());
    if (w.currentReading().DeityCursor != expected.DeityCursor)
        return u"DeityCursor %1, expected %2"_s.arg(w.currentReading().DeityCursor)
            .arg(expected.DeityCursor);
    const int last = w.currentReading().DeityList.empty()
        ? 0
        : int(w.currentReading().DeityList.size()) - 1;
    if ((w.currentReading().DeityCursor < 0 || w.currentReading().DeityCursor > last)
        && !model.cursorOfAnEarlierList)
        return u"DeityCursor %1 outside 0..%2"_s.arg(w.currentReading().DeityCursor).arg(last);
    if (w.currentReading().CurrentSign != expected.CurrentSign) {
        const std::optional<SignIndex> sign = w.currentReading().CurrentSign;
        return u"CurrentSign "_s + (sign ? toQString(SignName[*sign]) : u"none"_s);
    }

    // Each value label, found by its name, against its field of the page on show.
    const auto differs = [&w](const char *name, const QString &value) -> QString {
        const QString shown = widgetNamed<QLabel>(&w, QString::fromLatin1(name))->text();
        return shown == value
            ? QString()
            : u"%1 reads \"%2\", expected \"%3\""_s.arg(QString::fromLatin1(name), shown, value);
    };
    if (const std::optional<SignPage> &page = model.signPage) {
        const std::pair<const char *, QString> fields[] = {
            {"lblResult_0", page->name},          {"lblResult_1", page->element},
            {"lblResult_2", page->rulingPlanet},  {"lblResult_3", page->luckyNumber},
            {"lblResult_4", page->luckyColor},    {"lblResult_5", page->luckyDay},
            {"lblResult_6", page->birthStone},    {"lblResult_7", page->quality},
            {"lblResult_8", page->compatibility}, {"lblResult_9", page->famousPersons}};
        for (const auto &[name, value] : fields) {
            if (const QString problem = differs(name, value); !problem.isEmpty())
                return problem;
        }
        if (widgetNamed<QPlainTextEdit>(&w, u"txtTraits_0"_s)->toPlainText() != page->positiveTraits
            || widgetNamed<QPlainTextEdit>(&w, u"txtTraits_1"_s)->toPlainText()
                != page->negativeTraits)
            return u"traits of another sign"_s;
        if (widgetNamed<PictureBox>(&w, u"picSunSign"_s)->source() != w.IMG1.source(page->picture))
            return u"sign picture "_s + widgetNamed<PictureBox>(&w, u"picSunSign"_s)->source();
    }

    // The sky's note beside the sign, and its link.
    const std::optional<SkyNoteLines> note = model.signPage ? model.signPage->skyNote
                                                            : std::nullopt;
    if (widgetNamed<QLabel>(&w, u"lblSkyNote"_s)->isHidden() == bool(note))
        return note ? u"no sky note, expected \""_s + note->text + u'"'
                    : u"a sky note on a date the Sun stood in one sign all day"_s;
    if (widgetNamed<ClickableLabel>(&w, u"lblOtherSign"_s)->isHidden()
        == (note && !note->link.isEmpty()))
        return u"the other sign's link shown or hidden against the note"_s;
    if (widgetNamed<ClickableLabel>(&w, u"lblBirthHour"_s)->isHidden()
        == (note && note->asksBirthHour))
        return u"the hour of birth's link shown or hidden against the note"_s;
    if (note) {
        if (widgetNamed<QLabel>(&w, u"lblSkyNote"_s)->text() != note->text)
            return u"sky note \"%1\", expected \"%2\""_s.arg(
                widgetNamed<QLabel>(&w, u"lblSkyNote"_s)->text(), note->text);
        if (widgetNamed<ClickableLabel>(&w, u"lblOtherSign"_s)->text() != note->link)
            return u"link \""_s + widgetNamed<ClickableLabel>(&w, u"lblOtherSign"_s)->text() + u'"';
    }

    if (const std::optional<DeityPage> &page = model.deityPage) {
        const std::pair<const char *, QString> fields[] = {
            {"lblResult_10", page->name},           {"lblResult_11", model.planets.first},
            {"lblResult_12", model.planets.second}, {"lblResult_13", page->colors},
            {"lblResult_14", page->symbols},        {"lblResult_15", page->gemsAndMetals},
            {"lblResult_16", page->parents},        {"lblResult_17", page->spouse},
            {"lblResult_18", page->children},       {"lblResult_19", page->plants},
            {"lblResult_20", page->animals},        {"lblResult_21", page->perfumes},
            {"lblResult_22", page->appearance},     {"lblResult_23", page->interpretation}};
        for (const auto &[name, value] : fields) {
            if (const QString problem = differs(name, value); !problem.isEmpty())
                return problem;
        }
        if (widgetNamed<PictureBox>(&w, u"imgRoman"_s)->source() != w.IMG2.source(page->picture))
            return u"deity picture "_s + widgetNamed<PictureBox>(&w, u"imgRoman"_s)->source();
    }

    // The reason under the deity frame belongs to that frame and to the deity on show.
    const QString reason = model.deityPage ? model.deityPage->reason : QString();
    if (widgetNamed<QLabel>(&w, u"lblDeityReason"_s)->text() != reason)
        return u"lblDeityReason reads \"%1\", expected \"%2\""_s.arg(
            widgetNamed<QLabel>(&w, u"lblDeityReason"_s)->text(), reason);
    const bool reasonOnShow = model.resultPage && model.tab == 1 && !reason.isEmpty();
    if (widgetNamed<QLabel>(&w, u"lblDeityReason"_s)->isVisible() != reasonOnShow)
        return reasonOnShow ? u"the reason is not on show with the deity frame"_s
                            : u"the reason is on show without the deity frame"_s;
    return {};
}

QString tst_RandomWalk::exitScreenMismatch(const frmExit &screen, int messagesBefore,
                                           int urlsBefore) const
{
    const int newMessages = int(desktop->messages.size()) - messagesBefore;
    const int newUrls = int(desktop->openedUrls.size()) - urlsBefore;
    if (newMessages + newUrls > 1)
        return u"one press gave %1 messages and %2 addresses"_s.arg(newMessages).arg(newUrls);
    if (newUrls == 1 && desktop->openedUrls.last().path().endsWith(u"refer-a-friend.php")) {
        // Sent: every value reaches the site as the box held it, blanks trimmed.
        const QUrlQuery query(desktop->openedUrls.last());
        const Recommendation &sent = screen.recommendationValues();
        const QString values[] = {sent.name, sent.email, sent.message, sent.friendName,
                                  sent.friendEmail};
        const char *boxes[] = {"txtName", "txtEmail", "", "txtFriendName", "txtFriendEmail"};
        for (int i = 0; i < 5; ++i) {
            const QString key = u"taf"_s + QString::number(i + 1);
            if (query.queryItemValue(key, QUrl::FullyDecoded) != values[i])
                return key + u" does not decode to what was sent"_s;
            if (*boxes[i]) {
                const auto *box = screen.findChild<QLineEdit *>(QString::fromLatin1(boxes[i]));
                QStringView typed(box->text());
                while (typed.startsWith(u' '))
                    typed = typed.sliced(1);
                while (typed.endsWith(u' '))
                    typed.chop(1);
                if (values[i] != typed)
                    return key + u" is not the text of its box"_s;
            }
        }
    }
    return {};
}

QString tst_RandomWalk::typingMismatch(const QLineEdit &box, const QString &typed,
                                       int messagesBefore) const
{
    // The e-mail boxes refuse every typed blank with a message; the others take it.
    const bool emailBox = box.objectName().contains(u"Email"_s);
    const QStringList messages = desktop->messageTexts().mid(messagesBefore);
    const qsizetype blanks = emailBox ? typed.count(u' ') : 0;
    if (messages.size() != blanks
        || messages.count(u"Email Address Cannot Contain Space"_s) != blanks)
        return u"typing gave the messages %1"_s.arg(messages.join(u'|'));
    if (emailBox && box.text().contains(u' '))
        return box.objectName() + u" took a blank"_s;
    return {};
}

void tst_RandomWalk::exitScreenVisit()
{
    lastAction = u"File > Exit"_s;
    widgetNamed<QAction>(&*window, u"mnuExit"_s)->trigger();
    frmExit *screen = visibleExitScreen();
    if (!screen)
        QFAIL(
            qPrintable(u"seed %1 step %2: no exit screen after File > Exit"_s.arg(seed).arg(step)));
    if (window->isVisible())
        QFAIL(qPrintable(
            u"seed %1 step %2: main window still shown beside the exit screen"_s.arg(seed).arg(
                step)));

    static const QStringList boxes{u"txtName"_s, u"txtEmail"_s, u"txtFriendName"_s,
                                   u"txtFriendEmail"_s};
    static const QStringList samples{
        u""_s,      u"  Ann  "_s, u"ann@example.org"_s, u"bob@example.net"_s, u"a&b=c#d+e%f"_s,
        u"Zoë ☃"_s, u"x@y"_s,     u"Your Name"_s};
    for (int visit = 0; visit < 60; ++visit) {
        ++step;
        const int messagesBefore = int(desktop->messages.size());
        const int urlsBefore = int(desktop->openedUrls.size());
        const int kind = pick(10);
        if (kind < 6) {
            const QString name = boxes[pick(int(boxes.size()))];
            const QString value = samples[pick(int(samples.size()))];
            lastAction = u"exit screen: "_s + name + u" = \""_s + value + u'"';
            auto *box = screen->findChild<QLineEdit *>(name);
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            if (!value.isEmpty())
                typeText(box, value);
            const QString problem = typingMismatch(*box, value, messagesBefore);
            if (!problem.isEmpty())
                QFAIL(qPrintable(
                    u"seed %1 step %2 (%3): %4"_s.arg(seed).arg(step).arg(lastAction, problem)));
            if (name.contains(u"Email"_s)) {
                for (qsizetype blank = value.count(u' '); blank > 0; --blank)
                    model.messages.append(u"Email Address Cannot Contain Space"_s);
            }
            continue;
        }
        bool sendExpected = false;
        if (kind < 9) {
            lastAction = u"exit screen: Refer A Friend Now"_s;
            QTest::mouseClick(screen->findChild<QPushButton *>(u"cmdSubmit"_s), Qt::LeftButton);
            // The form reads its boxes as the press leaves them (an emptied
            // box gets its hint back as the focus moves to the button).
            const ReferralRefusal refusal = checkReferral(formValues(*screen));
            if (refusal == ReferralRefusal::None)
                sendExpected = true;
            else
                model.messages.append(referralRefusalMessage(refusal));
        } else {
            lastAction = u"exit screen: collection link"_s;
            QTest::mouseClick(screen->findChild<ClickableLabel *>(u"lblGoToHome"_s),
                              Qt::LeftButton);
        }
        QString problem = exitScreenMismatch(*screen, messagesBefore, urlsBefore);
        if (problem.isEmpty() && desktop->messageTexts() != model.messages)
            problem = u"messages %1, expected %2"_s.arg(desktop->messageTexts().join(u'|'),
                                                        model.messages.join(u'|'));
        if (problem.isEmpty() && sendExpected
            && (desktop->openedUrls.size() != urlsBefore + 1
                || !desktop->openedUrls.last().path().endsWith(u"refer-a-friend.php")))
            problem = u"the form was not sent"_s;
        if (!problem.isEmpty())
            QFAIL(qPrintable(
                u"seed %1 step %2 (%3): %4"_s.arg(seed).arg(step).arg(lastAction, problem)));
    }

    ++step;
    lastAction = u"exit screen: Exit"_s;
    QPointer<frmExit> guard(screen);
    QTest::mouseClick(screen->findChild<QPushButton *>(u"cmdClose"_s), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (guard)
        QFAIL(qPrintable(
            u"seed %1 step %2: exit screen outlived its Exit button"_s.arg(seed).arg(step)));
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            QFAIL(qPrintable(u"seed %1 step %2: %3 still open after Exit"_s.arg(seed).arg(step).arg(
                widget->objectName())));
    }
}

void tst_RandomWalk::randomStepsKeepTheWindowsAndTheReadingConsistent()
{
    bool ok = false;
    int steps = qEnvironmentVariableIntValue("ORVANTA_WALK_STEPS", &ok);
    if (!ok || steps <= 0)
        steps = DefaultSteps;
    qInfo("random walk: seed %u, %d steps (ORVANTA_WALK_SEED, ORVANTA_WALK_STEPS)", seed, steps);

    QString problem = mismatch();
    QVERIFY2(problem.isEmpty(), qPrintable(u"at the start: "_s + problem));
    while (step < steps) {
        ++step;
        mainWindowStep();
        if (QApplication::focusWidget() != widgetNamed<QLineEdit>(&*window, u"txtName"_s))
            model.nameBoxFocusCovered = false;
        problem = mismatch();
        if (!problem.isEmpty())
            QFAIL(qPrintable(
                u"seed %1 step %2 (%3): %4"_s.arg(seed).arg(step).arg(lastAction, problem)));
    }
    qInfo("random walk: %d readings with the sky's note, its link followed %d times, the hour "
          "of birth given %d times",
          model.readingsWithANote, model.linksFollowed, model.hoursGiven);
    // The walk ends on the way out, through the exit screen.
    exitScreenVisit();
}

QTEST_MAIN(tst_RandomWalk)
#include "tst_randomwalk.moc"
