// render_picture: the build's SVG rasteriser.
//
//   render_picture <in.svg> <out.jpg|out.png> [<width>x<height>]
//
// JPEG output is opaque at quality 92; PNG output keeps transparency.
// Runs without a display: it forces the offscreen platform.

#include "tools/picturerenderer.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The offscreen platform and the quiet handler are set up before QGuiApplication, so the
    // rasteriser runs without a display and start-up noise is filtered.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PictureRenderer::installQuietMessageHandler();
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr,
                     "usage: render_picture <in.svg> <out.jpg|out.png> [<width>x<height>]\n");
        return 2;
    }

    QSize size;
    if (args.size() == 3) {
        // The whole argument must be digits, 'x', digits. "0x0" passes, gives an empty size, and
        // so falls back to the SVG's own declared size.
        const auto match = QRegularExpression(u"^(\\d+)x(\\d+)$"_s).match(args.at(2));
        if (!match.hasMatch()) {
            std::fprintf(stderr, "render_picture: bad size '%s'\n", qPrintable(args.at(2)));
            return 2;
        }
        size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }

    const QString &out = args.at(1);
    // Only a .png name, in any case, takes the transparent path. Any other name is rendered opaque
    // and written as JPEG, because the writer below is given the format explicitly.
    const bool png = out.endsWith(u".png"_s, Qt::CaseInsensitive);
    const QImage image = png ? PictureRenderer::renderTransparent(args.at(0), size)
                             : PictureRenderer::render(args.at(0), size);
    if (image.isNull()) {
        std::fprintf(stderr, "render_picture: cannot render '%s'\n", qPrintable(args.at(0)));
        return 1;
    }

    QImageWriter writer(out, png ? "png" : "jpeg");
    if (!png)
        writer.setQuality(PictureRenderer::jpegQuality);
    // Exit code 1 means a render or write failure; exit code 2 means bad arguments.
    if (!writer.write(image)) {
        std::fprintf(stderr, "render_picture: cannot write '%s': %s\n", qPrintable(out),
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
