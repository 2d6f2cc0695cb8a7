/*
 * Qt Test suite that checks what a screen reader and the keyboard get from the program's windows:
 * accessible names, roles, descriptions, label relations, reading order, access keys and link
 * activation. Each test starts from a new frmMain built over a new FakeDesktop in init, and
 * cleanup destroys both, so the URLs and messages the fake records belong to one test only. The
 * helpers in the anonymous namespaces query QAccessible interfaces. read fills the input page and
 * asks for a reading, and windowUnderTest builds the About box, exit screen or hour dialog for
 * data-driven rows. Visibility checks walk the accessible tree down from the window and skip
 * invisible nodes.
 */
#include "about/frmabout.h"
#include "common/clickablelabel.h"
#include "common/desktop.h"
#include "common/windows.h"
#include "exit/frmexit.h"
#include "links/modhelp.h"
#include "main/birthhourdialog.h"
#include "main/frmmain.h"
#include "main/modromanastrology.h"
#include "main/picturebox.h"
#include "main/program.h"
#include "main/traitsbox.h"
#include "program/version.h"
#include "support/fakedesktop.h"
#include "support/valuerows.h"
#include "support/widgetnamed.h"
#include "web/licences.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

namespace {

// Returns the Name text a screen reader would speak. When there is no accessible interface for the
// object it returns an empty string, so a comparison with an expected name fails instead of
// dereferencing null.
QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Returns NoRole when no accessible interface exists, so a comparison with any real role fails
// instead of crashing.
QAccessible::Role roleOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

// The widgets that say what labels them, as a screen reader learns it.
QList<QObject *> labelsOf(QObject *object)
{
    QList<QObject *> labels;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return labels;
    // Each Label relation pairs a related interface with its flags. Only the related interface's
    // object is kept, and the flags are dropped.
    const auto relations = iface->relations(QAccessible::Label);
    for (const auto &relation : relations)
        labels.append(relation.first->object());
    return labels;
}

// Widgets the keyboard can reach at one time or another (the focus ring
// follows the page on show, so the policy alone does not tell).
QList<QWidget *> reachableControls(QWidget *window)
{
    QList<QWidget *> controls;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Unnamed widgets are skipped together with Qt's inner qt_ parts, so only controls that
        // carry an object name are checked by the tests that use this list.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s))
            continue; // the parts Qt builds inside its own widgets
        // Only buttons, line edits, combo boxes, tab bars, spin boxes and the two text-edit kinds
        // count. Labels and any other widgets are left out whatever their focus policy, and the
        // window's own controls are included whether or not they are on show at the moment.
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QComboBox *>(widget) || qobject_cast<QTabBar *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QTextEdit *>(widget)
            || qobject_cast<QPlainTextEdit *>(widget))
            controls.append(widget);
    }
    return controls;
}

} // namespace

// Each private slot is a Qt Test function. init runs before each one and cleanup after, and a slot
// with a matching _data function runs once for each row that function adds.
class tst_AccessibleNames : public QObject, private WindowUnderTest<frmMain>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyReachableControlIsAnnounced_data();
    void everyReachableControlIsAnnounced();
    void controlsHaveTheirNames_data();
    void controlsHaveTheirNames();
    void dateListsAreLabelledByTheirCaptions_data();
    void dateListsAreLabelledByTheirCaptions();
    void valueLabelsAreNamedAndLabelledByTheirCaptions();
    void namesFollowEveryReading_data();
    void namesFollowEveryReading();
    void namesFollowNextAndBack();
    void picturesArePicturesToAScreenReader();
    void reasonIsNamedForItsDeityAndReadAfterItsFrame();
    void accessKeysRunTheButtons();
    void accessKeysOpenTheMenus_data();
    void accessKeysOpenTheMenus();
    void donateAccessKeyOpensItsPage();
    void messagesAreAnnouncedAsAlerts();
    void onlyWhatIsInFrontIsExposed_data();
    void onlyWhatIsInFrontIsExposed();
    void romanDateIsReadAfterTheSunSignPage_data();
    void romanDateIsReadAfterTheSunSignPage();
    void romanDateExplainsItsCountToEyeAndEar();
    void buttonsAreNamedByTheirCaptions_data();
    void buttonsAreNamedByTheirCaptions();
    void deityButtonsDescribeWhatTheyDo_data();
    void deityButtonsDescribeWhatTheyDo();
    void linksAreLinks_data();
    void linksAreLinks();
    void linksOpenByKeyboard_data();
    void linksOpenByKeyboard();
    void aHeldKeyOpensALinkOnce_data();
    void aHeldKeyOpensALinkOnce();
    void focusedLinkShowsAMarkAClickedOneDoesNot_data();
    void focusedLinkShowsAMarkAClickedOneDoesNot();
    void skyNoteIsHeardRightAfterTheSign();
    void skyLinkIsALinkForKeyboardAndScreenReader();
    void exitScreenIsAWindowWithItsTitle();
    void focusRingIsNoPartOfWhatIsRead();
    void hourOfBirthDialogIsNamedAndWalkedByTab();
    void hourOfBirthRefusalIsReadWithItsField();

private:
    void read(int day, int month);
    // The window a row names: "main", the main window made for every test, or a new About box
    // ("about"), exit screen ("exit") or hour-of-birth dialog ("hour"), kept alive in other;
    // shown and active when shown is true. Null when it could not be made active.
    QWidget *windowUnderTest(const QString &which, std::unique_ptr<QWidget> &other,
                             bool shown = false);
    void checkEveryValueLabel();

    // The fake is made in init before the window that is given it, and cleanup resets it only
    // after the window, so the window never outlives the desktop it was built over.
    std::unique_ptr<FakeDesktop> desktop;
    // For the tests that need the real message boxes.
    SystemDesktop realDesktop;
};

void tst_AccessibleNames::init()
{
    // A new fake for every test keeps recorded URLs, messages and preset random draws from passing
    // into the next test.
    desktop = std::make_unique<FakeDesktop>();
    window = std::make_unique<frmMain>(*desktop);
    window->show();
    window->activateWindow();
    // The main window must be active because several tests send keys and move focus. A window that
    // never becomes active fails the test here.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_AccessibleNames::cleanup()
{
    // A modal box still open, for example the message box of messagesAreAnnouncedAsAlerts, is
    // closed first. Otherwise it could stay in front of the next test's window.
    if (QWidget *box = QApplication::activeModalWidget())
        box->close();
    // The window goes before the desktop it was built over, in the reverse order of init.
    window.reset();
    desktop.reset();
}

// Turns 1-based day and month numbers into combo indexes. For example, read(22, 7) selects index
// 21 of cboDate and index 6 of cboMonth, and then asks for the reading with a fixed name.
void tst_AccessibleNames::read(int day, int month)
{
    named<QLineEdit>(u"txtName"_s)->setText(u"Livia"_s);
    named<QComboBox>(u"cboDate"_s)->setCurrentIndex(day - 1);
    named<QComboBox>(u"cboMonth"_s)->setCurrentIndex(month - 1);
    // The year is chosen by index, not by text, so every reading in this file uses the same year.
    named<QComboBox>(u"cboYear"_s)->setCurrentIndex(90);
    named<QPushButton>(u"cmdProceed"_s)->click();
    // Any message the program raised instead of a reading fails the test, and its texts are shown
    // in the failure output.
    QVERIFY2(desktop->messages.isEmpty(), qPrintable(desktop->messageTexts().join(u", ")));
}

// Every value label reads "<caption>: <text on show>", whatever wrote it last.
void tst_AccessibleNames::checkEveryValueLabel()
{
    // valueRows pairs each caption label with its value label by object name. The expected name is
    // built from the caption's current text and the value's current text, so the check holds for
    // placeholders and readings alike. For example, a value showing LEO under the caption Sign
    // must be named "Sign: LEO".
    for (const ValueRow &row : valueRows()) {
        QLabel *value = named<QLabel>(row.value);
        const QString expected = named<QLabel>(row.caption)->text() + u": "_s + value->text();
        QCOMPARE(nameOf(value), expected);
    }
}

QWidget *tst_AccessibleNames::windowUnderTest(const QString &which, std::unique_ptr<QWidget> &other,
                                              bool shown)
{
    // For "main", the fixture's window is returned and other is left untouched.
    if (which == u"main")
        return window.get();
    // New windows get the same fake desktop, so anything they open lands in desktop->openedUrls,
    // where the tests look for it.
    if (which == u"about")
        other = std::make_unique<frmAbout>(*desktop);
    else if (which == u"exit")
        other = std::make_unique<frmExit>(*desktop);
    else if (which == u"hour")
        other = std::make_unique<BirthHourDialog>(1990, 7, 23);
    else
        qFatal("no window called %s", qPrintable(which));
    // Only the keyboard and focus tests ask for shown. The others inspect the new windows hidden,
    // while the main window was already shown by init.
    if (shown) {
        other->show();
        other->activateWindow();
        if (!QTest::qWaitForWindowActive(other.get()))
            return nullptr;
    }
    return other.get();
}

void tst_AccessibleNames::everyReachableControlIsAnnounced_data()
{
    // The rows cover the main window and the three windows windowUnderTest can build.
    QTest::addColumn<QString>("which");
    QTest::newRow("main window") << u"main"_s;
    QTest::newRow("about box") << u"about"_s;
    QTest::newRow("exit screen") << u"exit"_s;
    QTest::newRow("hour and place of birth") << u"hour"_s;
}

// A control is announced by its own name or, for a drop-down list on Linux,
// by the label tied to it; an access key's "&" is never read out.
void tst_AccessibleNames::everyReachableControlIsAnnounced()
{
    QFETCH(QString, which);
    std::unique_ptr<QWidget> other;
    // The other windows are not shown here, so names are checked as Qt reports them before any
    // show.
    QWidget *subject = windowUnderTest(which, other);
    const QList<QWidget *> controls = reachableControls(subject);
    // An empty list would let the loop below pass with nothing checked, so at least one control
    // must be found.
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls) {
        const QString name = nameOf(control);
        // The name is trimmed first, so a name of spaces alone fails. The failure message gives
        // the control's object name.
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
        // An access-key marker left in a name would be read out, so any '&' fails and the failure
        // message quotes the name.
        QVERIFY2(!name.contains(u'&'), qPrintable(control->objectName() + u": "_s + name));
        // A combo box must also carry a Label relation, because on Linux the tied label is what
        // announces it.
        if (qobject_cast<QComboBox *>(control))
            QVERIFY2(!labelsOf(control).isEmpty(), qPrintable(control->objectName()));
    }
}

void tst_AccessibleNames::controlsHaveTheirNames_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    // The role is stored as an int and is compared after casting roleOf's result the same way.
    QTest::addColumn<int>("role");
    QTest::newRow("name box") << u"txtName"_s << u"Name"_s << int(QAccessible::EditableText);
    QTest::newRow("reading button")
        << u"cmdProceed"_s << u"Get My Roman Astrology Reading"_s << int(QAccessible::Button);
    QTest::newRow("back to the input")
        << u"cmdBackToMain"_s << u"Back"_s << int(QAccessible::Button);
    QTest::newRow("previous deity") << u"cmdBack"_s << u"Back"_s << int(QAccessible::Button);
    QTest::newRow("next deity") << u"cmdNext"_s << u"Next"_s << int(QAccessible::Button);
    QTest::newRow("positive traits")
        << u"txtTraits_0"_s << u"Positive Traits"_s << int(QAccessible::EditableText);
    QTest::newRow("negative traits")
        << u"txtTraits_1"_s << u"Negative Traits"_s << int(QAccessible::EditableText);
    // No reading has been made when these rows run, so the two result pictures are checked under
    // the names they carry before any reading.
    QTest::newRow("input picture")
        << u"Image1"_s << u"Decorative picture"_s << int(QAccessible::Graphic);
    QTest::newRow("sign picture") << u"picSunSign"_s << u"Sun sign picture: Aquarius"_s
                                  << int(QAccessible::Graphic);
    QTest::newRow("deity picture")
        << u"imgRoman"_s << u"Deity picture: Mars"_s << int(QAccessible::Graphic);
}

void tst_AccessibleNames::controlsHaveTheirNames()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(int, role);
    // findChild searches the whole window recursively by object name. A name that is not found
    // fails at the next line.
    QWidget *control = window->findChild<QWidget *>(objectName);
    QVERIFY(control);
    QCOMPARE(nameOf(control), name);
    QCOMPARE(int(roleOf(control)), role);
}

void tst_AccessibleNames::dateListsAreLabelledByTheirCaptions_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("description");
    QTest::newRow("day") << u"cboDate"_s << u"lblLabel_0"_s << u"Day of birth"_s;
    QTest::newRow("month") << u"cboMonth"_s << u"lblLabel_1"_s << u"Month of birth"_s;
    QTest::newRow("year") << u"cboYear"_s << u"lblLabel_2"_s << u"Year of birth"_s;
    // A default QString compares equal to an empty description, so this row requires txtName to
    // have no description while still being labelled by lblLabel_3.
    QTest::newRow("name") << u"txtName"_s << u"lblLabel_3"_s << QString();
}

void tst_AccessibleNames::dateListsAreLabelledByTheirCaptions()
{
    QFETCH(QString, list);
    QFETCH(QString, caption);
    QFETCH(QString, description);
    QWidget *control = window->findChild<QWidget *>(list);
    QLabel *label = window->findChild<QLabel *>(caption);
    // Both the control and its caption must exist before the relation is checked.
    QVERIFY(control && label);
    // The caption must be one of the control's Label relations, not merely placed next to it.
    QVERIFY(labelsOf(control).contains(label));
    QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description),
             description);
}

void tst_AccessibleNames::valueLabelsAreNamedAndLabelledByTheirCaptions()
{
    // Before any reading, over the placeholders.
    checkEveryValueLabel();
    // The result labels already carry names from their placeholder texts before any reading is
    // made.
    QCOMPARE(nameOf(named<QLabel>(u"lblResult_0"_s)), u"Sign: Sagittarius"_s);
    QCOMPARE(nameOf(named<QLabel>(u"lblResult_10"_s)), u"Roman Sign: Castor and Pullux (Janus)"_s);
    // Each value label must list its own caption among its Label relations, as the date lists do.
    for (const ValueRow &row : valueRows()) {
        QLabel *value = named<QLabel>(row.value);
        QVERIFY2(labelsOf(value).contains(named<QLabel>(row.caption)),
                 qPrintable(value->objectName()));
    }
    // The positive-traits box is labelled by lblCaption_19 and the negative one by lblCaption_18,
    // so the caption numbers run the other way from the box numbers.
    QVERIFY(
        labelsOf(named<TraitsBox>(u"txtTraits_0"_s)).contains(named<QLabel>(u"lblCaption_19"_s)));
    QVERIFY(
        labelsOf(named<TraitsBox>(u"txtTraits_1"_s)).contains(named<QLabel>(u"lblCaption_18"_s)));
}

void tst_AccessibleNames::namesFollowEveryReading_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("deity");
    QTest::addColumn<QString>("signPicture");
    QTest::addColumn<QString>("deityPicture");
    QTest::newRow("1 August") << 1 << 8 << u"Sign: LEO"_s << u"Element: Fire"_s
                              << u"Roman Sign: VENUS"_s << u"Sun sign picture: Leo"_s
                              << u"Deity picture: Venus"_s;
    QTest::newRow("1 April") << 1 << 4 << u"Sign: ARIES"_s << u"Element: Fire"_s
                             << u"Roman Sign: MARS"_s << u"Sun sign picture: Aries"_s
                             << u"Deity picture: Mars"_s;
    QTest::newRow("1 March") << 1 << 3 << u"Sign: PISCES"_s << u"Element: Water"_s
                             << u"Roman Sign: NEPTUNE"_s << u"Sun sign picture: Pisces"_s
                             << u"Deity picture: Neptune"_s;
}

void tst_AccessibleNames::namesFollowEveryReading()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, sign);
    QFETCH(QString, element);
    QFETCH(QString, deity);
    QFETCH(QString, signPicture);
    QFETCH(QString, deityPicture);

    // A reading for another sign first, so nothing passes by staying as it was.
    read(1, month == 12 ? 6 : 12);
    read(day, month);
    // Sign and deity values are upper case in the result labels, while the picture names use the
    // sign's or deity's ordinary spelling.
    QCOMPARE(nameOf(named<QLabel>(u"lblResult_0"_s)), sign);
    QCOMPARE(nameOf(named<QLabel>(u"lblResult_1"_s)), element);
    QCOMPARE(nameOf(named<QLabel>(u"lblResult_10"_s)), deity);
    QCOMPARE(nameOf(named<PictureBox>(u"picSunSign"_s)), signPicture);
    QCOMPARE(nameOf(named<PictureBox>(u"imgRoman"_s)), deityPicture);
    checkEveryValueLabel();
}

void tst_AccessibleNames::namesFollowNextAndBack()
{
    read(1, 9); // Virgo: Attis, Ceres, Adonis
    // Both lists start with what the reading shows first, so after two Next clicks each list holds
    // three entries.
    QStringList pictures{nameOf(named<PictureBox>(u"imgRoman"_s))};
    QStringList deities{nameOf(named<QLabel>(u"lblResult_10"_s))};
    for (int step = 0; step < 2; ++step) {
        named<QPushButton>(u"cmdNext"_s)->click();
        pictures << nameOf(named<PictureBox>(u"imgRoman"_s));
        deities << nameOf(named<QLabel>(u"lblResult_10"_s));
        // After every step the value labels' names must still match their captions and current
        // texts.
        checkEveryValueLabel();
    }
    QCOMPARE(pictures,
             (QStringList{u"Deity picture: Attis"_s, u"Deity picture: Ceres"_s,
                          u"Deity picture: Adonis"_s}));
    QCOMPARE(
        deities,
        (QStringList{u"Roman Sign: ATTIS"_s, u"Roman Sign: CERES"_s, u"Roman Sign: ADONIS"_s}));
    // Back from the third deity returns to the second.
    named<QPushButton>(u"cmdBack"_s)->click();
    QCOMPARE(nameOf(named<PictureBox>(u"imgRoman"_s)), u"Deity picture: Ceres"_s);
    QCOMPARE(nameOf(named<QLabel>(u"lblResult_10"_s)), u"Roman Sign: CERES"_s);
    checkEveryValueLabel();
    // The sun-sign page stays as the reading left it.
    QCOMPARE(nameOf(named<PictureBox>(u"picSunSign"_s)), u"Sun sign picture: Virgo"_s);
}

void tst_AccessibleNames::picturesArePicturesToAScreenReader()
{
    read(1, 8);
    // Each picture is there while its frame is in front.
    for (int tab : {0, 1}) {
        // Index 0 brings the sun-sign page to the front and index 1 the deity page, and each pass
        // checks the picture on the page just brought forward.
        named<QTabBar>(u"TS"_s)->setCurrentIndex(tab);
        PictureBox *box = tab == 0 ? named<PictureBox>(u"picSunSign"_s)
                                   : named<PictureBox>(u"imgRoman"_s);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        // A picture on the page in front must not carry the invisible state, or a screen reader
        // would skip it.
        QVERIFY(!iface->state().invisible);
    }
}

// The line under the deity frame is heard as "Why Vulcan: ...", as a plain
// text, after everything in the deity frame.
void tst_AccessibleNames::reasonIsNamedForItsDeityAndReadAfterItsFrame()
{
    read(1, 10); // Libra: Vulcan
    named<QTabBar>(u"TS"_s)->setCurrentIndex(1);
    QLabel *why = named<QLabel>(u"lblDeityReason"_s);
    // A non-empty text ensures the name check below cannot pass on the "Why Vulcan: " prefix
    // alone.
    QVERIFY(!why->text().isEmpty());
    QCOMPARE(nameOf(why), u"Why Vulcan: "_s + why->text());
    QCOMPARE(roleOf(why), QAccessible::StaticText);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(why);
    QVERIFY(!iface->state().invisible);

    // The reason label hangs directly under Frame2, beside fraRoman and not inside it, and its
    // index among Frame2's children is where a reader meets it.
    QAccessibleInterface *page = iface->parent();
    QVERIFY(page && page->object() == named<QFrame>(u"Frame2"_s));
    const int frame = page->indexOfChild(
        QAccessible::queryAccessibleInterface(named<QFrame>(u"fraRoman"_s)));
    QVERIFY(frame >= 0);
    // Children are walked in index order, so a larger index means the reason is read after the
    // deity frame. The failure message gives the frame's index.
    QVERIFY2(page->indexOfChild(iface) > frame, qPrintable(QString::number(frame)));

    // Next, then Diana's reading: the name follows the deity on show.
    read(1, 12); // Sagittarius: Diana, as archer
    named<QTabBar>(u"TS"_s)->setCurrentIndex(1);
    // The reason's text changes with the deity, so only the prefix and the trailing text are
    // checked.
    QVERIFY(nameOf(why).startsWith(u"Why Diana: "_s));
    QVERIFY(nameOf(why).endsWith(why->text()));
}

void tst_AccessibleNames::accessKeysRunTheButtons()
{
    named<QLineEdit>(u"txtName"_s)->setText(u"Livia"_s);
    // Index 7 is August, while the day list stays where init left it.
    named<QComboBox>(u"cboMonth"_s)->setCurrentIndex(7); // 1 August
    // An access key presses its button the way a click does, a moment later.
    QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
    // QTRY_COMPARE waits, because the access key's press arrives later than the key event.
    QTRY_COMPARE(named<QLabel>(u"lblResult_0"_s)->text(), u"LEO"_s);
    // After a reading, the result frame must be stacked above the input group box.
    QVERIFY(liesAbove(named<QFrame>(u"Frame2"_s), named<QGroupBox>(u"Frame1"_s)));
    QVERIFY(!window->currentReading().DeityList.empty());

    // Alt+B goes back: the reading's deity list empties and the input group box is stacked on top
    // again.
    QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(window->currentReading().DeityList.empty());
    QVERIFY(liesAbove(named<QGroupBox>(u"Frame1"_s), named<QFrame>(u"Frame2"_s)));
    // No message was raised on either way, so both keys ran their buttons without a complaint from
    // the program.
    QVERIFY(desktop->messages.isEmpty());
}

void tst_AccessibleNames::accessKeysOpenTheMenus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << u"mnuFile"_s;
    QTest::newRow("Alt+H") << int(Qt::Key_H) << u"mnuHelp"_s;
}

void tst_AccessibleNames::accessKeysOpenTheMenus()
{
    QFETCH(int, key);
    QFETCH(QString, menu);
    // The key is stored as an int in the data and is cast back to Qt::Key here.
    QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier);
    // The menu opens asynchronously, so the test waits for a popup before checking its object
    // name.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
    // The popup is closed so it does not stay open into cleanup or the next row.
    QApplication::activePopupWidget()->close();
}

void tst_AccessibleNames::donateAccessKeyOpensItsPage()
{
    QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
    // Alt+D must open exactly one URL through the fake desktop, and it must be the donate page.
    QTRY_COMPARE(desktop->openedUrls.size(), 1);
    QCOMPARE(desktop->openedUrls.constFirst(), QUrl(QString(modHelp::DonatePage)));
}

// The program's messages are real message boxes, which a screen reader
// announces as alerts, text included.
void tst_AccessibleNames::messagesAreAnnouncedAsAlerts()
{
    // A main window on the real desktop, whose messages are real message boxes.
    window = std::make_unique<frmMain>(realDesktop);
    // Assigning window destroyed the window init built. realDesktop is a member, so it outlives
    // this window until cleanup resets it.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QString role;
    QString spoken;
    // answer is captured by reference so it can reschedule itself. The click below only returns
    // once the box is closed, so this callback must run inside the box's own event loop to inspect
    // and close it.
    std::function<void()> answer = [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box) {
            // No modal box yet: the callback tries again 10 ms later.
            QTimer::singleShot(10, this, answer);
            return;
        }
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        // The role is stored as a word so a failure prints something readable.
        role = iface->role() == QAccessible::AlertMessage ? u"alert"_s : u"other"_s;
        // The name of each child is appended with a '|' after it, so the test can look for the
        // message text among the box's children.
        for (int i = 0; i < iface->childCount(); ++i)
            spoken += iface->child(i)->text(QAccessible::Name) + u'|';
        // Closing the box ends its event loop, which lets click() return and the comparisons below
        // run.
        box->close();
    };
    // A 0 ms timer fires on the first pass of an event loop, which is the message box's own loop
    // once the click has opened it.
    QTimer::singleShot(0, this, answer);
    // With the name box empty, asking for a reading raises a message instead of a reading.
    named<QLineEdit>(u"txtName"_s)->clear();
    named<QPushButton>(u"cmdProceed"_s)->click(); // no name: a message
    QCOMPARE(role, u"alert"_s);
    QVERIFY2(spoken.contains(u"Please Enter Your Name"_s), qPrintable(spoken));
}

namespace {

// True when a screen reader walking down from the window reaches the object:
// neither it nor any container above it is invisible.
bool exposed(QObject *object)
{
    // Walks upward from the object. Any invisible interface on the way returns false. The first
    // window reached returns true, so states above the window do not count, and running out of
    // parents without meeting a window returns false. For example, a label on a page whose
    // interface is invisible gives false even if the label itself is not.
    for (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object); iface;
         iface = iface->parent()) {
        if (iface->state().invisible)
            return false;
        // Only a widget that is a window ends the walk, so frames and group boxes on the way are
        // checked and passed.
        if (iface->object() && iface->object()->isWidgetType()
            && static_cast<QWidget *>(iface->object())->isWindow())
            return true;
    }
    return false;
}

// Everything a screen reader finds below the window, skipping what is invisible.
void collectExposed(QAccessibleInterface *iface, QSet<QObject *> &found)
{
    // An invisible interface stops the walk for its whole subtree, the way a screen reader would
    // not descend into it.
    if (!iface || iface->state().invisible)
        return;
    // Interfaces without an object are still walked through, but they are not recorded.
    if (iface->object())
        found.insert(iface->object());
    for (int i = 0; i < iface->childCount(); ++i)
        collectExposed(iface->child(i), found);
}

} // namespace

void tst_AccessibleNames::onlyWhatIsInFrontIsExposed_data()
{
    // steps name actions run in order; shown and covered list object names that must be reachable
    // or not reachable after them. A row checks only the names it lists.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("covered");
    // input to skyNote group names by where they sit, so each row can add them up into its two
    // lists.
    const QStringList input{u"txtName"_s, u"cboMonth"_s, u"cmdProceed"_s, u"lblLabel_4"_s,
                            u"Image1"_s};
    const QStringList sunSign{u"lblResult_0"_s, u"lblResult_9"_s, u"txtTraits_0"_s, u"picSunSign"_s,
                              u"lblRomanDate"_s};
    const QStringList deity{u"lblResult_10"_s, u"lblResult_23"_s, u"imgRoman"_s,
                            u"cmdBack"_s,      u"cmdNext"_s,      u"lblDeityReason"_s};
    const QStringList resultPage{u"TS"_s, u"cmdBackToMain"_s};
    // Label14 is the forum link, which is on show with both pages but not in every row's lists.
    const QStringList always{u"Label14"_s};
    const QStringList skyNote{u"lblSkyNote"_s, u"lblOtherSign"_s, u"lblBirthHour"_s};

    // At start only the input page and the co-brand banner are in front, and the full-brand banner
    // is covered.
    QTest::newRow("at start") << QStringList() << input + always + QStringList{u"lblCobrand"_s}
                              << sunSign + skyNote + deity + resultPage
            + QStringList{u"lblFullBrand"_s};
    // This row checks only the two banners, which must swap after the draw.
    QTest::newRow("other banner drawn")
        << QStringList{u"draw full brand"_s} << QStringList{u"lblFullBrand"_s}
        << QStringList{u"lblCobrand"_s};
    // A mid-sign reading shows the sun-sign page without the sky note.
    QTest::newRow("reading") << QStringList{u"read"_s} << sunSign + resultPage + always
                             << input + deity + skyNote;
    // A cusp date, 22 July, adds the sky note and its links to the sun-sign page.
    QTest::newRow("reading of a cusp date")
        << QStringList{u"read cusp"_s} << sunSign + skyNote + resultPage + always << input + deity;
    QTest::newRow("deity tab of a cusp date")
        << QStringList{u"read cusp"_s, u"deity tab"_s} << deity + resultPage + always
        << input + sunSign + skyNote;
    QTest::newRow("the other sign's reading")
        << QStringList{u"read cusp"_s, u"other sign"_s} << sunSign + skyNote + resultPage + always
        << input + deity;
    QTest::newRow("back to the input page from a cusp date")
        << QStringList{u"read cusp"_s, u"back"_s} << input + always
        << sunSign + skyNote + deity + resultPage;
    // A mid-sign reading after a cusp date must hide the sky note again.
    QTest::newRow("mid-sign reading after a cusp date")
        << QStringList{u"read cusp"_s, u"back"_s, u"read"_s} << sunSign + resultPage + always
        << input + deity + skyNote;
    QTest::newRow("deity tab") << QStringList{u"read"_s, u"deity tab"_s}
                               << deity + resultPage + always << input + sunSign;
    QTest::newRow("sun-sign tab again") << QStringList{u"read"_s, u"deity tab"_s, u"sun-sign tab"_s}
                                        << sunSign + resultPage << input + deity;
    QTest::newRow("back to the input page") << QStringList{u"read"_s, u"deity tab"_s, u"back"_s}
                                            << input + always << sunSign + deity + resultPage;
    QTest::newRow("second reading from the deity tab")
        << QStringList{u"read"_s, u"deity tab"_s, u"back"_s, u"read"_s} << sunSign + resultPage
        << input + deity;
}

// Covered pages, frames and banners keep their contents but are not on
// show, so a screen reader meets only what the eye meets.
void tst_AccessibleNames::onlyWhatIsInFrontIsExposed()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, covered);
    for (const QString &step : steps) {
        if (step == u"read") {
            // read(5, 8) gives a mid-sign reading and read(22, 7) a cusp reading.
            read(5, 8);
        } else if (step == u"read cusp") {
            read(22, 7);
        } else if (step == u"other sign") {
            // activate follows the other-sign link as a user would.
            named<ClickableLabel>(u"lblOtherSign"_s)->activate();
        } else if (step == u"deity tab") {
            // Clicking at the centre of the tab's rectangle goes through the tab bar's own
            // handling, not through setCurrentIndex.
            QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                              named<QTabBar>(u"TS"_s)->tabRect(1).center());
        } else if (step == u"sun-sign tab") {
            QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                              named<QTabBar>(u"TS"_s)->tabRect(0).center());
        } else if (step == u"back") {
            named<QPushButton>(u"cmdBackToMain"_s)->click();
        } else if (step == u"draw full brand") {
            desktop->setRandomDraws({0.2}); // draws 2: even, the full-brand banner
            // A Program built over the same fake desktop is pointed at the existing window, so
            // drawBanner redraws that window's banner with the preset draw.
            Program program(*desktop);
            program.setMainWindow(window.get());
            program.drawBanner();
        }
    }
    QSet<QObject *> found;
    // One walk down from the window collects every object a screen reader can reach.
    collectExposed(QAccessible::queryAccessibleInterface(window.get()), found);
    for (const QString &name : shown) {
        QWidget *widget = window->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // Each name is checked both ways: up from the widget with exposed and down from the window
        // with found. Either failure names the widget.
        QVERIFY2(exposed(widget), qPrintable(name + u" is not exposed"_s));
        QVERIFY2(found.contains(widget), qPrintable(name + u" is not reached from the window"_s));
    }
    for (const QString &name : covered) {
        QWidget *widget = window->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // A covered widget must fail both ways; an invisible ancestor is enough for either.
        QVERIFY2(!exposed(widget), qPrintable(name + u" is exposed though covered"_s));
        QVERIFY2(!found.contains(widget), qPrintable(name + u" is reached though covered"_s));
    }
    // What is on show is what the picture shows: a covered page keeps its
    // stacking and its contents, and nothing of it shows through.
    QVERIFY(liesAbove(named<QGroupBox>(u"Frame1"_s), named<QFrame>(u"Frame2"_s))
            == named<QGroupBox>(u"Frame1"_s)->isVisible());
}

// The Romans counted both ends, so a reader who counts the days between comes out one short;
// the date says so once, in its tooltip and to a screen reader, with the day it names as the
// example (14 January is a.d. XIX Kal. Feb.: 18 days of January, and the Kalends).
void tst_AccessibleNames::romanDateExplainsItsCountToEyeAndEar()
{
    // 14 January, the day the comment above works out.
    read(14, 1);
    QLabel *date = named<QLabel>(u"lblRomanDate"_s);
    // Only the start is fixed, because the name may go on after this sentence, as a feast does for
    // 21 April in the next test.
    QVERIFY2(
        nameOf(date).startsWith(
            u"Born a.d. XIX Kal. Feb., the 19th day before the Kalends of February, counting both ends."_s),
        qPrintable(nameOf(date)));
    const QString description = QAccessible::queryAccessibleInterface(date)->text(
        QAccessible::Description);
    // Each phrase is checked on its own, and the failure message shows the whole description.
    QVERIFY2(description.contains(u"counted both ends"_s), qPrintable(description));
    QVERIFY2(description.contains(u"the 19th day before the Kalends of February is 14 January"_s),
             qPrintable(description));
    QVERIFY2(description.contains(u"Celsus"_s), qPrintable(description));
    // The tooltip and the accessible description hold the same text, so eye and ear get one
    // explanation.
    QCOMPARE(date->toolTip(), description);
}

void tst_AccessibleNames::romanDateIsReadAfterTheSunSignPage_data()
{
    QTest::addColumn<QString>("way"); // how the sun-sign page came to the front
    QTest::newRow("reading") << u"read"_s;
    QTest::newRow("back from the deity tab") << u"tabs"_s;
}

// The Roman date is heard as it reads, Latin and English, after everything on the sun-sign
// page above it.
void tst_AccessibleNames::romanDateIsReadAfterTheSunSignPage()
{
    QFETCH(QString, way);
    // 21 April, whose Roman date also names a feast.
    read(21, 4);
    // The tabs row moves to the deity page and back by mouse, so the sun-sign page comes back
    // without a new reading.
    if (way == u"tabs") {
        QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                          named<QTabBar>(u"TS"_s)->tabRect(1).center());
        QTest::mouseClick(named<QTabBar>(u"TS"_s), Qt::LeftButton, {},
                          named<QTabBar>(u"TS"_s)->tabRect(0).center());
    }
    QCOMPARE(nameOf(named<QLabel>(u"lblRomanDate"_s)),
             u"Born a.d. XI Kal. Mai., the 11th day before the Kalends of May, counting both ends. "
             u"Parilia: the shepherds' feast of Pales, kept as Rome's birthday."_s);
    QCOMPARE(roleOf(named<QLabel>(u"lblRomanDate"_s)), QAccessible::StaticText);

    // The screen reader's walk from the window, in order.
    QList<QObject *> order;
    // Same walk as collectExposed, but it keeps the order of visits, and interfaces without an
    // object are added as null.
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        if (!iface || iface->state().invisible)
            return;
        order.append(iface->object());
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window.get()));
    // indexOf gives -1 when the date is never reached, for example when it sits under something
    // invisible.
    const qsizetype date = order.indexOf(named<QLabel>(u"lblRomanDate"_s));
    QVERIFY(date >= 0);
    int onThePage = 0;
    for (qsizetype i = 0; i < order.size(); ++i) {
        auto *widget = qobject_cast<QWidget *>(order.at(i));
        // Every widget reached inside fraSunSign must come before the date. The date itself
        // therefore sits outside that frame or is read after all of it.
        if (widget && named<QFrame>(u"fraSunSign"_s)->isAncestorOf(widget)) {
            QVERIFY2(i < date,
                     qPrintable(widget->objectName() + u" is read after the Roman date"_s));
            ++onThePage;
        }
    }
    // More than 20 widgets must have been met on the page, so an empty or skipped page cannot pass
    // the ordering check with nothing compared.
    QVERIFY(onThePage > 20);
}

void tst_AccessibleNames::buttonsAreNamedByTheirCaptions_data()
{
    // The hour dialog has no row here; its buttons are checked by name in their own test.
    QTest::addColumn<QString>("which");
    QTest::newRow("main window") << u"main"_s;
    QTest::newRow("about box") << u"about"_s;
    QTest::newRow("exit screen") << u"exit"_s;
}

// Speech input finds a button by the words on it: its spoken name holds them.
void tst_AccessibleNames::buttonsAreNamedByTheirCaptions()
{
    QFETCH(QString, which);
    std::unique_ptr<QWidget> other;
    QWidget *subject = windowUnderTest(which, other);
    // findChildren returns every button under the window, including unnamed ones, which the loop
    // skips.
    const auto buttons = subject->findChildren<QAbstractButton *>();
    QVERIFY(!buttons.isEmpty());
    for (QAbstractButton *button : buttons) {
        if (button->objectName().isEmpty() || button->text().isEmpty())
            continue;
        // The access-key '&' is taken out of a copy of the text. For example, "&Back" gives
        // "Back", which must appear in the spoken name.
        const QString caption = QString(button->text()).remove(u'&');
        // The check is for containment without case, so a name may add words around the caption.
        QVERIFY2(nameOf(button).contains(caption, Qt::CaseInsensitive),
                 qPrintable(button->objectName() + u": "_s + nameOf(button)));
    }
}

void tst_AccessibleNames::deityButtonsDescribeWhatTheyDo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("word");
    QTest::newRow("Back") << u"cmdBack"_s << u"previous deity"_s;
    QTest::newRow("Next") << u"cmdNext"_s << u"next deity"_s;
}

void tst_AccessibleNames::deityButtonsDescribeWhatTheyDo()
{
    QFETCH(QString, button);
    QFETCH(QString, word);
    QWidget *control = window->findChild<QWidget *>(button);
    QVERIFY(control);
    // The description of each button must contain its row's words without regard to case.
    const QString description = QAccessible::queryAccessibleInterface(control)->text(
        QAccessible::Description);
    QVERIFY2(description.contains(word, Qt::CaseInsensitive), qPrintable(description));
}

void tst_AccessibleNames::linksAreLinks_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("page");
    QTest::newRow("forum link") << u"main"_s << u"Label14"_s << QString(modHelp::HomePage);
    QTest::newRow("full-brand banner")
        << u"main"_s << u"lblFullBrand"_s << QString(modHelp::FullyBrandedPage);
    QTest::newRow("co-brand banner")
        << u"main"_s << u"lblCobrand"_s << QString(modHelp::CoBrandPage);
    QTest::newRow("about: home page")
        << u"about"_s << u"lblHomePage"_s << QString(modHelp::HomePage);
    QTest::newRow("about: more details")
        << u"about"_s << u"lblCoBrand"_s << QString(modHelp::FullyBrandedPage);
    QTest::newRow("exit: collection")
        << u"exit"_s << u"lblGoToHome"_s << QString(modHelp::SoftwareDirectoryPage);
    // The licences' texts: Debian's copies where they are, else the licences' pages.
    const QString programFolder = QCoreApplication::applicationDirPath();
    // licenceText is given the test program's folder, and the result is turned into a string for
    // the page column and back into a QUrl in the test.
    QTest::newRow("about: the program's licence")
        << u"about"_s << u"lblProgramLicence"_s
        << modHelp::licenceText(modHelp::ProgramLicence, programFolder).toString();
    QTest::newRow("about: the licence of its pictures and texts")
        << u"about"_s << u"lblWorksLicence"_s
        << modHelp::licenceText(modHelp::WorksLicence, programFolder).toString();
}

// A screen reader meets each link as a link named by its text, and can follow it.
void tst_AccessibleNames::linksAreLinks()
{
    QFETCH(QString, which);
    QFETCH(QString, link);
    QFETCH(QString, page);
    std::unique_ptr<QWidget> other;
    // Links are checked in windows that are not shown, since role, name, focus policy and press
    // action do not need focus.
    QWidget *subject = windowUnderTest(which, other);
    auto *label = subject->findChild<ClickableLabel *>(link);
    QVERIFY(label);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Link);
    QVERIFY(!label->text().isEmpty());
    // The name must equal the label's text exactly, not only contain it.
    QCOMPARE(iface->text(QAccessible::Name), label->text());
    QVERIFY(iface->state().focusable);
    // Reached by Tab, but a mouse click does not move the keyboard there.
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(label->focusPolicy() & Qt::ClickFocus));
    // The pointing-hand cursor marks the label as a link to a mouse user.
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action must open exactly this one page. The whole list is compared, so a second
    // URL fails too.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(desktop->openedUrls, QList<QUrl>{QUrl(page)});
}

void tst_AccessibleNames::linksOpenByKeyboard_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // opened is the number of URLs expected after one key press: 1 for Return, Space and keypad
    // Enter, 0 for a letter or Ctrl+Return.
    QTest::addColumn<int>("opened");
    QTest::newRow("forum link, Return")
        << u"main"_s << u"Label14"_s << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("banner, Space") << u"main"_s << u"lblCobrand"_s << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("banner, keypad Enter")
        << u"main"_s << u"lblCobrand"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("about link, Return")
        << u"about"_s << u"lblHomePage"_s << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("about link, Space")
        << u"about"_s << u"lblCoBrand"_s << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("exit link, Return")
        << u"exit"_s << u"lblGoToHome"_s << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("exit link, Space")
        << u"exit"_s << u"lblGoToHome"_s << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("a letter opens nothing")
        << u"main"_s << u"Label14"_s << int(Qt::Key_A) << 0 << 0;
    QTest::newRow("Ctrl+Return opens nothing")
        << u"main"_s << u"Label14"_s << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
}

// Tab reaches each link after the window's other controls; Return or Space opens it.
void tst_AccessibleNames::linksOpenByKeyboard()
{
    QFETCH(QString, which);
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opened);
    std::unique_ptr<QWidget> other;
    // Focus needs a shown, active window, so null here means the window never became active and
    // the row fails.
    QWidget *subject = windowUnderTest(which, other, true);
    QVERIFY(subject);
    auto *label = subject->findChild<ClickableLabel *>(link);
    QVERIFY(label);
    // Tab from wherever the window starts until the link is reached.
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != label; ++presses)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : subject,
                        Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), label);
    QTest::keyClick(label, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The count is compared as an int, so a second URL from one press fails as surely as none.
    QCOMPARE(int(desktop->openedUrls.size()), opened);
    QVERIFY(desktop->messages.isEmpty());
    QCOMPARE(QApplication::focusWidget(), label); // the window stays as it was
}

void tst_AccessibleNames::aHeldKeyOpensALinkOnce_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyboard"); // how the key events come
    QTest::addColumn<int>("opened");

    // Each entry gives a window, a widget name and the key that activates it. Check1 on the exit
    // screen is held to the same counts of opened pages as the links.
    const QList<std::tuple<QString, QString, int>> links{
        {u"main"_s, u"Label14"_s, Qt::Key_Return},
        {u"main"_s, u"lblCobrand"_s, Qt::Key_Space},
        {u"about"_s, u"lblHomePage"_s, Qt::Key_Return},
        {u"exit"_s, u"lblGoToHome"_s, Qt::Key_Space},
        {u"exit"_s, u"Check1"_s, Qt::Key_Space}};
    for (const auto &[which, link, key] : links) {
        // addRow takes a printf-style format, so the name is passed as a Latin-1 char pointer.
        const QByteArray name = link.toLatin1();
        // A held key whose repeats carry the autorepeat flag must open the page once.
        QTest::addRow("%s, held, repeats marked", name.constData())
            << which << link << key << u"marked"_s << 1;
        // X11 when the repeated press comes late: a release and a press at
        // one time, neither marked as a repeat.
        QTest::addRow("%s, held, repeats unmarked", name.constData())
            << which << link << key << u"unmarked"_s << 1;
        // Three separate presses with releases between must open it three times.
        QTest::addRow("%s, pressed three times", name.constData())
            << which << link << key << u"three"_s << 3;
    }
}

void tst_AccessibleNames::aHeldKeyOpensALinkOnce()
{
    QFETCH(QString, which);
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(QString, keyboard);
    QFETCH(int, opened);
    std::unique_ptr<QWidget> other;
    QWidget *subject = windowUnderTest(which, other, true);
    QVERIFY(subject);
    auto *target = subject->findChild<QWidget *>(link);
    QVERIFY(target);
    // Focus is set with TabFocusReason, as the keyboard would set it, because a click does not
    // give these links focus.
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());

    // Each event carries the text its key would produce: a space, or a carriage return for Return.
    const QString text = key == Qt::Key_Space ? u" "_s : u"\r"_s;
    // Builds a key event with the autorepeat flag set to marked and the given timestamp. sendEvent
    // delivers it at once, outside the window system.
    const auto send = [&](QEvent::Type type, bool marked, quint64 at) {
        QKeyEvent event(type, key, Qt::NoModifier, text, marked);
        event.setTimestamp(at);
        QApplication::sendEvent(target, &event);
    };
    if (keyboard == u"three") {
        // Three presses 200 ms apart, each released 60 ms later.
        for (quint64 at : {1000, 1200, 1400}) {
            send(QEvent::KeyPress, false, at);
            send(QEvent::KeyRelease, false, at + 60);
        }
    } else {
        const bool marked = keyboard == u"marked";
        // The first press is unmarked at 1000. Repeats begin at 1600 as release-then-press pairs
        // sharing one timestamp, 40 ms apart, 15 times, so the loop leaves at at 2200 and the last
        // release is sent then.
        send(QEvent::KeyPress, false, 1000);
        quint64 at = 1600;
        for (int repeat = 0; repeat < 15; ++repeat, at += 40) {
            send(QEvent::KeyRelease, marked, at);
            send(QEvent::KeyPress, marked, at);
        }
        send(QEvent::KeyRelease, false, at);
    }
    // Only the count of opened pages is checked here, against 1 for a held key and 3 for three
    // presses.
    QCOMPARE(int(desktop->openedUrls.size()), opened);
    // The window stays as it was: no repeat went on to anything else.
    QVERIFY(subject->isVisible());
    QCOMPARE(QApplication::focusWidget(), target);
}

void tst_AccessibleNames::focusedLinkShowsAMarkAClickedOneDoesNot_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("link");
    QTest::newRow("forum link") << u"main"_s << u"Label14"_s;
    QTest::newRow("banner") << u"main"_s << u"lblCobrand"_s;
    QTest::newRow("about link") << u"about"_s << u"lblHomePage"_s;
    QTest::newRow("exit link") << u"exit"_s << u"lblGoToHome"_s;
}

void tst_AccessibleNames::focusedLinkShowsAMarkAClickedOneDoesNot()
{
    QFETCH(QString, which);
    QFETCH(QString, link);
    std::unique_ptr<QWidget> other;
    QWidget *subject = windowUnderTest(which, other, true);
    QVERIFY(subject);
    auto *label = subject->findChild<ClickableLabel *>(link);
    QVERIFY(label);
    // The label is grabbed before anything happens, to compare what a mouse user and a keyboard
    // user see.
    const QImage before = label->grab().toImage();
    // A click must not give the link focus and must leave its drawing unchanged.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!label->hasFocus());
    QCOMPARE(label->grab().toImage(), before); // the mouse user sees what they saw
    // Focus given as by Tab must change the drawing.
    label->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(label->hasFocus());
    const QImage focused = label->grab().toImage();
    QVERIFY(focused != before);
    // The mark is drawn in the link's own text colour, which reads on its background.
    const QColor ink = label->palette().color(QPalette::WindowText);
    // Counts pixels on the top row that are in the text colour once focused but were not before.
    // For example, a label 200 pixels wide needs more than 50 of them.
    int inkOnEdge = 0;
    for (int x = 0; x < focused.width(); ++x)
        inkOnEdge += focused.pixelColor(x, 0) == ink && before.pixelColor(x, 0) != ink;
    QVERIFY2(inkOnEdge > focused.width() / 4, qPrintable(QString::number(inkOnEdge)));
}

// 22 July 1990: the note comes right after the sign, then its link, in the order
// a screen reader walks the page.
void tst_AccessibleNames::skyNoteIsHeardRightAfterTheSign()
{
    // 22 July is a cusp date, so the sky note and its two links are on the sun-sign page.
    read(22, 7);
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(
        named<QFrame>(u"fraSunSign"_s));
    QVERIFY(frame);
    // Positions are indexes among fraSunSign's accessible children, the order a reader walks them.
    const auto indexOf = [frame](QWidget *widget) {
        return frame->indexOfChild(QAccessible::queryAccessibleInterface(widget));
    };
    const int sign = indexOf(named<QLabel>(u"lblResult_0"_s));
    QVERIFY(sign >= 0);
    // lblCaption_29 comes just before the sign, and then the note, the other-sign link, the hour
    // link and lblCaption_28 follow one after another.
    QCOMPARE(indexOf(named<QLabel>(u"lblCaption_29"_s)), sign - 1);
    QCOMPARE(indexOf(named<QLabel>(u"lblSkyNote"_s)), sign + 1);
    QCOMPARE(indexOf(named<ClickableLabel>(u"lblOtherSign"_s)), sign + 2);
    QCOMPARE(indexOf(named<ClickableLabel>(u"lblBirthHour"_s)), sign + 3);
    QCOMPARE(indexOf(named<QLabel>(u"lblCaption_28"_s)), sign + 4);

    QCOMPARE(nameOf(named<QLabel>(u"lblResult_0"_s)), u"Sign: LEO"_s);
    const QString note = named<QLabel>(u"lblSkyNote"_s)->text();
    // Only the note's opening sentence is fixed; its name must equal its whole text.
    QVERIFY(note.startsWith(u"The traditional dates give Leo."_s));
    QCOMPARE(nameOf(named<QLabel>(u"lblSkyNote"_s)), note);
    QCOMPARE(roleOf(named<QLabel>(u"lblSkyNote"_s)), QAccessible::StaticText);
    // The link names the other sign for the date, here Cancer.
    QCOMPARE(nameOf(named<ClickableLabel>(u"lblOtherSign"_s)), u"Read Cancer"_s);
    QCOMPARE(roleOf(named<ClickableLabel>(u"lblOtherSign"_s)), QAccessible::Link);
    QVERIFY(nameOf(named<ClickableLabel>(u"lblBirthHour"_s)).startsWith(u"Hour of birth"_s));
    QCOMPARE(roleOf(named<ClickableLabel>(u"lblBirthHour"_s)), QAccessible::Link);
}

void tst_AccessibleNames::skyLinkIsALinkForKeyboardAndScreenReader()
{
    read(22, 7);
    ClickableLabel *link = named<ClickableLabel>(u"lblOtherSign"_s);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Link);
    QVERIFY(iface->state().focusable);
    QVERIFY(!iface->state().invisible);
    QVERIFY(link->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(link->focusPolicy() & Qt::ClickFocus));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // Bold and underline mark the link to the eye.
    QVERIFY(link->font().bold() && link->font().underline());

    // Followed by the screen reader's press action: Cancer's reading, and the way back.
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action switches to Cancer's reading, and the link then names Leo as the way back.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(nameOf(named<QLabel>(u"lblResult_0"_s)), u"Sign: CANCER"_s);
    QCOMPARE(nameOf(link), u"Read Leo"_s);
    QCOMPARE(nameOf(named<PictureBox>(u"picSunSign"_s)), u"Sun sign picture: Cancer"_s);
    checkEveryValueLabel();

    // Reached by Tab, drawn with a mark while it holds the focus, followed by Return.
    const QImage unfocused = link->grab().toImage();
    // Focus starts at the negative-traits box, and Tab is pressed up to 20 times until it reaches
    // the link.
    named<TraitsBox>(u"txtTraits_1"_s)->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != link; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    const QImage focused = link->grab().toImage();
    QVERIFY(focused != unfocused);
    const QColor ink = link->palette().color(QPalette::WindowText);
    int inkOnEdge = 0;
    for (int x = 0; x < focused.width(); ++x)
        inkOnEdge += focused.pixelColor(x, 0) == ink && unfocused.pixelColor(x, 0) != ink;
    QVERIFY2(inkOnEdge > focused.width() / 4, qPrintable(QString::number(inkOnEdge)));
    // Return switches back to Leo in place. Focus stays on the link, and no URL or message comes
    // from it.
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(nameOf(named<QLabel>(u"lblResult_0"_s)), u"Sign: LEO"_s);
    QCOMPARE(nameOf(link), u"Read Cancer"_s);
    QCOMPARE(QApplication::focusWidget(), link);
    QVERIFY(desktop->openedUrls.isEmpty());
    QVERIFY(desktop->messages.isEmpty());
}

// The exit screen is announced as a window with its title, as the main window is.
// The ring round the focused control is drawing, not a thing on the page: a screen reader
// meets the control, not the ring.
void tst_AccessibleNames::focusRingIsNoPartOfWhatIsRead()
{
    auto *name = window->findChild<QLineEdit *>(u"txtName"_s);
    name->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(name->hasFocus());
    // Exactly one child named focusRing must exist, and it must be visible while txtName has
    // focus.
    const QList<QWidget *> rings = window->findChildren<QWidget *>(u"focusRing"_s);
    QCOMPARE(rings.size(), 1);
    QVERIFY(rings.first()->isVisible());
    // The page is txtName's parent widget. Its accessible children must not include the ring but
    // must include txtName.
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(name->parentWidget());
    QVERIFY(page);
    bool nameIsThere = false;
    for (int i = 0; i < page->childCount(); ++i) {
        QVERIFY(page->child(i)->object() != rings.first());
        nameIsThere = nameIsThere || page->child(i)->object() == name;
    }
    QVERIFY(nameIsThere);
}

void tst_AccessibleNames::exitScreenIsAWindowWithItsTitle()
{
    // The exit screen is built on the stack and not shown yet, so its role and name are checked
    // before any show.
    frmExit screen(*desktop);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&screen);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    // The accessible name must be the program's title.
    QCOMPARE(iface->text(QAccessible::Name), QString(ProgramTitle));
    // Pop-up menus are windows made straight from QWidget too: they stay menus.
    QCOMPARE(roleOf(named<QMenu>(u"mnuFile"_s)), QAccessible::PopupMenu);
    // Its out-of-sight message box is not offered to a screen reader; the
    // boxes beside it are.
    screen.show();
    // After it is shown, the friend's e-mail box must be reachable while the message box is not.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY(exposed(screen.findChild<QWidget *>(u"txtFriendEmail"_s)));
    QVERIFY(!exposed(screen.findChild<QWidget *>(u"txtMessage"_s)));
}

void tst_AccessibleNames::hourOfBirthDialogIsNamedAndWalkedByTab()
{
    // The dialog is a child of the main window and is built for 23 July 1990.
    BirthHourDialog dialog(1990, 7, 23, window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(roleOf(&dialog), QAccessible::Dialog);
    QCOMPARE(nameOf(&dialog), u"Hour and place of birth"_s);

    auto *time = widgetNamed<QAbstractSpinBox>(&dialog, u"txtTimeOfBirth"_s);
    auto *place = widgetNamed<QComboBox>(&dialog, u"cboPlaceOfBirth"_s);
    auto *show = widgetNamed<QPushButton>(&dialog, u"cmdShowSign"_s);
    auto *cancel = widgetNamed<QPushButton>(&dialog, u"cmdCancel"_s);
    QCOMPARE(nameOf(time), u"Time of birth"_s);
    QCOMPARE(roleOf(time), QAccessible::SpinBox);
    // A drop-down list on Linux is read by the label tied to it.
    const QList<QObject *> placeLabels = labelsOf(place);
    // Exactly one label must be tied to the place list, and its name must be the field's caption.
    QCOMPARE(placeLabels.size(), 1);
    QCOMPARE(nameOf(placeLabels.front()), u"Place of birth"_s);
    // The list's own accessible name must hold the same words.
    QCOMPARE(place->accessibleName(), u"Place of birth"_s);
    QCOMPARE(roleOf(place), QAccessible::ComboBox);
    QCOMPARE(nameOf(show), u"Show my sign"_s);
    QCOMPARE(nameOf(cancel), u"Cancel"_s);
    QCOMPARE(roleOf(cancel), QAccessible::Button);

    // Tab goes round the four and back; the time box's own stops (hours, then
    // minutes) come first, as in any time box.
    QTRY_COMPARE(QApplication::focusWidget(), time);
    // The ring starts with the time box. A Tab press that leaves focus on the same widget, such as
    // hours to minutes inside the time box, adds nothing. Up to 12 presses are sent, stopping at 6
    // entries.
    QList<QWidget *> ring{time};
    for (int press = 0; press < 12 && ring.size() < 6; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (focus != ring.back())
            ring.append(focus);
    }
    const QList<QWidget *> expected{time, place, show, cancel, time};
    // The first five entries must go round the four controls and back to the time box.
    QCOMPARE(ring.mid(0, 5), expected);
}

// The sentence that refuses a time the clocks skipped is in the dialog for a
// screen reader to reach, and is read with the field it concerns. (The alert
// the dialog raises with it needs a platform with accessibility; offscreen has
// none, so it is not heard here.)
void tst_AccessibleNames::hourOfBirthRefusalIsReadWithItsField()
{
    // The dialog is built for 26 March 2000.
    BirthHourDialog dialog(2000, 3, 26, window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *time = widgetNamed<QAbstractSpinBox>(&dialog, u"txtTimeOfBirth"_s);
    QTRY_COMPARE(QApplication::focusWidget(), time);
    // Ctrl+A selects the time box's current text, so the typed 01:30 replaces it.
    QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(time, u"01:30"_s);
    QCOMPARE(time->text(), u"01:30"_s);
    // The place is set as edit text on the combo box.
    widgetNamed<QComboBox>(&dialog, u"cboPlaceOfBirth"_s)->setEditText(u"Europe/London"_s);
    widgetNamed<QPushButton>(&dialog, u"cmdShowSign"_s)->click();

    const QString sentence = u"In Europe/London the clocks skipped from 01:00 to 02:00 on the "
                             "night of 26 March 2000, so 01:30 did not exist on them: please give "
                             "the time again."_s;
    // The refusal keeps the dialog open instead of closing it.
    QVERIFY(dialog.isVisible());
    auto *message = widgetNamed<QLabel>(&dialog, u"lblMessage"_s);
    QVERIFY(exposed(message));
    // The same sentence is the message label's name and the time box's description, so it is heard
    // with the field it concerns.
    QCOMPARE(nameOf(message), sentence);
    QCOMPARE(QAccessible::queryAccessibleInterface(time)->text(QAccessible::Description), sentence);
    // Focus stays in the time box for the time to be given again.
    QCOMPARE(QApplication::focusWidget(), time);
}

// QTEST_MAIN creates the application and runs every test slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_AccessibleNames)
#include "tst_accessiblenames.moc"
