#include "links/modhelp.h"

#include "common/desktop.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace modHelp {

void openWebPage(Desktop &desktop, QWidget *window, QLatin1StringView address)
{
    const QUrl url{QString(address)};
    if (!desktop.openUrl(url))
        reportNoBrowser(desktop, window, url);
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

void reportNoBrowser(Desktop &desktop, QWidget *parent, const QUrl &address)
{
    desktop.showMessage(parent, noBrowserMessage(address), Desktop::Icon::Information,
                        Desktop::Buttons::Ok);
}

} // namespace modHelp
