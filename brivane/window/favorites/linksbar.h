#pragma once
// The links bar `Toolbar2`: button 1 "Open All", then one button per
// shortcut of the links folder, keyed "Key" + its index from 2, captioned
// with the start of its name and tagged with its file name. A button opens
// its shortcut's address; "Open All" opens every shortcut's, in order.

#include <QIcon>
#include <QList>
#include <QToolBar>

class LinksBar : public QToolBar
{
    Q_OBJECT
public:
    explicit LinksBar(QWidget *parent = nullptr);

    void BuildLinksBar(const QString &linksFolder);
    // The bar's image list; a link shows the picture at kLinkImage.
    void setImageList(const QList<QIcon> &images);
    static constexpr int kLinkImage = 6;
    void LinksBarClick(QAction *button);
    // The button with this key ("Key1" is "Open All"), or null.
    QAction *button(const QString &key) const;

Q_SIGNALS:
    void addressChosen(const QString &address);

private:
    void open(const QString &fileName);

    void showLinkImages();

    QString m_folder;
    QList<QIcon> m_images;
    QAction *m_openAll;
};
