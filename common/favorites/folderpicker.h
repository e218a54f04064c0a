#pragma once
// The favorites folder and its subfolders as a tree to choose a folder in
// (the add-favorite dialog). Folders are read when their parent is expanded;
// hidden folders and links to folders are left out.

#include <QTreeWidget>

class FolderPicker : public QTreeWidget
{
    Q_OBJECT
public:
    FolderPicker(const QString &root, QWidget *parent = nullptr);

    // The chosen folder; the root while nothing else is chosen.
    QString currentFolder() const;
    // Makes `name` (made safe) inside the chosen folder, lists and chooses it.
    // False when it cannot be made.
    bool addFolder(const QString &name);

private:
    QTreeWidgetItem *addItem(QTreeWidgetItem *parent, const QString &path, const QString &text);
    void fill(QTreeWidgetItem *item);

    QString m_root;
};
