// Which pictures get decoded: at start-up only Image1's input picture (a
// plain label, so no picture box decodes anything), and the first reading
// decodes the pictures it shows and no more. Prints what it finds; exits 1
// when either falls short.
#include "firstframe.h"
#include "main/frmmain.h"
#include "main/picturebox.h"
#include "main/program.h"
#include "support/fakedesktop.h"
#include "support/widgetnamed.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Names the picture boxes that have decoded, each as its name with its source in parentheses,
// joined by commas, or "none" when neither has.
QString decodedBoxes(const frmMain &window)
{
    QStringList names;
    for (const PictureBox *box : {widgetNamed<PictureBox>(&window, u"picSunSign"_s),
                                  widgetNamed<PictureBox>(&window, u"imgRoman"_s)}) {
        if (box->isDecoded())
            names << box->objectName() + u" ("_s + box->source() + u')';
    }
    return names.isEmpty() ? u"none"_s : names.join(u", "_s);
}

} // namespace

int main(int argc, char *argv[])
{
    // Falls back to the offscreen platform when none is set, so the check runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    FakeDesktop desktop; // today's date is on file: no update question
    desktop.todayDate = QDate::currentDate();
    desktop.settings.insert(u"Settings/Duration"_s, desktop.todayDate.toString(u"yyyy-MM-dd"_s));

    Program program(desktop);
    // Stops with exit code 1 when start-up does not reach Running or leaves no main window.
    if (program.startUp() != StartUpResult::Running || !program.mainWindow()) {
        std::fputs("start-up did not bring up the main window\n", stderr);
        return 1;
    }
    frmMain &window = *program.mainWindow();
    new quitAfterFirstFrame(&window);
    // exec() returns once the first frame is out, so what is counted next is start-up only.
    QApplication::exec();

    const int atStartUp = PictureBox::decodeCount(window);
    // Image1 is a plain label; a non-null pixmap means its input picture was loaded.
    const bool inputPicture = !widgetNamed<QLabel>(&window, u"Image1"_s)->pixmap().isNull();
    std::printf("start-up:      %d picture box decodes (%s); Image1 input picture %s\n", atStartUp,
                qPrintable(decodedBoxes(window)), inputPicture ? "decoded" : "MISSING");

    widgetNamed<QLineEdit>(&window, u"txtName"_s)->setText(u"Julia"_s);
    // Index 0 is day 1.
    widgetNamed<QComboBox>(&window, u"cboDate"_s)->setCurrentIndex(0);
    widgetNamed<QComboBox>(&window, u"cboMonth"_s)->setCurrentIndex(8); // 1 September: Virgo
    widgetNamed<QComboBox>(&window, u"cboYear"_s)->setCurrentIndex(90);
    widgetNamed<QPushButton>(&window, u"cmdProceed"_s)->click();
    // Waits 300 ms while events and timers run, so decodes made from the event loop after the
    // click are counted too.
    QTest::qWait(300);
    // Only decodes made since start-up are counted.
    const int afterReading = PictureBox::decodeCount(window) - atStartUp;
    std::printf("first reading: %d picture box decodes (%s)\n", afterReading,
                qPrintable(decodedBoxes(window)));

    widgetNamed<QTabBar>(&window, u"TS"_s)->setCurrentIndex(1);
    QTest::qWait(300);
    const int afterTab = PictureBox::decodeCount(window) - atStartUp;
    std::printf("deity tab:     %d picture box decodes in all (%s)\n", afterTab,
                qPrintable(decodedBoxes(window)));

    // Passes only if start-up decoded no picture box, Image1's picture is present, the reading
    // decoded at most two boxes, and both boxes are decoded after the deity tab (two decodes in
    // all). Any message the fake desktop received also fails the run.
    const bool ok = atStartUp == 0 && inputPicture && afterReading <= 2 && afterTab == 2
        && widgetNamed<PictureBox>(&window, u"picSunSign"_s)->isDecoded()
        && widgetNamed<PictureBox>(&window, u"imgRoman"_s)->isDecoded()
        && desktop.messages.isEmpty();
    std::puts(ok ? "pictures: as expected" : "pictures: NOT as expected");
    return ok ? 0 : 1;
}
