#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// Shows one picture from a resource, decoding it only when it is first
// painted, so a picture that is never on screen costs nothing. Either drawn at
// its own size from the top-left corner, or stretched over the whole box.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    enum class Fit { NaturalSize, Stretch };

    explicit PictureBox(Fit fit, QWidget *parent = nullptr);

    void setSource(const QString &source);
    QString source() const { return pictureSource; }
    bool isDecoded() const { return decoded; }

    // How many pictures all boxes have decoded so far.
    static int decodeCount();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Fit fit;
    QString pictureSource;
    QPixmap pixmap;
    bool decoded = false;
};
