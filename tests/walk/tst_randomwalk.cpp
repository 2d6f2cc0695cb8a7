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
#include "common/clickablelabel.h"
#include "main/datevalidation.h"
#include "catalogue/deitylist.h"
#include "catalogue/deityplanet.h"
#include "catalogue/deityreason.h"
#include "catalogue/skynote.h"
#include "catalogue/skyondate.h"
#include "main/deitystepping.h"
#include "support/fakedesktop.h"
#include "exit/frmexit.h"
#include "main/frmmain.h"
#include "main/program.h"
#include "main/modromanastrology.h"
#include "main/picturebox.h"
#include "exit/referralcheck.h"
#include "catalogue/sunsign.h"
#include "main/traitsbox.h"
#include "common/windows.h"
#include "support/stringview.h"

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
#include <QUrlQuery>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

namespace {

constexpr quint32 DefaultSeed = 20261213;
constexpr int DefaultSteps = 3000;

const QStringList months = toQStringList(MonthName);

// The planet fields of the deity page for a deity read under a sign, by the
// catalogue's pairing (tested on its own); without a sign both fields stay.
std::optional<std::pair<QString, QString>> planetPair(std::optional<SignIndex> sign, DeityIndex deity)
{
    const std::optional<PlanetIndex> planet = sign ? DeityPlanet(*sign, deity) : std::nullopt;
    if (!planet)
        return std::nullopt;
    return std::pair{toQString(PlanetName.cells[std::size_t(*planet)]),
                     toQString(PlanetRomanName.cells[std::size_t(*planet)])};
}

// What the reading should be, kept by the rules of the handlers and moved on
// by the clicks the window really received (a key, a mnemonic or a mouse click
// all end in the same clicked() signal).
struct Model
{
    bool resultPage = false;
    int tab = 0;
    std::optional<SignIndex> sign;  // the sign on show
    std::optional<SignIndex> table; // the sign the dates of the signs give the last reading's date
    std::optional<DateSky> sky;     // what the Sun did on that date
    DeityIndexList list;
    int cursor = 0;
    std::optional<DeityIndex> shownDeity;
    std::pair<QString, QString> planets{u"Mercury"_s, u"Pluto / Orcus"_s};
    // Why the deity on show watches over the sign, by the catalogue's table.
    QString reason;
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

    bool cursorWithinList() const
    {
        const int last = list.empty() ? 0 : int(list.size()) - 1;
        return cursor >= 0 && cursor <= last;
    }

    void showDeity()
    {
        if (cursor < 0 || std::size_t(cursor) >= list.size())
            return;
        const DeityIndex deity = list[std::size_t(cursor)];
        shownDeity = deity;
        if (const auto pair = planetPair(sign, deity))
            planets = *pair;
        const std::optional<DeityReasonText> why = sign ? DeityReason(*sign, deity) : std::nullopt;
        reason = why ? toQString(why->text) : QString();
    }

    void proceed(const frmMain &window)
    {
        if (window.txtName->text().isEmpty()) {
            messages.append(u"Please Enter Your Name"_s);
            nameBoxFocusCovered = resultPage;
            return;
        }
        const int day = window.cboDate->currentIndex() + 1;
        const int month = window.cboMonth->currentIndex() + 1;
        switch (checkBirthDate(day - 1, month - 1, window.cboYear->currentText().toInt())) {
        case DateProblem::FebruaryTooLong:
            messages.append(u"Please Enter Correct Date Or Month!"_s);
            return;
        case DateProblem::ThirtyDayMonthOver:
            messages.append(u"Please Enter Correct Date Or Month !"_s);
            return;
        case DateProblem::None:
            break;
        }
        const QByteArray name = months[month - 1].toLatin1();
        sign = FindSign(ResolveSunSign(std::string_view(name.constData(), std::size_t(name.size())),
                                       std::int16_t(day)));
        table = sign;
        sky = SkyOnDate(window.cboYear->currentText().toInt(), month, day);
        list = SignDeities(*sign);
        cursorOfAnEarlierList = !cursorWithinList();
        showDeity();
        resultPage = true;
        tab = 0;
        readingsWithANote += bool(note());
    }

    // Next and Back by the window's own rule; what the model keeps is the
    // message it predicts and the deity it then expects.
    void moveCursor(const DeityStep &step)
    {
        if (step.refusal != StepRefusal::None)
            messages.append(toQString(StepRefusalMessage(step.refusal)));
        cursor = step.cursor;
        cursorOfAnEarlierList = cursorOfAnEarlierList && !cursorWithinList();
        showDeity();
    }

    // The note beside the sign, by the same rule the page follows.
    std::optional<SkyNote> note() const
    {
        if (!sign || !table || !sky)
            return std::nullopt;
        return SkyNoteFor(*sky, *table, *sign);
    }

    // The note's link: the other sign's whole reading, from its first deity.
    void readOtherSign()
    {
        const std::optional<SkyNote> shown = note();
        if (!shown)
            return;
        ++linksFollowed;
        sign = shown->otherSign;
        list = SignDeities(*sign);
        cursor = 0;
        cursorOfAnEarlierList = false;
        showDeity();
        tab = 0;
    }

    void next() { moveCursor(StepNext(list.size(), std::int16_t(cursor))); }
    void back() { moveCursor(StepBack(std::int16_t(cursor))); }

    void backToMain()
    {
        list = {};
        cursor = 0;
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
    void exitScreenVisit();
    QString mismatch() const;
    QString exitScreenMismatch(const frmExit &screen, int messagesBefore, int urlsBefore) const;
    QString typingMismatch(const QLineEdit &box, const QString &typed, int messagesBefore) const;
    QString randomName();
    int pick(int bound) { return int(random.bounded(bound)); }

    std::unique_ptr<FakeDesktop> desktop;
    Program program; // closing the window leads to the exit screen, leaving that out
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
    desktop.reset();
}

void tst_RandomWalk::openMainWindow()
{
    window = std::make_unique<frmMain>();
    model = Model{};
    // Connected after the window's own handlers, so the model moves on once
    // the handler is done, whatever made the button fire.
    frmMain *w = window.get();
    program.setMainWindow(w);
    connect(w->cmdProceed, &QPushButton::clicked, w, [this] { model.proceed(*window); });
    connect(w->cmdNext, &QPushButton::clicked, w, [this] { model.next(); });
    connect(w->cmdBack, &QPushButton::clicked, w, [this] { model.back(); });
    connect(w->cmdBackToMain, &QPushButton::clicked, w, [this] { model.backToMain(); });
    connect(w->TS, &QTabBar::currentChanged, w, [this](int index) { model.tab = index; });
    connect(w->lblOtherSign, &ClickableLabel::clicked, w, [this] { model.readOtherSign(); });
    centreOnScreen(w);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

QString tst_RandomWalk::randomName()
{
    static const QStringList fixed{u""_s, u" "_s, u"   "_s, u" Ann "_s, u"Zoë"_s,
                                   u"O'Brien-Smith"_s, u"Ålesund Ørsted"_s, u"12345"_s};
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
    const int kind = pick(100);
    if (kind < 12) {
        const QString name = randomName();
        lastAction = u"type name \""_s + name + u'"';
        w.txtName->clear();
        if (!name.isEmpty())
            typeText(w.txtName, name);
    } else if (kind < 22) {
        QComboBox *lists[] = {w.cboDate, w.cboMonth, w.cboYear};
        QComboBox *list = lists[pick(3)];
        const int index = pick(list->count());
        lastAction = u"pick "_s + list->objectName() + u' ' + list->itemText(index);
        list->setCurrentIndex(index);
    } else if (kind < 26) {
        // The days around the Sun's change of sign, where the sky's note may show.
        const int index = 17 + pick(8);
        lastAction = u"pick cboDate "_s + w.cboDate->itemText(index);
        w.cboDate->setCurrentIndex(index);
    } else if (kind < 34) {
        lastAction = u"click cmdProceed"_s;
        if (!model.resultPage)
            QTest::mouseClick(w.cmdProceed, Qt::LeftButton);
    } else if (kind < 48) {
        const int tab = pick(2);
        lastAction = u"click tab "_s + QString::number(tab);
        if (model.resultPage)
            QTest::mouseClick(w.TS, Qt::LeftButton, {}, w.TS->tabRect(tab).center());
    } else if (kind < 62) {
        lastAction = u"click cmdNext"_s;
        if (model.resultPage && model.tab == 1)
            QTest::mouseClick(w.cmdNext, Qt::LeftButton);
    } else if (kind < 74) {
        lastAction = u"click cmdBack"_s;
        if (model.resultPage && model.tab == 1)
            QTest::mouseClick(w.cmdBack, Qt::LeftButton);
    } else if (kind < 79) {
        lastAction = u"click cmdBackToMain"_s;
        if (model.resultPage)
            QTest::mouseClick(w.cmdBackToMain, Qt::LeftButton);
    } else if (kind < 83) {
        lastAction = u"click lblOtherSign"_s;
        if (w.lblOtherSign->isVisible())
            QTest::mouseClick(w.lblOtherSign, Qt::LeftButton);
    } else if (kind < 97) {
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space,
                                       Qt::Key_Return, Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                       Qt::Key_A, Qt::Key_Backspace};
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        QWidget *target = focus ? focus : &w;
        lastAction = u"key "_s + QKeySequence(key).toString() + u" on "_s + target->objectName();
        QTest::keyClick(target, key);
    } else {
        // Mnemonics: they fire by a short animated click, so wait for it.
        const bool getReading = pick(2) == 0;
        QPushButton *button = getReading ? w.cmdProceed : w.cmdBackToMain;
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

QString tst_RandomWalk::mismatch() const
{
    const frmMain &w = *window;
    const QStringList messages = desktop->messageTexts();
    if (messages != model.messages)
        return u"messages %1, expected %2"_s.arg(messages.join(u'|'), model.messages.join(u'|'));

    const bool inputInFront = liesAbove(w.Frame1, w.Frame2);
    const bool resultInFront = liesAbove(w.Frame2, w.Frame1);
    if (inputInFront == resultInFront)
        return u"not exactly one page in front"_s;
    if (resultInFront != model.resultPage)
        return resultInFront ? u"result page in front, expected the input page"_s
                             : u"input page in front, expected the result page"_s;
    if (w.TS->currentIndex() != model.tab)
        return u"tab %1 selected, expected %2"_s.arg(w.TS->currentIndex()).arg(model.tab);
    if (liesAbove(w.fraSunSign, w.fraRoman) != (model.tab == 0))
        return u"the frame in front does not belong to the selected tab"_s;

    // Keyboard focus never rests on a control hidden behind the page in front.
    if (QWidget *focus = QApplication::focusWidget(); focus && focus->window() == &w) {
        const QWidget *covered = resultInFront ? static_cast<const QWidget *>(w.Frame1) : w.Frame2;
        if (within(focus, covered) && !(focus == w.txtName && model.nameBoxFocusCovered))
            return u"focus on the covered control "_s + focus->objectName();
    }

    if (w.reading.DeityList != model.list)
        return u"DeityList holds %1 items, expected %2"_s.arg(w.reading.DeityList.size()).arg(model.list.size());
    if (w.reading.DeityCursor != model.cursor)
        return u"DeityCursor %1, expected %2"_s.arg(w.reading.DeityCursor).arg(model.cursor);
    const int last = w.reading.DeityList.empty() ? 0 : int(w.reading.DeityList.size()) - 1;
    if ((w.reading.DeityCursor < 0 || w.reading.DeityCursor > last) && !model.cursorOfAnEarlierList)
        return u"DeityCursor %1 outside 0..%2"_s.arg(w.reading.DeityCursor).arg(last);
    if (model.sign && w.reading.CurrentSign != SignName.cells[std::size_t(*model.sign)])
        return u"CurrentSign "_s + toQString(w.reading.CurrentSign);

    if (model.sign) {
        const std::size_t i = std::size_t(*model.sign);
        const QString expected[] = {
            toQString(SignName.cells[i]).toUpper(), toQString(SignElement.cells[i]),
            toQString(SignRulingPlanet.cells[i]),   toQString(SignLuckyNumber.cells[i]),
            toQString(SignLuckyColor.cells[i]),     toQString(SignLuckyDay.cells[i]),
            toQString(SignBirthStone.cells[i]),     toQString(SignQuality.cells[i]),
            toQString(SignCompatibility.cells[i]),  toQString(SignFamousPersons.cells[i])};
        for (int field = 0; field < 10; ++field) {
            if (w.lblResult[std::size_t(field)]->text() != expected[field])
                return u"lblResult_%1 reads \"%2\", expected \"%3\""_s.arg(field).arg(
                    w.lblResult[std::size_t(field)]->text(), expected[field]);
        }
        if (w.txtTraits[0]->toPlainText() != toQString(SignPositiveTraits.cells[i])
            || w.txtTraits[1]->toPlainText() != toQString(SignNegativeTraits.cells[i]))
            return u"traits of another sign"_s;
        if (w.picSunSign->source() != w.IMG1.source(int(i) + 1))
            return u"sign picture "_s + w.picSunSign->source();
    }

    // The sky's note beside the sign, and its link, by the note's rule.
    const std::optional<SkyNote> note = model.note();
    if (w.lblSkyNote->isHidden() == bool(note) || w.lblOtherSign->isHidden() == bool(note))
        return note ? u"no sky note, expected \""_s + QString::fromStdString(note->text) + u'"'
                    : u"a sky note where the sky agrees with the sign"_s;
    if (note) {
        if (w.lblSkyNote->text() != QString::fromStdString(note->text))
            return u"sky note \"%1\", expected \"%2\""_s.arg(w.lblSkyNote->text(),
                                                             QString::fromStdString(note->text));
        if (w.lblOtherSign->text() != QString::fromStdString(ReadSignCaption(note->otherSign)))
            return u"link \""_s + w.lblOtherSign->text() + u'"';
    }

    if (model.shownDeity) {
        const std::size_t d = std::size_t(*model.shownDeity);
        const std::pair<int, QString> expected[] = {
            {10, toQString(DeityName.cells[d]).toUpper()},
            {11, model.planets.first},
            {12, model.planets.second},
            {13, toQString(DeityColors.cells[d])},
            {14, toQString(DeitySymbols.cells[d])},
            {15, toQString(DeityGemsAndMetals.cells[d])},
            {16, toQString(DeityParents.cells[d])},
            {17, toQString(DeitySpouse.cells[d])},
            {18, toQString(DeityChildren.cells[d])},
            {19, toQString(DeityPlants.cells[d])},
            {20, toQString(DeityAnimals.cells[d])},
            {21, toQString(DeityPerfumes.cells[d])},
            {22, toQString(DeityAppearance.cells[d])},
            {23, toQString(DeityInterpretation.cells[d])}};
        for (const auto &[field, value] : expected) {
            if (w.lblResult[std::size_t(field)]->text() != value)
                return u"lblResult_%1 reads \"%2\", expected \"%3\""_s.arg(field).arg(
                    w.lblResult[std::size_t(field)]->text(), value);
        }
        if (w.imgRoman->source() != w.IMG2.source(int(d) + 1))
            return u"deity picture "_s + w.imgRoman->source();
    }

    // The reason under the deity frame belongs to that frame and to the deity on show.
    if (w.lblDeityReason->text() != model.reason)
        return u"lblDeityReason reads \"%1\", expected \"%2\""_s.arg(w.lblDeityReason->text(), model.reason);
    const bool reasonOnShow = model.resultPage && model.tab == 1 && !model.reason.isEmpty();
    if (w.lblDeityReason->isVisible() != reasonOnShow)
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
    window->mnuExit->trigger();
    frmExit *screen = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<frmExit *>(widget); candidate && candidate->isVisible())
            screen = candidate;
    }
    if (!screen)
        QFAIL(qPrintable(u"seed %1 step %2: no exit screen after File > Exit"_s 
                             .arg(seed).arg(step)));
    if (window->isVisible())
        QFAIL(qPrintable(u"seed %1 step %2: main window still shown beside the exit screen"_s
                             .arg(seed).arg(step)));

    static const QStringList boxes{u"txtName"_s, u"txtEmail"_s, u"txtFriendName"_s,
                                   u"txtFriendEmail"_s};
    static const QStringList samples{u""_s, u"  Ann  "_s, u"ann@example.org"_s,
                                     u"bob@example.net"_s, u"a&b=c#d+e%f"_s, u"Zoë ☃"_s,
                                     u"x@y"_s, u"Your Name"_s};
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
                QFAIL(qPrintable(u"seed %1 step %2 (%3): %4"_s.arg(seed).arg(step).arg(lastAction,
                                                                                     problem)));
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
            const ReferralRefusal refusal = CheckReferral(formValues(*screen));
            if (refusal == ReferralRefusal::None)
                sendExpected = true;
            else
                model.messages.append(ReferralRefusalMessage(refusal));
        } else {
            lastAction = u"exit screen: collection link"_s;
            QTest::mouseClick(screen->findChild<ClickableLabel *>(u"lblGoToHome"_s), Qt::LeftButton);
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
            QFAIL(qPrintable(u"seed %1 step %2 (%3): %4"_s.arg(seed).arg(step).arg(lastAction,
                                                                                 problem)));
    }

    ++step;
    lastAction = u"exit screen: Exit"_s;
    QPointer<frmExit> guard(screen);
    QTest::mouseClick(screen->findChild<QPushButton *>(u"cmdClose"_s), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (guard)
        QFAIL(qPrintable(u"seed %1 step %2: exit screen outlived its Exit button"_s.arg(seed).arg(step)));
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
        if (QApplication::focusWidget() != window->txtName)
            model.nameBoxFocusCovered = false;
        problem = mismatch();
        if (!problem.isEmpty())
            QFAIL(qPrintable(u"seed %1 step %2 (%3): %4"_s.arg(seed).arg(step).arg(lastAction,
                                                                                 problem)));
    }
    qInfo("random walk: %d readings with the sky's note, its link followed %d times",
          model.readingsWithANote, model.linksFollowed);
    // The walk ends on the way out, through the exit screen.
    exitScreenVisit();
}

QTEST_MAIN(tst_RandomWalk)
#include "tst_randomwalk.moc"
