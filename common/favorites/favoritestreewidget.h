#pragma once
// A tree of a favorites folder's folders and files, each item holding its
// full path; folders first, then files, by name, hidden entries left out.
// Dropping an item onto a folder asks for a move instead of moving items.

#include <QTreeWidget>

class FavoritesTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int kPathRole = Qt::UserRole;
    static constexpr int kFolderRole = Qt::UserRole + 1;

    explicit FavoritesTreeWidget(QWidget *parent = nullptr);

    // Reads `root` and everything below it into the tree.
    void readTree(const QString &root);
    QTreeWidgetItem *itemForPath(const QString &path) const;

Q_SIGNALS:
    void moveRequested(const QString &path, const QString &folder);

protected:
    void dropEvent(QDropEvent *event) override;

private:
    void readInto(QTreeWidgetItem *parent, const QString &folder, int depth);
};
