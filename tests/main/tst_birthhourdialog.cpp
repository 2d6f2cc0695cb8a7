#include "main/birthhourdialog.h"
#include "support/virtualscreen.h"
#include "support/widgetnamed.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimeEdit>

#include <memory>

using namespace Qt::StringLiterals;
using namespace modRomanAstrology;

// The hour and place of birth, asked for with the keyboard alone, the way a
// user who cannot use a mouse fills it in.
class tst_BirthHourDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void keyboardAloneChoosesTheHourAndPlace_data();
    void keyboardAloneChoosesTheHourAndPlace();
    void aCompletionIsChosenWithTheArrowKeys();
    void escapeCancels();
    void aTimeTheClocksSkippedIsRefusedInside();
    void aPlaceNotInTheDatabaseIsRefusedInside_data();
    void aPlaceNotInTheDatabaseIsRefusedInside();
    void startsOnTheComputersOwnZone();
    void anUnknownComputerZoneStartsOnUtcAndSaysWhy();
    void fieldsAndButtonsHaveTheirAccessibleNames();
    void theZoneShowsBeforeConfirming_data();
    void theZoneShowsBeforeConfirming();
    void namesakesAreOfferedLargerFirstWithTheirZones();
    void refusalsStayWithinTheScreen_data();
    void refusalsStayWithinTheScreen();
    void anUnreadableZoneIsRefused();
    void theLastHourAndPlaceAreOffered();
    void theDialogFitsTheScreen();

private:
    void open(int year, int month, int day);
    void typeTime(const QString &time);
    void typePlace(const QString &place);
    void typeIntoPlace(const QString &place);

    std::unique_ptr<BirthHourDialog> dialog;
    // One atlas for the whole test, as the main window keeps one for the whole run.
    AtlasLoader places;
    int result = -1;
};

void tst_BirthHourDialog::open(int year, int month, int day)
{
    dialog = std::make_unique<BirthHourDialog>(year, month, day, nullptr, &places);
    result = -1;
    connect(dialog.get(), &QDialog::finished, this, [this](int r) { result = r; });
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

void tst_BirthHourDialog::cleanup()
{
    dialog.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()
                || std::none_of(QApplication::topLevelWidgets().cbegin(),
                                QApplication::topLevelWidgets().cend(),
                                [](const QWidget *w) { return w->isVisible(); }));
}

// Ctrl+A then the time, into whatever has the keyboard: the dialog opens on the time.
void tst_BirthHourDialog::typeTime(const QString &time)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), time);
}

// Tab to the place, Ctrl+A and the place, once the atlas is there.
void tst_BirthHourDialog::typeIntoPlace(const QString &place)
{
    QTRY_VERIFY(places.ready());
    typeTime(u"12:00"_s); // which leaves the time box on its last section, so Tab leaves it
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *box = widgetNamed<QComboBox>(dialog.get(), u"cboPlaceOfBirth"_s);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), place);
}

// Tab to the place, Ctrl+A, the place, and Return.
void tst_BirthHourDialog::typePlace(const QString &place)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *box = widgetNamed<QComboBox>(dialog.get(), u"cboPlaceOfBirth"_s);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), place);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void tst_BirthHourDialog::keyboardAloneChoosesTheHourAndPlace_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("accept"); // the key that accepts, once the place is chosen

    QTest::newRow("a city") << u"Paris"_s << "Europe/Paris"_ba << int(Qt::Key_Return);
    QTest::newRow("a city, in small letters")
        << u"tokyo"_s << "Asia/Tokyo"_ba << int(Qt::Key_Enter);
    QTest::newRow("a country of one zone")
        << u"France"_s << "Europe/Paris"_ba << int(Qt::Key_Return);
    QTest::newRow("India") << u"India"_s << "Asia/Kolkata"_ba << int(Qt::Key_Return);
    QTest::newRow("a city of India") << u"Kolkata"_s << "Asia/Kolkata"_ba << int(Qt::Key_Return);
    QTest::newRow("a zone's name") << u"Europe/Paris"_s << "Europe/Paris"_ba << int(Qt::Key_Enter);
    QTest::newRow("a zone of a country of several")
        << u"United States: Chicago"_s << "America/Chicago"_ba << int(Qt::Key_Return);
    QTest::newRow("a fixed offset") << u"UTC+05:30"_s << "UTC+05:30"_ba << int(Qt::Key_Return);
    // GeoNames (libgeonames0): "Dallas | Texas | US | America/Chicago", "São Paulo | São
    // Paulo | BR | America/Sao_Paulo", "Mumbai | Maharashtra | IN | Asia/Kolkata" (fr "Bombay").
    QTest::newRow("a town") << u"Dallas"_s << "America/Chicago"_ba << int(Qt::Key_Return);
    QTest::newRow("a town without its accent")
        << u"Sao Paulo"_s << "America/Sao_Paulo"_ba << int(Qt::Key_Return);
    QTest::newRow("a town's older name") << u"Bombay"_s << "Asia/Kolkata"_ba << int(Qt::Key_Return);
    // tzdata.zi "Z Etc/GMT+5 -5 - -05".
    QTest::newRow("a zone in small letters")
        << u"etc/gmt+5"_s << "Etc/GMT+5"_ba << int(Qt::Key_Return);
}

void tst_BirthHourDialog::keyboardAloneChoosesTheHourAndPlace()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, zone);
    QFETCH(int, accept);

    open(1990, 7, 23);
    typeTime(u"04:00"_s);
    typePlace(typed);
    if (dialog->isVisible())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(accept));
    QTRY_COMPARE(result, int(QDialog::Accepted));
    const BirthHour hour = dialog->birthHour();
    QCOMPARE(hour.time, QTime(4, 0));
    QCOMPARE(hour.zone.id(), zone);
    QVERIFY(hour.zone.isValid());
}

// "Kolk" offers Kolkata first, with its zone; Down and Return take it, and Return again
// accepts.
void tst_BirthHourDialog::aCompletionIsChosenWithTheArrowKeys()
{
    open(1990, 7, 23);
    typeTime(u"04:00"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *box = widgetNamed<QComboBox>(dialog.get(), u"cboPlaceOfBirth"_s);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(places.ready());
    QTest::keyClicks(QApplication::focusWidget(), u"Kolk"_s);
    QAbstractItemView *popup = box->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    // GeoNames: "Kolkata | State of West Bengal | IN | Asia/Kolkata | 4631392", the largest.
    QCOMPARE(popup->model()->index(0, 0).data().toString(),
             u"Kolkata, State of West Bengal, India  \u2014  Asia/Kolkata"_s);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(box->currentText(), u"Kolkata, State of West Bengal, India"_s);
    if (dialog->isVisible())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog->birthHour().zone.id(), "Asia/Kolkata"_ba);
    QCOMPARE(dialog->birthHour().place, u"Kolkata, State of West Bengal, India"_s);
}

void tst_BirthHourDialog::escapeCancels()
{
    open(1990, 7, 23);
    typeTime(u"04:00"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog->birthHour().zone.isValid());
}

void tst_BirthHourDialog::aTimeTheClocksSkippedIsRefusedInside()
{
    open(2000, 3, 26);
    typeTime(u"01:30"_s);
    typePlace(u"Europe/London"_s);
    if (dialog->isVisible())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto *message = widgetNamed<QLabel>(dialog.get(), u"lblMessage"_s);
    QTRY_VERIFY(message->isVisible());
    // Source of the change: zdump -v -c 2000,2001 Europe/London, "Sun Mar 26 01:00:00 2000 UT =
    // Sun Mar 26 02:00:00 2000 BST".
    QCOMPARE(message->text(),
             u"In Europe/London the clocks skipped from 01:00 to 02:00 on the night of 26 March "
             "2000, so 01:30 did not exist on them: please give the time again."_s);
    QVERIFY(dialog->isVisible());
    QCOMPARE(result, -1);
    // The time field has the keyboard back, and says why to a screen reader.
    auto *time = widgetNamed<QTimeEdit>(dialog.get(), u"txtTimeOfBirth"_s);
    QTRY_VERIFY(time->hasFocus());
    QCOMPARE(time->accessibleDescription(), message->text());

    // An hour that happened is taken.
    typeTime(u"02:30"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog->birthHour().time, QTime(2, 30));
}

void tst_BirthHourDialog::aPlaceNotInTheDatabaseIsRefusedInside_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("says");

    QTest::newRow("nowhere") << u"Qwxzzy"_s
                             << u"is not a place this atlas or the time zone database knows"_s;
    // The most populous of its zones as the example (GeoNames' towns, added up by zone).
    QTest::newRow("a country of several zones")
        << u"United States"_s
        << u"United States has several time zones: type the town of birth, or choose its zone "
           "from the list, such as \u201cUnited States: New York\u201d."_s;
    QTest::newRow("a right/ zone") << u"right/Europe/London"_s << u"counts leap seconds"_s;
    QTest::newRow("an offset no place keeps")
        << u"UTC-13:00"_s << u"offsets from UTC run from UTC-12:00 to UTC+14:00"_s;
    QTest::newRow("nothing but a space") << QString() << u"Type the place of birth"_s;
}

void tst_BirthHourDialog::aPlaceNotInTheDatabaseIsRefusedInside()
{
    QFETCH(QString, typed);
    QFETCH(QString, says);

    open(1990, 7, 23);
    typeTime(u"04:00"_s);
    typePlace(typed.isEmpty() ? u" "_s : typed);
    if (dialog->isVisible())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto *message = widgetNamed<QLabel>(dialog.get(), u"lblMessage"_s);
    QTRY_VERIFY(message->isVisible());
    QVERIFY2(message->text().contains(says), qPrintable(message->text()));
    QVERIFY(dialog->isVisible());
    QCOMPARE(result, -1);
    QTRY_VERIFY(widgetNamed<QComboBox>(dialog.get(), u"cboPlaceOfBirth"_s)->hasFocus());
}

void tst_BirthHourDialog::startsOnTheComputersOwnZone()
{
    // The computer's zone is set by TZ in CMakeLists.txt: Asia/Tokyo, and Etc/UTC, an older
    // name that Qt's list of zones leaves out.
    const QByteArray own = qgetenv("TZ");
    QVERIFY(!own.isEmpty());
    QCOMPARE(QTimeZone::systemTimeZoneId(), own);
    open(1990, 7, 23);
    auto *box = widgetNamed<QComboBox>(dialog.get(), u"cboPlaceOfBirth"_s);
    QCOMPARE(box->currentText(), QString::fromLatin1(own));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog->birthHour().zone.id(), own);
}

void tst_BirthHourDialog::fieldsAndButtonsHaveTheirAccessibleNames()
{
    open(1990, 7, 23);
    QCOMPARE(dialog->windowTitle(), u"Hour and place of birth"_s);
    QVERIFY(dialog->isModal());
    const struct
    {
        QString objectName;
        QString name;
    } fields[] = {
        {u"txtTimeOfBirth"_s, u"Time of birth"_s},
        {u"cboPlaceOfBirth"_s, u"Place of birth"_s},
        {u"cmdShowSign"_s, u"Show my sign"_s},
        {u"cmdCancel"_s, u"Cancel"_s},
    };
    for (const auto &field : fields) {
        QWidget *widget = widgetNamed<QWidget>(dialog.get(), field.objectName);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        // On Linux Qt names an editable list by what it holds; a screen reader
        // names it by the label tied to it, as it does the main window's lists.
        QString name = accessible->text(QAccessible::Name);
        const auto labels = accessible->relations(QAccessible::Label);
        if (qobject_cast<QComboBox *>(widget) && !labels.isEmpty())
            name = labels.front().first->text(QAccessible::Name);
        QCOMPARE(name, field.name);
    }
    QVERIFY(widgetNamed<QPushButton>(dialog.get(), u"cmdShowSign"_s)->isDefault());
}

// Before the user confirms, the line under the box says which zone the place is in, and what
// the clocks kept there on the date (zdump -v -c 1990,1991: America/Chicago CDT
// gmtoff=-18000, Europe/Paris CEST gmtoff=7200; tzdata.zi "Z Etc/GMT+5 -5 - -05").
void tst_BirthHourDialog::theZoneShowsBeforeConfirming_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("zone");
    QTest::newRow("a town") << u"Dallas"_s
                            << u"Time zone: America/Chicago, UTC-05:00 on 23 July 1990"_s;
    QTest::newRow("the larger namesake")
        << u"Paris"_s << u"Time zone: Europe/Paris, UTC+02:00 on 23 July 1990"_s;
    QTest::newRow("an offset") << u"utc+5:30"_s << u"Time zone: UTC+05:30"_s;
    QTest::newRow("an Etc zone") << u"etc/gmt+5"_s << u"Time zone: UTC-05:00"_s;
    QTest::newRow("nowhere yet") << u"Qwxzzy"_s << QString();
}

void tst_BirthHourDialog::theZoneShowsBeforeConfirming()
{
    QFETCH(QString, typed);
    QFETCH(QString, zone);
    open(1990, 7, 23);
    typeIntoPlace(typed);
    QTRY_COMPARE(widgetNamed<QLabel>(dialog.get(), u"lblZone"_s)->text(), zone);
    QVERIFY(dialog->isVisible());
}

// GeoNames: Paris FR 2,138,551 people, Paris TX 24,782.
void tst_BirthHourDialog::namesakesAreOfferedLargerFirstWithTheirZones()
{
    open(1990, 7, 23);
    typeIntoPlace(u"Paris"_s);
    QAbstractItemView *popup
        = widgetNamed<QComboBox>(dialog.get(), u"cboPlaceOfBirth"_s)->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->model()->index(0, 0).data().toString(),
             u"Paris, \u00cele-de-France Region, France  \u2014  Europe/Paris"_s);
    QCOMPARE(popup->model()->index(1, 0).data().toString(),
             u"Paris, Texas, United States  \u2014  America/Chicago"_s);
    QTest::keyClick(popup, Qt::Key_Escape);
}

void tst_BirthHourDialog::refusalsStayWithinTheScreen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("200 characters") << QString(200, u'x');
    QTest::newRow("10,000 characters") << QString(10000, u'y');
    QTest::newRow("a 1 MB paste") << QString(1 << 20, u'z');
    QTest::newRow("2,000 words") << u"word "_s.repeated(2000);
    QTest::newRow("right to left") << u"\u05d9\u05e8\u05d5\u05e9\u05dc\u05d9\u05dd"_s.repeated(20);
}

// What was typed is bounded by the box, quoted short by the refusal, kept apart from the
// sentence's own direction, and the message stays on the screen.
void tst_BirthHourDialog::refusalsStayWithinTheScreen()
{
    QFETCH(QString, typed);
    open(1990, 7, 23);
    QTRY_VERIFY(places.ready());
    auto *box = widgetNamed<QComboBox>(dialog.get(), u"cboPlaceOfBirth"_s);
    box->lineEdit()->selectAll();
    box->lineEdit()->insert(typed); // as a paste does
    QVERIFY2(box->currentText().size() <= 120,
             qPrintable(QString::number(box->currentText().size())));
    widgetNamed<QPushButton>(dialog.get(), u"cmdShowSign"_s)->click();
    auto *message = widgetNamed<QLabel>(dialog.get(), u"lblMessage"_s);
    QTRY_VERIFY(message->isVisible());
    const QString text = message->text();
    QVERIFY2(text.startsWith(u"\u201c\u2068"_s), qPrintable(text));
    const qsizetype end = text.indexOf(u"\u2069\u201d"_s);
    QVERIFY2(end > 0 && end <= 2 + 40 + 1, qPrintable(text));
    const QRect screen = dialog->screen()->availableGeometry();
    QTRY_VERIFY2(screen.contains(dialog->frameGeometry()),
                 qPrintable(u"%1x%2"_s.arg(dialog->width()).arg(dialog->height())));
    QVERIFY(message->width() <= screen.width());
}

// Run with a truncated Europe/London and a named pipe for Europe/Paris and zone.tab
// (brokenzones.sh, in a mount namespace of its own): each is refused with a sentence, at once.
void tst_BirthHourDialog::anUnreadableZoneIsRefused()
{
    if (qgetenv("ORVANTA_BROKEN_ZONES") != "1")
        QSKIP("run by brokenzones.sh, with broken zone files in a mount namespace of its own");
    for (const QString &place :
         {u"Europe/London"_s, u"Paris, \u00cele-de-France Region, France"_s}) {
        open(1990, 7, 22);
        typeTime(u"03:00"_s);
        typePlace(place);
        if (dialog->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto *message = widgetNamed<QLabel>(dialog.get(), u"lblMessage"_s);
        QTRY_VERIFY(message->isVisible());
        QVERIFY2(message->text().startsWith(u"The rules of Europe/"_s),
                 qPrintable(message->text()));
        QVERIFY(message->text().contains(u"cannot be read from this computer\u2019s time zone "
                                         "database"_s));
        QCOMPARE(result, -1);
        dialog.reset();
    }
}

void tst_BirthHourDialog::theLastHourAndPlaceAreOffered()
{
    open(1990, 7, 22);
    dialog->offer({QTime(19, 0), QTimeZone("America/Chicago"), u"Dallas, Texas, United States"_s});
    QCOMPARE(widgetNamed<QTimeEdit>(dialog.get(), u"txtTimeOfBirth"_s)->time(), QTime(19, 0));
    QCOMPARE(widgetNamed<QComboBox>(dialog.get(), u"cboPlaceOfBirth"_s)->currentText(),
             u"Dallas, Texas, United States"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog->birthHour().zone.id(), "America/Chicago"_ba);
}

// On a small screen (640 x 480 at 300 % in CMakeLists.txt) the dialog fits, and Tab brings
// each control into view, as in the other windows.
void tst_BirthHourDialog::theDialogFitsTheScreen()
{
    open(1990, 7, 23);
    const QRect screen = dialog->screen()->availableGeometry();
    QTRY_VERIFY2(screen.contains(dialog->frameGeometry()),
                 qPrintable(u"%1x%2 on %3x%4"_s.arg(dialog->width())
                                .arg(dialog->height())
                                .arg(screen.width())
                                .arg(screen.height())));
    auto *area = dialog->findChild<QScrollArea *>();
    QVERIFY(area);
    for (const QString &name : {u"cmdShowSign"_s, u"cmdCancel"_s, u"cboPlaceOfBirth"_s}) {
        QWidget *control = widgetNamed<QWidget>(dialog.get(), name);
        control->setFocus(Qt::TabFocusReason);
        // As much of it as the view can hold: the place box is wider than a screen this small.
        const auto shown = [&] {
            const QRect inView(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            const QRect view = area->viewport()->rect();
            const QRect seen = inView.intersected(view);
            return seen.width() == std::min(inView.width(), view.width())
                && seen.height() == std::min(inView.height(), view.height());
        };
        QTRY_VERIFY2(shown(), qPrintable(name));
    }
}

// With TZ naming a zone the database does not know (CMakeLists.txt), the place starts on UTC
// and the box's tool tip says why, quoting the setting short.
void tst_BirthHourDialog::anUnknownComputerZoneStartsOnUtcAndSaysWhy()
{
    const QByteArray own = qgetenv("TZ");
    if (!own.startsWith("Nowhere"))
        QSKIP("run with an unknown TZ by the tst_birthhourdialog_unknown_tz entry");
    open(1990, 7, 23);
    auto *box = widgetNamed<QComboBox>(dialog.get(), u"cboPlaceOfBirth"_s);
    QCOMPARE(box->currentText(), u"UTC"_s);
    QVERIFY2(box->toolTip().contains(u"\u201c\u2068Nowhere"_s), qPrintable(box->toolTip()));
    QVERIFY(box->toolTip().size() < 200);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog->birthHour().zone.offsetFromUtc(QDateTime::currentDateTimeUtc()), 0);
}

int main(int argc, char *argv[])
{
    useVirtualScreen(testScreenSize(QSize(1920, 1080)));
    QApplication app(argc, argv);
    tst_BirthHourDialog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_birthhourdialog.moc"
