// Renders the program's windows to PNG for the README and the software
// centres: the input page, both result pages of a sign with several deities,
// the About box and the exit screen.
//   render_screenshots <output folder>

#include "desktop.h"
#include "frmabout.h"
#include "frmexit.h"
#include "frmmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Nothing reaches the desktop while the pictures are taken.
class StillDesktop : public SystemDesktop
{
public:
    Answer showMessage(QWidget *, const QString &, Icon, Buttons) override { return Answer::Ok; }
    bool openUrl(const QUrl &) override { return true; }
    void seedRandom() override {}
    double nextRandom() override { return 0.3; }
    QString readSetting(const QString &, const QString &) override { return {}; }
    bool writeSetting(const QString &, const QString &, const QString &) override { return true; }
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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: render_screenshots <output folder>\n", stderr);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(u"."_s)) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    StillDesktop desktop;
    Desktop::setCurrent(&desktop);

    bool ok = true;
    frmMain window;
    ok &= save(&window, folder, u"input-page.png"_s);

    // 5 September 1990: Virgo, whose deities are Attis, Ceres and Adonis.
    window.txtName->setText(u"Livia"_s);
    window.cboDate->setCurrentIndex(4);
    window.cboMonth->setCurrentIndex(8);
    window.cboYear->setCurrentIndex(90);
    window.cmdProceed_Click();
    ok &= save(&window, folder, u"sun-sign-page.png"_s);
    window.TS->setCurrentIndex(1);
    window.cmdNext_Click();
    ok &= save(&window, folder, u"deity-page.png"_s);

    frmAbout about;
    ok &= save(&about, folder, u"about-box.png"_s);

    frmExit exitScreen;
    ok &= save(&exitScreen, folder, u"exit-screen.png"_s);

    Desktop::setCurrent(nullptr);
    return ok ? 0 : 1;
}
