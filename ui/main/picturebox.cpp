#include "main/picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *pictureBoxAccessible(const QString &className, QObject *object)
{
    if (className == u"PictureBox"_s && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

bool wantsDoubleSize(qreal ratio)
{
    return ratio > 1.0;
}

} // namespace

PictureBox::PictureBox(Fit fit, QWidget *parent)
    : QWidget(parent)
    , fit(fit)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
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

int PictureBox::decodeCount(const QWidget &window)
{
    int count = 0;
    for (const PictureBox *box : window.findChildren<PictureBox *>())
        count += box->decodeCount();
    return count;
}

QString PictureBox::doubleSizeSource(const QString &source)
{
    const qsizetype slash = source.lastIndexOf(u'/');
    const qsizetype dot = source.lastIndexOf(u'.');
    if (dot <= slash + 1)
        return source + u"@2x"_s;
    return source.left(dot) + u"@2x"_s + source.mid(dot);
}

QPixmap PictureBox::sharpPicture(const QString &source, qreal ratio)
{
    if (wantsDoubleSize(ratio)) {
        const QString sharp = doubleSizeSource(source);
        if (QFile::exists(sharp)) {
            QPixmap picture(sharp);
            if (!picture.isNull()) {
                picture.setDevicePixelRatio(2.0);
                return picture;
            }
        }
    }
    return QPixmap(source);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // Decoded again only when the box moves to a screen of the other kind.
    const qreal ratio = devicePixelRatioF();
    const bool stale = decoded && wantsDoubleSize(ratio) != decodedForDoubleSize;
    if ((!decoded || stale) && !pictureSource.isEmpty()) {
        pixmap = sharpPicture(pictureSource, ratio);
        decoded = true;
        decodedForDoubleSize = wantsDoubleSize(ratio);
        ++decodes;
    }
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    // A picture that already has the box's device pixels is copied, not resampled.
    const bool exact = pixmap.devicePixelRatio() == ratio && pixmap.size() == size() * ratio;
    if (fit == Fit::Stretch && !exact) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), pixmap);
    } else {
        painter.drawPixmap(0, 0, pixmap);
    }
}

// The class's meta-object code, compiled with this file rather than on its own.
#include "moc_picturebox.cpp"
