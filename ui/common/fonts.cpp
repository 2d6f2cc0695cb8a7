#include "common/fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QFont verdana(qreal pointSize, bool bold, bool underline)
{
    QFont font;
    font.setFamilies({u"Verdana"_s, u"DejaVu Sans"_s});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
