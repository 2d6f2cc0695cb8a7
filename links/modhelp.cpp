#include "modhelp.h"

#include "desktop.h"

#include <QApplication>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace modHelp {

void OpenWebPage(QLatin1StringView address)
{
    Desktop::current().openUrl(QUrl(QString(address)));
}

namespace {
bool quitting = false;
}

bool isQuitting()
{
    return quitting;
}

void QuitAll()
{
    quitting = true;
    // Close what is still open, each window running its own close handling;
    // a window already on its way out is not closed a second time.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QPointer<QWidget> guard(window);
        if (guard && guard->isVisible())
            guard->close();
    }
    QCoreApplication::exit(0);
}

} // namespace modHelp
