#include "web/licences.h"

#include <QDir>
#include <QFileInfo>

namespace modHelp {

QUrl licenceText(const Licence &licence, const QString &programFolder)
{
    const QString installed = QDir(programFolder).filePath(QString(licence.installed));
    if (QFileInfo(installed).isFile())
        return QUrl::fromLocalFile(QDir::cleanPath(installed));
    return QUrl(QString(licence.address));
}

} // namespace modHelp
