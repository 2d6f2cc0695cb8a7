// The program's own start-up, from process start to the first painted frame
// of the main window: the same application set-up as main.cpp, then startUp(),
// then quit once the frame is flushed. Compared with bare_window.
#include "common/desktop.h"
#include "firstframe.h"
#include "main/frmmain.h"
#include "main/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    SystemDesktop desktop; // made first, as in main(): it outlives every window
    QApplication app(argc, argv);
    setUpApplication();
    Program program(desktop);

    if (program.startUp() != StartUpResult::Running || !program.mainWindow())
        return 1;
    new quitAfterFirstFrame(program.mainWindow());
    return app.exec();
}
