#include "common/listwidth.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The rightmost column of image that holds anything but white; -1 when none does.
int lastInkColumn(const QImage &image)
{
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return x;
        }
    }
    return -1;
}

} // namespace

int listWidthFor(const QComboBox *list, const QString &text)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.editable = false;
    option.frame = list->hasFrame();
    option.currentText = text;
    option.rect = QRect(0, 0, 2 * list->fontMetrics().horizontalAdvance(text) + 200,
                        std::max(list->height(), list->fontMetrics().height()));
    // Black text on white, whichever colours the style takes the label's from.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = QPalette::ColorRole(role);
        const bool ground = colourRole == QPalette::Window || colourRole == QPalette::Base
            || colourRole == QPalette::Button || colourRole == QPalette::AlternateBase
            || colourRole == QPalette::Highlight;
        option.palette.setColor(colourRole, ground ? Qt::white : Qt::black);
    }
    QImage label(option.rect.size(), QImage::Format_RGB32);
    label.fill(Qt::white);
    QPainter painter(&label);
    painter.setFont(list->font());
    list->style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, list);
    painter.end();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    // Styles draw the label a pixel inside its field.
    return lastInkColumn(label) + 1 + (option.rect.right() - field.right()) + 1;
}

QString widestEntry(const QComboBox *list)
{
    QString widest;
    int most = -1;
    for (int i = 0; i < list->count(); ++i) {
        const int width = list->fontMetrics().horizontalAdvance(list->itemText(i));
        if (width > most) {
            most = width;
            widest = list->itemText(i);
        }
    }
    return widest;
}
