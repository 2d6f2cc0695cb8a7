#include "links/modhelp.h"

#include "common/desktop.h"

#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QUrl>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace modHelp {

void OpenWebPage(QLatin1StringView address)
{
    const QUrl url{QString(address)};
    if (!Desktop::current().openUrl(url))
        ReportNoBrowser(QApplication::activeWindow(), url);
}

QString noBrowserMessage(const QUrl &address)
{
    const QString page =
        address.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    return u"No web browser could be started.\nTo open the page, type its address into your browser:\n\n"_s
        + page;
}

void ReportNoBrowser(QWidget *parent, const QUrl &address)
{
    Desktop::current().showMessage(parent, noBrowserMessage(address), Desktop::Icon::Information,
                                   Desktop::Buttons::Ok);
}

namespace {
// Set only while QuitAll closes the windows: that is the way out, and a window
// closed on it must not open another. Afterwards the program is ending anyway,
// and nothing of one QuitAll is left behind for whatever runs next.
bool quitting = false;
}

bool isQuitting()
{
    return quitting;
}

void QuitAll()
{
    const QScopedValueRollback<bool> onTheWayOut(quitting, true);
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
