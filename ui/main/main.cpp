#include "startup.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Orvanta"_s);
    QApplication::setApplicationName(u"Orvanta"_s);
    QApplication::setApplicationVersion(u"1.0"_s);
    QGuiApplication::setDesktopFileName(u"net.zelkworks.Orvanta"_s);
    // The exit screen, not the last closed window, decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    switch (StartUp()) {
    case StartUpResult::Refused:
        return 0;
    case StartUpResult::NoWindow:
        std::fputs("Orvanta could not open its main window.\n", stderr);
        return 1;
    case StartUpResult::Running:
        break;
    }
    return app.exec();
}
