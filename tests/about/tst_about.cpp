#include "about/frmabout.h"
#include "common/clickablelabel.h"
#include "common/twips.h"
#include "links/modhelp.h"
#include "program/version.h"
#include "support/fakedesktop.h"
#include "support/spelling.h"
#include "support/textfits.h"
#include "support/widgetnamed.h"
#include "web/licences.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

class tst_About : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensModalToTheWholeProgram();
    void otherWindowsTakeNoInputWhileItIsUp();
    void closesAndIsGone_data();
    void closesAndIsGone();
    void twoShowingsLookTheSame();
    void linkOpensItsPageOnEveryClickAndTheBoxStaysOpen_data();
    void linkOpensItsPageOnEveryClickAndTheBoxStaysOpen();
    void namesTheLicencesWithTheirTextsALinkAway_data();
    void namesTheLicencesWithTheirTextsALinkAway();
    void licenceTextIsTheInstalledCopyWhereThereIsOne_data();
    void licenceTextIsTheInstalledCopyWhereThereIsOne();
    void aLicenceTextThatCannotBeOpenedIsSaidSo();

    void clientAreaIsFixedAtItsSize();
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void ruleCrossesTheWholeWidthAboveTheButton();
    void textsAndLooks_data();
    void textsAndLooks();
    void textFitsItsBox_data();
    void textFitsItsBox();
    void backgroundShowsThroughTheLabels();
    void showsTheProgramIcon();
    void everyTextIsSpelledTheAmericanWay();

private:
    // Shows the box the way the Help menu does and runs `act` on it once it is
    // the modal window; `act` must close it. As in Qt's own message-box tests,
    // a timer reaches the box while exec() holds the stack.
    void whileShown(const std::function<void(frmAbout *)> &act);

    std::unique_ptr<FakeDesktop> desktop;
};

void tst_About::init()
{
    desktop = std::make_unique<FakeDesktop>();
}

void tst_About::cleanup()
{
    desktop.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_About::whileShown(const std::function<void(frmAbout *)> &act)
{
    bool acted = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        if (acted || !box || !box->isVisible())
            return;
        acted = true;
        act(box);
    });

    // A box that refuses to close must fail the test, not hang it.
    bool stuck = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            stuck = true;
            modal->hide();
        }
    });

    poll.start();
    watchdog.start(10000);
    showAboutBox(*desktop);

    QVERIFY2(acted, "the About box never came up as the modal window");
    QVERIFY2(!stuck, "the About box stayed open");
}

void tst_About::opensModalToTheWholeProgram()
{
    whileShown([](frmAbout *box) {
        QCOMPARE(QApplication::activeModalWidget(), box);
        QVERIFY(box->isModal());
        // OK answers Enter wherever the focus is.
        QVERIFY(widgetNamed<QPushButton>(box, u"cmdOK"_s)->isDefault());
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QVERIFY(!box->parentWidget());
        QCOMPARE(box->windowTitle(), QString(ProgramTitle));
        QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
        widgetNamed<QPushButton>(box, u"cmdOK"_s)->click();
    });
}

void tst_About::otherWindowsTakeNoInputWhileItIsUp()
{
    QWidget mainWindow;
    auto *button = new QPushButton(u"&Get My Roman Astrology Reading"_s, &mainWindow);
    button->setGeometry(10, 10, 200, 30);
    mainWindow.resize(300, 100);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    QSignalSpy clicks(button, &QPushButton::clicked);
    const QPoint onButton = button->geometry().center();

    // The click goes in as the window system delivers it, so modality applies.
    QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {}, onButton);
    QCOMPARE(clicks.size(), 1);

    whileShown([&](frmAbout *box) {
        QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {}, onButton);
        QCOMPARE(clicks.size(), 1);
        widgetNamed<QPushButton>(box, u"cmdOK"_s)->click();
    });

    QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {}, onButton);
    QCOMPARE(clicks.size(), 2);
}

void tst_About::closesAndIsGone_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("okPresses");

    QTest::newRow("OK clicked") << u"click"_s << 1;
    QTest::newRow("Return") << u"return"_s << 1;
    QTest::newRow("Enter on the keypad") << u"enter"_s << 1;
    QTest::newRow("Esc presses OK") << u"escape"_s << 1;
    QTest::newRow("close box") << u"close"_s << 0;
}

void tst_About::closesAndIsGone()
{
    QFETCH(QString, how);
    QFETCH(int, okPresses);

    QPointer<frmAbout> shown;
    int pressed = -1;
    whileShown([&](frmAbout *box) {
        shown = box;
        QSignalSpy presses(widgetNamed<QPushButton>(box, u"cmdOK"_s), &QPushButton::clicked);
        // Keys go where the user's keyboard would send them.
        QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
        if (how == u"click")
            QTest::mouseClick(widgetNamed<QPushButton>(box, u"cmdOK"_s), Qt::LeftButton);
        else if (how == u"return")
            QTest::keyClick(focus, Qt::Key_Return);
        else if (how == u"enter")
            QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == u"escape")
            QTest::keyClick(focus, Qt::Key_Escape);
        else
            box->close();
        pressed = int(presses.size());
    });

    QCOMPARE(pressed, okPresses);
    // showAboutBox() has returned, so the box is closed; it must be gone too.
    QVERIFY(shown.isNull());
}

void tst_About::twoShowingsLookTheSame()
{
    QImage first;
    QStringList firstTexts;
    const auto texts = [](frmAbout *box) {
        QStringList all;
        for (const QLabel *label : box->findChildren<QLabel *>())
            all << label->objectName() + u'=' + label->text();
        return all;
    };

    whileShown([&](frmAbout *box) {
        first = box->grab().toImage();
        firstTexts = texts(box);
        // Disturb the box: a later showing must not see any of it.
        widgetNamed<ClickableLabel>(box, u"lblCoBrand"_s)->setText(u"changed"_s);
        widgetNamed<QLabel>(box, u"Label1"_s)->move(0, 0);
        widgetNamed<QPushButton>(box, u"cmdOK"_s)->click();
    });
    QVERIFY(!first.isNull());
    QVERIFY(first.save(QStringLiteral(ORVANTA_ABOUT_PICTURE)));

    whileShown([&](frmAbout *box) {
        QCOMPARE(texts(box), firstTexts);
        QCOMPARE(box->grab().toImage(), first);
        widgetNamed<QPushButton>(box, u"cmdOK"_s)->click();
    });
}

void tst_About::linkOpensItsPageOnEveryClickAndTheBoxStaysOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("page");

    QTest::newRow("home page") << u"lblHomePage"_s << QString(modHelp::HomePage);
    // The offer under the promotional text is the fully branded edition, not co-branding.
    QTest::newRow("more details") << u"lblCoBrand"_s << QString(modHelp::FullyBrandedPage);
}

void tst_About::linkOpensItsPageOnEveryClickAndTheBoxStaysOpen()
{
    QFETCH(QString, link);
    QFETCH(QString, page);

    whileShown([&](frmAbout *box) {
        auto *label = box->findChild<ClickableLabel *>(link);
        QVERIFY(label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(desktop->openedUrls, QList<QUrl>{QUrl(page)});
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(desktop->openedUrls, (QList<QUrl>{QUrl(page), QUrl(page)}));

        QTest::qWait(50);
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), box);
        QVERIFY(desktop->messages.isEmpty());
        widgetNamed<QPushButton>(box, u"cmdOK"_s)->click();
    });
}

// Under the rule, left of OK: what the program and its works are under, as the package's
// copyright file says, each licence's name a link that opens its text and leaves the box up.
void tst_About::namesTheLicencesWithTheirTextsALinkAway_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("captionText");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");

    QTest::newRow("the program") << u"lblLicence"_s << u"Free software:"_s << u"lblProgramLicence"_s
                                 << u"GPL-3.0-or-later"_s
                                 << u"GNU General Public License, version 3 or later"_s;
    QTest::newRow("its pictures and texts")
        << u"lblWorksCaption"_s << u"Pictures and texts:"_s << u"lblWorksLicence"_s
        << u"CC-BY-SA-4.0"_s << u"Creative Commons Attribution-ShareAlike 4.0 International"_s;
}

void tst_About::namesTheLicencesWithTheirTextsALinkAway()
{
    QFETCH(QString, caption);
    QFETCH(QString, captionText);
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(QString, title);

    whileShown([&](frmAbout *box) {
        auto *label = widgetNamed<QLabel>(box, caption);
        auto *licence = widgetNamed<ClickableLabel>(box, link);
        QCOMPARE(label->text(), captionText);
        QCOMPARE(licence->text(), name);
        QCOMPARE(licence->toolTip(), title);
        QVERIFY(licence->isVisible());
        // On its caption's row, after it, below the rule and left of OK.
        QCOMPARE(licence->y(), label->y());
        QVERIFY(licence->x() > label->geometry().right());
        QVERIFY(label->y() > widgetNamed<QFrame>(box, u"Line2"_s)->y());
        QVERIFY(licence->geometry().right() < widgetNamed<QPushButton>(box, u"cmdOK"_s)->x());
        QVERIFY(box->rect().contains(licence->geometry()));

        // From the keyboard as from the mouse; the box stays up.
        QTest::mouseClick(licence, Qt::LeftButton);
        licence->setFocus(Qt::TabFocusReason);
        QTest::keyClick(licence, Qt::Key_Return);
        const QUrl text = modHelp::licenceText(name == u"GPL-3.0-or-later" ? modHelp::ProgramLicence
                                                                           : modHelp::WorksLicence,
                                               QCoreApplication::applicationDirPath());
        QCOMPARE(desktop->openedUrls, (QList<QUrl>{text, text}));
        QVERIFY(box->isVisible());
        QVERIFY(desktop->messages.isEmpty());
        widgetNamed<QPushButton>(box, u"cmdOK"_s)->click();
    });
}

// Debian keeps the GPL in /usr/share/common-licenses; the package's copyright file, beside the
// program in share/doc/orvanta, holds the whole CC BY-SA. Where neither is on the computer (a
// build folder, another system), the licence's page.
void tst_About::licenceTextIsTheInstalledCopyWhereThereIsOne_data()
{
    QTest::addColumn<bool>("installed");

    QTest::newRow("installed") << true;
    QTest::newRow("not installed") << false;
}

void tst_About::licenceTextIsTheInstalledCopyWhereThereIsOne()
{
    QFETCH(bool, installed);

    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(QDir(prefix.path()).mkpath(u"games"_s));
    const QString program = prefix.filePath(u"games"_s);
    const QString copyright = prefix.filePath(u"share/doc/orvanta/copyright"_s);
    if (installed) {
        QVERIFY(QDir(prefix.path()).mkpath(u"share/doc/orvanta"_s));
        QFile file(copyright);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(modHelp::licenceText(modHelp::WorksLicence, program),
             installed ? QUrl::fromLocalFile(copyright)
                       : QUrl(u"https://creativecommons.org/licenses/by-sa/4.0/legalcode"_s));
    QCOMPARE(modHelp::licenceText(modHelp::ProgramLicence, program),
             QFileInfo::exists(u"/usr/share/common-licenses/GPL-3"_s)
                 ? QUrl::fromLocalFile(u"/usr/share/common-licenses/GPL-3"_s)
                 : QUrl(u"https://www.gnu.org/licenses/gpl-3.0.html"_s));
}

void tst_About::aLicenceTextThatCannotBeOpenedIsSaidSo()
{
    desktop->openUrlSucceeds = false;
    whileShown([&](frmAbout *box) {
        widgetNamed<ClickableLabel>(box, u"lblWorksLicence"_s)->activate();
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages.first().parent, box);
        QVERIFY(box->isVisible());
        widgetNamed<QPushButton>(box, u"cmdOK"_s)->click();
    });
}

void tst_About::clientAreaIsFixedAtItsSize()
{
    frmAbout box(*desktop);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // As drawn, and a row taller for the licences under the rule.
    QCOMPARE(box.size(), twipsSize(6195, 3720));
    QCOMPARE(box.size(), QSize(413, 248));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    box.resize(600, 400);
    QCOMPARE(box.size(), QSize(413, 248));
}

void tst_About::controlsSitAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    QTest::newRow("picIcon") << u"picIcon"_s << twipsRect(90, 120, 480, 480);
    QTest::newRow("Label2") << u"Label2"_s << twipsRect(750, 120, 3375, 270);
    QTest::newRow("Label1") << u"Label1"_s << twipsRect(750, 390, 5385, 975);
    QTest::newRow("lblHomePage") << u"lblHomePage"_s << twipsRect(2085, 1365, 4050, 195);
    QTest::newRow("Label3") << u"Label3"_s << twipsRect(90, 1920, 6045, 585);
    QTest::newRow("lblCoBrand") << u"lblCoBrand"_s << twipsRect(3840, 2505, 2295, 195);
    QTest::newRow("cmdOK") << u"cmdOK"_s << twipsRect(5070, 3000, 1065, 362);
    QTest::newRow("lblDataCredit") << u"lblDataCredit"_s << twipsRect(90, 3420, 6015, 210);
}

void tst_About::controlsSitAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);

    frmAbout box(*desktop);
    box.show();
    const QWidget *control = box.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), &box);
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
}

void tst_About::ruleCrossesTheWholeWidthAboveTheButton()
{
    frmAbout box(*desktop);
    box.show();
    const auto *rule = box.findChild<QFrame *>(u"Line2"_s);
    QVERIFY(rule);
    QCOMPARE(rule->frameShape(), QFrame::HLine);
    QCOMPARE(rule->y(), twips(2910));
    QVERIFY(rule->geometry().left() <= 0);
    QVERIFY(rule->geometry().right() >= box.width() - 1);
    QVERIFY(rule->geometry().bottom() < widgetNamed<QPushButton>(&box, u"cmdOK"_s)->y());
    QVERIFY(rule->y() > widgetNamed<ClickableLabel>(&box, u"lblCoBrand"_s)->geometry().bottom());

    // Drawn, not just placed: the row differs from the background beside it.
    const QImage image = box.grab().toImage();
    const QColor background = box.palette().color(QPalette::Window);
    for (int x : {1, box.width() / 2, box.width() - 2}) {
        QVERIFY2(image.pixelColor(x, rule->y()) != background
                     || image.pixelColor(x, rule->y() + 1) != background,
                 qPrintable(u"no rule at x=%1"_s.arg(x)));
    }
}

void tst_About::textsAndLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("colour");

    const QColor white(255, 255, 255);
    const QColor lightYellow(255, 255, 128);
    // The links' cyan made paler, so that it reads at 4.5 : 1 on the amber.
    const QColor cyan(192, 255, 255);

    QTest::newRow("Label2") << u"Label2"_s << QString(ProgramTitle) << 12.0 << true << false
                            << white;
    QTest::newRow("Label1") << u"Label1"_s << QString() << 8.25 << false << false << lightYellow;
    QTest::newRow("lblHomePage") << u"lblHomePage"_s
                                 << u"Click here to visit "_s + QString(modHelp::MainSite) << 8.25
                                 << false << true << cyan;
    QTest::newRow("Label3") << u"Label3"_s << QString() << 8.25 << true << false << white;
    QTest::newRow("lblCoBrand") << u"lblCoBrand"_s << u"Click here for more details"_s << 8.25
                                << false << true << cyan;
    QTest::newRow("cmdOK") << u"cmdOK"_s << u"OK"_s << 8.25 << true << false << QColor();
    // The credit GeoNames' licence asks for (CC BY 4.0): the towns of the hour of birth.
    QTest::newRow("lblDataCredit")
        << u"lblDataCredit"_s << u"Towns of birth from GeoNames (geonames.org), CC BY 4.0"_s << 8.25
        << false << false << white;
    QTest::newRow("lblLicence") << u"lblLicence"_s << u"Free software:"_s << 8.25 << false << false
                                << white;
    QTest::newRow("lblProgramLicence")
        << u"lblProgramLicence"_s << u"GPL-3.0-or-later"_s << 8.25 << false << true << cyan;
    QTest::newRow("lblWorksCaption")
        << u"lblWorksCaption"_s << u"Pictures and texts:"_s << 8.25 << false << false << white;
    QTest::newRow("lblWorksLicence")
        << u"lblWorksLicence"_s << u"CC-BY-SA-4.0"_s << 8.25 << false << true << cyan;
}

void tst_About::textsAndLooks()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QColor, colour);

    frmAbout box(*desktop);
    const QWidget *control = box.findChild<QWidget *>(name);
    QVERIFY(control);

    QString shown;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        shown = label->text();
    else if (const auto *button = qobject_cast<const QPushButton *>(control))
        shown = button->text();
    if (text.isEmpty())
        QVERIFY2(shown.size() > 40, qPrintable(shown)); // a paragraph of our own wording
    else
        QCOMPARE(shown, text);

    const QFont font = control->font();
    QCOMPARE(font.families().value(0), u"Verdana"_s);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
    if (colour.isValid())
        QCOMPARE(control->palette().color(QPalette::WindowText), colour);
}

void tst_About::textFitsItsBox_data()
{
    QTest::addColumn<QString>("name");

    for (const char *name :
         {"Label2", "Label1", "lblHomePage", "Label3", "lblCoBrand", "lblDataCredit", "lblLicence",
          "lblProgramLicence", "lblWorksCaption", "lblWorksLicence"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_About::textFitsItsBox()
{
    QFETCH(QString, name);

    frmAbout box(*desktop);
    box.show();
    const auto *label = box.findChild<QLabel *>(name);
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();

    // Every line, wrapped or not, inside the box.
    const QRect needed = textNeeds(label);
    QVERIFY2(textFits(label),
             qPrintable(u"needs %1x%2, has %3x%4"_s.arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
    if (!label->wordWrap()) {
        // The ink, and the underline of a link, from the top-aligned baseline down.
        const QRect ink = metrics.tightBoundingRect(label->text());
        int lowest = metrics.ascent() + ink.bottom();
        if (label->font().underline())
            lowest = qMax(lowest,
                          metrics.ascent() + metrics.underlinePos() + metrics.lineWidth() - 1);
        QVERIFY2(lowest < room.height(),
                 qPrintable(u"reaches row %1 of %2"_s.arg(lowest).arg(room.height())));
        QVERIFY(metrics.ascent() + ink.top() >= 0);
    }
}

void tst_About::backgroundShowsThroughTheLabels()
{
    frmAbout box(*desktop);
    box.show();
    const QImage image = box.grab().toImage();
    const QColor brown(159, 94, 21);

    // A bare corner of the window, and the unused right end of each link label.
    QCOMPARE(image.pixelColor(2, box.height() - 2), brown);
    for (const QLabel *label :
         {widgetNamed<QLabel>(&box, u"Label2"_s), widgetNamed<QLabel>(&box, u"lblCoBrand"_s)}) {
        const QPoint corner = label->geometry().bottomRight() - QPoint(1, 1);
        QCOMPARE(image.pixelColor(corner), brown);
        QVERIFY(!label->autoFillBackground());
    }
}

void tst_About::showsTheProgramIcon()
{
    frmAbout box(*desktop);
    QVERIFY(!box.windowIcon().isNull());
    const QLabel *icon = widgetNamed<QLabel>(&box, u"picIcon"_s);
    QVERIFY(!icon->pixmap().isNull());
    QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
}

// The box speaks the program's American ("Colors" on the reading page), in what it shows and
// in what a screen reader hears.
void tst_About::everyTextIsSpelledTheAmericanWay()
{
    frmAbout box(*desktop);
    QStringList texts{box.windowTitle()};
    for (const QWidget *widget : box.findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.append(label->text());
        else if (const auto *button = qobject_cast<const QPushButton *>(widget))
            texts.append(button->text());
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    }
    QVERIFY(texts.join(QString()).size() > 200); // the two paragraphs are among them
    for (const QString &text : texts)
        QVERIFY2(britishSpellingsIn(text).isEmpty(), qPrintable(text));
}

QTEST_MAIN(tst_About)
#include "tst_about.moc"
