#include "tools/picturerenderer.h"

#include <cstdio>

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage renderOnto(const QString &svgPath, QSize size, QColor ground)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();

    // The ARGB32 premultiplied format keeps painting exact and identical from run to run.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

} // namespace

namespace PictureRenderer {

QImage render(const QString &svgPath, QSize size)
{
    // JPEG has no alpha: paint on the page brown the pictures are shown on.
    const QImage image = renderOnto(svgPath, size, QColor(105, 70, 22));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage renderTransparent(const QString &svgPath, QSize size)
{
    const QImage image = renderOnto(svgPath, size, Qt::transparent);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1StringView("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(message));
}

} // namespace

void installQuietMessageHandler()
{
    qInstallMessageHandler(quietHandler);
}

} // namespace PictureRenderer
