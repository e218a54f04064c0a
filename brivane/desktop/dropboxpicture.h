#pragma once
// The drop box's picture Picture1: our artwork at the screen's pixel density,
// and the raised frame along the edges of the box as it is now (light top
// and left, shadow right and bottom).

#include <QPixmap>
#include <QWidget>

class DropBoxPicture : public QWidget
{
    Q_OBJECT
public:
    explicit DropBoxPicture(QWidget *box);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_artwork;
};
