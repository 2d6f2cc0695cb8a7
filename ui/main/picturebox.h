#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// Shows one picture from a resource, decoding it only when it is first
// painted, so a picture that is never on screen costs nothing. Either drawn at
// its own size from the top-left corner, or stretched over the whole box.
// On a screen with more than one device pixel per pixel it shows the picture's
// double-size rendering ("leo@2x.jpg" beside "leo.jpg") when there is one.
// Screen readers see it as a picture named by its accessible name.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    enum class Fit { NaturalSize, Stretch };

    explicit PictureBox(Fit fit, QWidget *parent = nullptr);

    void setSource(const QString &source);
    QString source() const { return pictureSource; }
    bool isDecoded() const { return decoded; }
    // The device pixels per pixel of the picture decoded last (1 or 2).
    qreal decodedRatio() const { return decoded ? pixmap.devicePixelRatio() : 0.0; }

    // How many pictures this box has decoded so far.
    int decodeCount() const { return decodes; }
    // How many pictures the boxes of a window have decoded so far, together.
    static int decodeCount(const QWidget &window);

    // The resource of the double-size rendering of source: "x/leo.jpg" -> "x/leo@2x.jpg".
    static QString doubleSizeSource(const QString &source);
    // The picture at source for a screen of the given device pixel ratio: its
    // double-size rendering, marked as such, when the ratio is above 1 and the
    // rendering exists; otherwise the picture itself.
    static QPixmap sharpPicture(const QString &source, qreal ratio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Fit fit;
    QString pictureSource;
    QPixmap pixmap;
    bool decoded = false;
    bool decodedForDoubleSize = false;
    int decodes = 0;
};
