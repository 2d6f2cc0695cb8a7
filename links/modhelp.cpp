#include "links/modhelp.h"

#include "common/desktop.h"

#include <QApplication>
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
    const QString page = address
                             .adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment
                                       | QUrl::RemoveUserInfo)
                             .toString();
    return u"No web browser could be started.\nTo open the page, type its address into your browser:\n\n"_s
        + page;
}

void ReportNoBrowser(QWidget *parent, const QUrl &address)
{
    Desktop::current().showMessage(parent, noBrowserMessage(address), Desktop::Icon::Information,
                                   Desktop::Buttons::Ok);
}

} // namespace modHelp
