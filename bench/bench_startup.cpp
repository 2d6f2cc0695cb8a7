// The program's own start-up, from process start to the first painted frame
// of the main window: the same application set-up as main.cpp, then StartUp(),
// then quit once the frame is flushed. Compared with bare_window.
#include "firstframe.h"
#include "main/frmmain.h"
#include "main/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();

    if (StartUp() != StartUpResult::Running || !mainWindow())
        return 1;
    new QuitAfterFirstFrame(mainWindow());
    return app.exec();
}
