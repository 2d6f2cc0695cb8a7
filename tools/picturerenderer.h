#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Turns one of our SVG drawings into the raster picture the program ships.
// The build and the picture tests both go through here, so a fresh render in a
// test is made exactly the way the shipped picture was.
namespace PictureRenderer {

// Renders the SVG file at `svgPath` into an opaque image of `size` pixels, or
// into its own declared size when `size` is empty. Returns a null image when
// the file cannot be read or is not valid SVG.
QImage render(const QString &svgPath, QSize size = {});

// Same as render(), keeping transparency (for icons).
QImage renderTransparent(const QString &svgPath, QSize size = {});

// For the command-line tools: drops Qt's note about a missing XDG_RUNTIME_DIR,
// which headless builds never have and which is only noise in the build log.
void installQuietMessageHandler();

// JPEG quality of every shipped picture.
inline constexpr int jpegQuality = 92;

} // namespace PictureRenderer
