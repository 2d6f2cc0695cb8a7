// Renders the program's windows to PNG.
//   render_screenshots <output folder>
//     for the README and the software centres: the input page, both result pages of a sign
//     with several deities, the About box and the exit screen.
//   render_screenshots --inspect <output folder>
//     for a review by eye: every window under the Fusion and Windows styles with a light and a
//     dark palette and under Adwaita and Adwaita-Dark, each in a folder of its own, the exit
//     screen with each of its appeals and the deity page of every deity, sign by sign.
//     Run it with QT_SCALE_FACTOR=2 for the double-density pictures, and with
//     ORVANTA_SCREENSHOT_SCREEN=640x480 for the windows as they fit a small screen.

#include "about/frmabout.h"
#include "common/clickablelabel.h"
#include "common/desktop.h"
#include "exit/exittexts.h"
#include "exit/frmexit.h"
#include "main/birthhourdialog.h"
#include "main/frmmain.h"
#include "support/darkpalette.h"
#include "support/virtualscreen.h"
#include "support/widgetnamed.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTextStream>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Nothing reaches the desktop while the pictures are taken.
class StillDesktop : public SystemDesktop
{
public:
    Answer showMessage(QWidget *, const QString &, Icon, Buttons) override { return Answer::Ok; }
    void openUrl(const QUrl &, Opened done) override { done(true); }
    void seedRandom() override { }
    double nextRandom() override { return draw; }
    QString readSetting(const QString &, const QString &) override { return {}; }
    bool writeSetting(const QString &, const QString &, const QString &) override { return true; }

    double draw = 0.3;
};

bool save(QWidget *window, const QDir &folder, const QString &name)
{
    window->show();
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

void readDate(frmMain &window, int day, int month, int year)
{
    widgetNamed<QLineEdit>(&window, u"txtName"_s)->setText(u"Livia"_s);
    widgetNamed<QComboBox>(&window, u"cboDate"_s)->setCurrentIndex(day - 1);
    widgetNamed<QComboBox>(&window, u"cboMonth"_s)->setCurrentIndex(month - 1);
    widgetNamed<QComboBox>(&window, u"cboYear"_s)->setCurrentIndex(year - 1900);
    widgetNamed<QPushButton>(&window, u"cmdProceed"_s)->click();
}

// The hour and place of birth given through the note's link, as the dialog takes them.
void giveBirthHour(frmMain &window, QTime time, const QString &place)
{
    QTimer::singleShot(0, &window, [time, place] {
        auto *dialog = qobject_cast<BirthHourDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        widgetNamed<QTimeEdit>(dialog, u"txtTimeOfBirth"_s)->setTime(time);
        widgetNamed<QComboBox>(dialog, u"cboPlaceOfBirth"_s)->setEditText(place);
        widgetNamed<QPushButton>(dialog, u"cmdShowSign"_s)->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    widgetNamed<ClickableLabel>(&window, u"lblBirthHour"_s)->activate();
}

// 5 September 1990: Virgo, whose deities are Attis, Ceres and Adonis.
void readVirgo(frmMain &window)
{
    readDate(window, 5, 9, 1990);
}

// Two dates the traditional sign dates give a sign the Sun did not stand in all day: 22 July
// 1990, Leo, which the Sun entered at 02:22 UT on the 23rd, late on the 22nd in the Americas
// only, and 21 October 1990, when the table's Scorpio held nowhere on Earth and the page shows
// Libra. Each on its own (when named), and the two side by side (when named).
bool renderCuspAndOverruled(Desktop &desktop, const QDir &folder, const QString &cusp,
                            const QString &overruled, const QString &sideBySide)
{
    bool ok = true;
    QImage pictures[2];
    const std::tuple<int, int, QString> readings[] = {{22, 7, cusp}, {21, 10, overruled}};
    for (int i = 0; i < 2; ++i) {
        frmMain window(desktop);
        readDate(window, std::get<0>(readings[i]), std::get<1>(readings[i]), 1990);
        window.show();
        QApplication::processEvents();
        if (!std::get<2>(readings[i]).isEmpty())
            ok &= save(&window, folder, std::get<2>(readings[i]));
        pictures[i] = window.grab().toImage();
    }
    if (sideBySide.isEmpty())
        return ok;
    const int gap = int(16 * pictures[0].devicePixelRatio());
    QImage both(pictures[0].width() + gap + pictures[1].width(),
                std::max(pictures[0].height(), pictures[1].height()), QImage::Format_ARGB32);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(0, 0, pictures[0]);
    painter.drawImage(pictures[0].width() + gap, 0, pictures[1]);
    painter.end();
    const QString path = folder.filePath(sideBySide);
    if (!both.save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return ok;
}

// The input page, then Virgo's sun-sign page and the page of her second deity, Ceres.
bool renderReading(Desktop &desktop, const QDir &folder, const std::array<QString, 3> &names)
{
    bool ok = true;
    frmMain window(desktop);
    ok &= save(&window, folder, names[0]);
    readVirgo(window);
    ok &= save(&window, folder, names[1]);
    widgetNamed<QTabBar>(&window, u"TS"_s)->setCurrentIndex(1);
    widgetNamed<QPushButton>(&window, u"cmdNext"_s)->click();
    ok &= save(&window, folder, names[2]);
    return ok;
}

bool renderForPublishing(Desktop &desktop, const QDir &folder)
{
    bool ok = renderReading(desktop, folder,
                            {u"input-page.png"_s, u"sun-sign-page.png"_s, u"deity-page.png"_s});
    ok &= renderCuspAndOverruled(desktop, folder, QString(), QString(),
                                 u"sun-sign-page-cusp-and-overruled.png"_s);

    frmAbout about(desktop);
    ok &= save(&about, folder, u"about-box.png"_s);

    frmExit exitScreen(desktop);
    ok &= save(&exitScreen, folder, u"exit-screen.png"_s);
    return ok;
}

bool renderForInspection(const QDir &folder, StillDesktop &desktop)
{
    bool ok = renderReading(desktop, folder,
                            {u"main-input.png"_s, u"main-sunsign.png"_s, u"main-deity.png"_s});
    ok &= renderCuspAndOverruled(desktop, folder, u"main-sunsign-cusp.png"_s,
                                 u"main-sunsign-overruled.png"_s, QString());
    // The other sign's reading from the note's link, with the way back.
    {
        frmMain cusp(desktop);
        readDate(cusp, 22, 7, 1990);
        widgetNamed<ClickableLabel>(&cusp, u"lblOtherSign"_s)->activate();
        ok &= save(&cusp, folder, u"main-sunsign-other-sign.png"_s);
        widgetNamed<ClickableLabel>(&cusp, u"lblOtherSign"_s)->setFocus(Qt::TabFocusReason);
        ok &= save(&cusp, folder, u"main-sunsign-link-focused.png"_s);
    }
    // 22 July 1990 with the hour and place of birth: 19:00 in Los Angeles, 02:00 UT on the
    // 23rd, Cancer 22 minutes before Leo; 19:21, too close to call, with the other reading one
    // link away.
    for (const auto &[time, name] :
         {std::pair{QTime(19, 0), u"main-sunsign-birth-hour.png"_s},
          std::pair{QTime(19, 21), u"main-sunsign-birth-hour-too-close.png"_s}}) {
        frmMain born(desktop);
        readDate(born, 22, 7, 1990);
        born.show();
        giveBirthHour(born, time, u"America/Los_Angeles"_s);
        ok &= save(&born, folder, name);
    }
    // 20 April 2000: the table's Aries, which the Sun had left the evening before at Greenwich.
    {
        frmMain april(desktop);
        readDate(april, 20, 4, 2000);
        ok &= save(&april, folder, u"main-sunsign-cusp-2000.png"_s);
    }
    // 20 December 2040: the longest words the note has for a date, and the way back from
    // Capricorn; 21 November 1900: the longest way back, from the table's overruled sign.
    {
        frmMain solstice(desktop);
        readDate(solstice, 20, 12, 2040);
        ok &= save(&solstice, folder, u"main-sunsign-longest-note.png"_s);
        widgetNamed<ClickableLabel>(&solstice, u"lblOtherSign"_s)->activate();
        ok &= save(&solstice, folder, u"main-sunsign-way-back.png"_s);
        frmMain overruled(desktop);
        readDate(overruled, 21, 11, 1900);
        widgetNamed<ClickableLabel>(&overruled, u"lblOtherSign"_s)->activate();
        ok &= save(&overruled, folder, u"main-sunsign-longest-way-back.png"_s);
    }

    // 1 August: Leo, the longest strengths.
    frmMain leo(desktop);
    widgetNamed<QLineEdit>(&leo, u"txtName"_s)->setText(u"Livia"_s);
    widgetNamed<QComboBox>(&leo, u"cboMonth"_s)->setCurrentIndex(7);
    widgetNamed<QPushButton>(&leo, u"cmdProceed"_s)->click();
    ok &= save(&leo, folder, u"main-sunsign-leo.png"_s);
    // Leo's Venus has the longest of the reasons under the deity frame.
    widgetNamed<QTabBar>(&leo, u"TS"_s)->setCurrentIndex(1);
    ok &= save(&leo, folder, u"main-deity-leo.png"_s);
    leo.hide();

    // 21 April: the Parilia below the page; 15 April, a feast within games, the longer line.
    for (const auto &[day, name] : {std::pair{21, u"main-sunsign-parilia.png"_s},
                                    std::pair{15, u"main-sunsign-fordicidia.png"_s}}) {
        frmMain april(desktop);
        widgetNamed<QLineEdit>(&april, u"txtName"_s)->setText(u"Livia"_s);
        widgetNamed<QComboBox>(&april, u"cboDate"_s)->setCurrentIndex(day - 1);
        widgetNamed<QComboBox>(&april, u"cboMonth"_s)->setCurrentIndex(3);
        widgetNamed<QComboBox>(&april, u"cboYear"_s)->setCurrentIndex(90);
        widgetNamed<QPushButton>(&april, u"cmdProceed"_s)->click();
        ok &= save(&april, folder, name);
        april.hide();
    }

    // Every deity page as the program shows it: the fifth of each month falls in another sign.
    for (int month = 0; month < 12; ++month) {
        frmMain window(desktop);
        widgetNamed<QLineEdit>(&window, u"txtName"_s)->setText(u"Livia"_s);
        widgetNamed<QComboBox>(&window, u"cboDate"_s)->setCurrentIndex(4);
        widgetNamed<QComboBox>(&window, u"cboMonth"_s)->setCurrentIndex(month);
        widgetNamed<QPushButton>(&window, u"cmdProceed"_s)->click();
        widgetNamed<QTabBar>(&window, u"TS"_s)->setCurrentIndex(1);
        const std::string_view sign
            = modRomanAstrology::SignName[*window.currentReading().CurrentSign];
        const QString name = QString::fromUtf8(sign.data(), qsizetype(sign.size())).toLower();
        const int deities = int(window.currentReading().DeityList.size());
        for (int position = 0; position < deities; ++position) {
            if (position > 0)
                widgetNamed<QPushButton>(&window, u"cmdNext"_s)->click();
            ok &= save(&window, folder, u"deity-%1-%2.png"_s.arg(name).arg(position + 1));
        }
        window.hide();
    }

    frmAbout about(desktop);
    ok &= save(&about, folder, u"about.png"_s);

    // The hour and place of birth as it opens, and refusing with its longest sentence: the
    // day Kiritimati skipped.
    {
        modRomanAstrology::AtlasLoader places;
        places.atlas(); // the dialog as it is once the atlas has arrived
        BirthHourDialog hour(1994, 12, 31, nullptr, &places);
        ok &= save(&hour, folder, u"hour-of-birth.png"_s);
        widgetNamed<QComboBox>(&hour, u"cboPlaceOfBirth"_s)->setEditText(u"Pacific/Kiritimati"_s);
        widgetNamed<QPushButton>(&hour, u"cmdShowSign"_s)->click();
        ok &= save(&hour, folder, u"hour-of-birth-refused.png"_s);
    }

    const int appeals = int(exitTexts::SupportAppeals.size());
    for (int appeal = 0; appeal < appeals; ++appeal) {
        desktop.draw = (appeal + 0.5) / appeals;
        frmExit exitScreen(desktop);
        ok &= save(&exitScreen, folder, u"exit-appeal-%1.png"_s.arg(appeal));
    }

    QMessageBox message(QMessageBox::Critical, u"Orvanta"_s, u"Please Enter Your Name"_s,
                        QMessageBox::Ok);
    ok &= save(&message, folder, u"message.png"_s);
    return ok;
}

bool renderEveryTheme(const QDir &folder, StillDesktop &desktop)
{
    bool ok = true;
    // Fusion and Windows with a light and a dark palette; GNOME's Adwaita styles with their own.
    const std::pair<QString, QString> themes[] = {
        {u"Fusion"_s, u"light"_s}, {u"Fusion"_s, u"dark"_s},   {u"Windows"_s, u"light"_s},
        {u"Windows"_s, u"dark"_s}, {u"Adwaita"_s, u"light"_s}, {u"Adwaita-Dark"_s, u"dark"_s}};
    for (const auto &[style, palette] : themes) {
        QStyle *chosen = QStyleFactory::create(style);
        if (!chosen) {
            std::fprintf(stderr, "screenshots: no %s style here, skipped\n", qPrintable(style));
            continue;
        }
        QApplication::setStyle(chosen);
        const bool own = style.startsWith(u"Adwaita"_s) || palette == u"light";
        QApplication::setPalette(own ? chosen->standardPalette() : darkPalette());
        const QString name = (style + u'-' + palette).toLower();
        if (!folder.mkpath(name)) {
            std::fprintf(stderr, "screenshots: cannot create %s\n", qPrintable(name));
            return false;
        }
        ok &= renderForInspection(QDir(folder.filePath(name)), desktop);
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows as a screen that holds them shows them, at any scale factor; or, for a look at
    // how they fit a small one, on a screen of ORVANTA_SCREENSHOT_SCREEN (640x480) pixels.
    QSize screen(3840, 2160);
    if (const QList<QByteArray> size = qgetenv("ORVANTA_SCREENSHOT_SCREEN").split('x');
        size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
        screen = QSize(size[0].toInt(), size[1].toInt());
    useVirtualScreen(screen);
    QApplication app(argc, argv);
    const bool inspect = argc == 3 && qstrcmp(argv[1], "--inspect") == 0;
    if (argc != 2 && !inspect) {
        std::fputs("usage: render_screenshots [--inspect] <output folder>\n", stderr);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    if (!folder.mkpath(u"."_s)) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", argv[argc - 1]);
        return 1;
    }
    StillDesktop desktop;
    const bool ok = inspect ? renderEveryTheme(folder, desktop)
                            : renderForPublishing(desktop, folder);
    return ok ? 0 : 1;
}
