#pragma once

#include <QGroupBox>

// A frame in the exit screen's colours: navy ground, an etched border and a
// white bold caption breaking its top line. Children are placed by hand.
class NavyFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit NavyFrame(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
