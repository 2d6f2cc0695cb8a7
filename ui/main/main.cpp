#include "common/desktop.h"
#include "main/commandline.h"
#include "main/program.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // --help and --version answer before anything else: they need no display, take no lock,
    // touch no setting and ask no question, so they work over ssh too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const CommandLineRequest request = ReadCommandLine(arguments);
        request != CommandLineRequest::Run) {
        const QCoreApplication answering(argc, argv);
        std::fputs(AnswerCommandLine(request).toLocal8Bit().constData(), stdout);
        return 0;
    }

    ignoreRelativeBaseFolders();
    QApplication app(argc, argv);
    SetUpApplication();

    StartUpOptions options;
    options.askAboutUpdates = ORVANTA_UPDATE_REMINDER;
    Program program(options);
    switch (program.StartUp()) {
    case StartUpResult::Refused: return 0;
    case StartUpResult::NoWindow:
        std::fputs("Orvanta could not open its main window.\n", stderr);
        return 1;
    case StartUpResult::Running: break;
    }
    return app.exec();
}
