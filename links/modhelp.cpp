#include "links/modhelp.h"

#include "common/desktop.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace modHelp {

void openWebPage(Desktop &desktop, QWidget *window, QLatin1StringView address)
{
    openAddress(desktop, window, QUrl{QString(address)});
}

void openAddress(Desktop &desktop, QWidget *window, const QUrl &address)
{
    desktop.openUrl(address, [&desktop, owner = QPointer<QWidget>(window), address](bool opened) {
        if (!opened)
            reportNoBrowser(desktop, owner, address);
    });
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
