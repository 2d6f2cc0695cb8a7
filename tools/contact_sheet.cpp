// contact_sheet_tool: lays our rendered pictures out on one sheet for review.
//
//   contact_sheet_tool <out.png> <section title> <key>=<file>[@<w>x<h>] ... [-- <title> <key>=<file> ...]
//
// Each picture is drawn at its real pixel size unless @<w>x<h> asks for the
// size it is stretched to on screen; its key is written under it.

#include "common/colours.h"
#include "tools/picturerenderer.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One picture on the sheet: its key becomes the caption, and shownSize is the size it is drawn at
// and laid out by. That is the decoded image's own size unless an @WxH suffix was given.
struct Tile
{
    QString key;
    QImage image;
    QSize shownSize;
};

// A titled group of tiles kept in argument order; a new one starts with the first argument after
// each "--".
struct Section
{
    QString title;
    std::vector<Tile> tiles;
};

// The sheet width is fixed, so only the height grows with the pictures; tiles wrap before crossing
// sheetWidth - margin.
constexpr int sheetWidth = 1500;
constexpr int margin = 16;
constexpr int gap = 14;
constexpr int captionHeight = 18;
constexpr int titleHeight = 26;

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before QGuiApplication is constructed so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PictureRenderer::installQuietMessageHandler();
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: contact_sheet_tool <out.png> <title> <key>=<file>[@WxH] ... [-- "
                     "<title> ...]\n");
        return 2;
    }
    const QString out = args.takeFirst();

    std::vector<Section> sections;
    // The first argument after the output path, and the first after each "--", is taken as a
    // section title. This guarantees sections.back() exists before any tile is added.
    bool expectTitle = true;
    // The key runs to the first '=', and the lazy file group leaves a trailing @WxH to the
    // optional groups. For example, "night=a.png@400x300" gives key "night", file "a.png" and a
    // 400x300 size.
    const QRegularExpression tileSpec(u"^([^=]+)=(.+?)(?:@(\\d+)x(\\d+))?$"_s);
    for (const QString &arg : args) {
        if (arg == u"--"_s) {
            expectTitle = true;
            continue;
        }
        if (expectTitle) {
            sections.push_back({arg, {}});
            expectTitle = false;
            continue;
        }
        const auto match = tileSpec.match(arg);
        if (!match.hasMatch()) {
            std::fprintf(stderr, "contact_sheet_tool: bad picture '%s'\n", qPrintable(arg));
            return 2;
        }
        QImage image(match.captured(2));
        if (image.isNull()) {
            std::fprintf(stderr, "contact_sheet_tool: cannot read '%s'\n",
                         qPrintable(match.captured(2)));
            return 1;
        }
        // With no size suffix, group 3 is empty and the tile keeps its real pixel size.
        QSize shown = image.size();
        if (!match.captured(3).isEmpty())
            shown = QSize(match.captured(3).toInt(), match.captured(4).toInt());
        sections.back().tiles.push_back({match.captured(1), image, shown});
    }

    // First pass lays the tiles out in rows; the second paints them.
    struct Placed
    {
        // Points into sections' vectors, which are not changed after parsing, so the pointers stay
        // valid through painting.
        const Tile *tile;
        QPoint at;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<QString, int>> titles;
    int y = margin;
    for (const Section &section : sections) {
        titles.emplace_back(section.title, y);
        y += titleHeight;
        int x = margin;
        int rowHeight = 0;
        for (const Tile &tile : section.tiles) {
            const int w = tile.shownSize.width();
            // Wraps only when the row already holds a tile. A tile wider than the sheet therefore
            // sits alone on its row and runs past the right edge. Example: x=1200 with w=300 gives
            // 1500 > 1484, so it starts a new row.
            if (x > margin && x + w > sheetWidth - margin) {
                x = margin;
                y += rowHeight + captionHeight + gap;
                rowHeight = 0;
            }
            placed.push_back({&tile, QPoint(x, y)});
            // Advances at least 90 px so a narrow tile's caption has room; w=40 moves x by 104.
            x += qMax(w, 90) + gap;
            rowHeight = qMax(rowHeight, tile.shownSize.height());
        }
        // Closes the section's last row; after the final section y is the whole sheet height.
        y += rowHeight + captionHeight + gap + margin;
    }

    QImage sheet(sheetWidth, y, QImage::Format_RGB32);
    sheet.fill(WindowAmber); // the pictures' real surroundings
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    QFont titleFont = font;
    titleFont.setPixelSize(15);
    titleFont.setBold(true);

    painter.setPen(Qt::white);
    painter.setFont(titleFont);
    for (const auto &[title, top] : titles)
        painter.drawText(QRect(margin, top, sheetWidth - 2 * margin, titleHeight - 4),
                         Qt::AlignLeft | Qt::AlignVCenter, title);

    painter.setFont(font);
    for (const Placed &p : placed) {
        const QRect target(p.at, p.tile->shownSize);
        painter.drawImage(target, p.tile->image);
        // The caption starts 4 px left of the picture and 2 px below it, and is at least 98 px
        // wide to match the 90 px minimum advance.
        const QRect caption(p.at.x() - 4, target.bottom() + 2, qMax(target.width(), 90) + 8,
                            captionHeight);
        painter.setPen(QColor(255, 255, 0));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop, p.tile->key);
    }
    painter.end();

    // Highest compression: the sheet is kept in the tree.
    if (!sheet.save(out, "png", 0)) {
        std::fprintf(stderr, "contact_sheet_tool: cannot write '%s'\n", qPrintable(out));
        return 1;
    }
    return 0;
}
