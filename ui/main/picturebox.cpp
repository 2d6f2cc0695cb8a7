#include "picturebox.h"

#include <QPainter>

namespace {
int decodes = 0;
}

PictureBox::PictureBox(Fit fit, QWidget *parent)
    : QWidget(parent)
    , fit(fit)
{
}

void PictureBox::setSource(const QString &source)
{
    if (source == pictureSource)
        return;
    pictureSource = source;
    pixmap = QPixmap();
    decoded = false;
    update();
}

int PictureBox::decodeCount()
{
    return decodes;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!decoded && !pictureSource.isEmpty()) {
        pixmap = QPixmap(pictureSource);
        decoded = true;
        ++decodes;
    }
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    if (fit == Fit::Stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), pixmap);
    } else {
        painter.drawPixmap(0, 0, pixmap);
    }
}
