#pragma once
// A picture preview of the "Skin" page that takes dropped files: tiled from
// its top-left corner (the toolbar picture) or stretched over the whole area
// (the close-bar picture). A dropped file that is no picture changes nothing.

#include <QPixmap>
#include <QWidget>

class SkinPicture : public QWidget
{
    Q_OBJECT
public:
    enum class Fit { Tile, Stretch };

    SkinPicture(Fit fit, QWidget *parent = nullptr);

    const QPixmap &picture() const { return m_picture; }
    // Loads the file; false (and nothing changed) when it is no picture.
    bool load(const QString &path);
    void clear();

Q_SIGNALS:
    // A dropped file was loaded.
    void fileDropped(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Fit m_fit;
    QPixmap m_picture;
};
