#include "assets/programicon.h"

#include <QIcon>
#include <QString>

using namespace Qt::StringLiterals;

QIcon programIcon(int largestSize)
{
    // Hand-tuned PNGs first, so small title-bar icons use the simplified drawing.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (size <= largestSize)
            icon.addFile(u":/icons/orvanta-%1.png"_s.arg(size), QSize(size, size));
    }
    return icon;
}
