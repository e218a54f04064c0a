/*
 * Shows a folder and its subfolders as a tree for picking a destination, reading subfolders
 * lazily. The first time an item is expanded, fill lists it and marks it filled, so later
 * expansions add nothing twice. Items carry an expand arrow until filled. addFolder creates a
 * folder on disk beneath the current item and inserts it straight into the tree.
 */
#include "common/favorites/folderpicker.h"

#include "common/favorites/internetshortcut.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr int kPathRole = Qt::UserRole;
// Set once fill has listed an item's subfolders.
constexpr int kFilledRole = Qt::UserRole + 1;
} // namespace

FolderPicker::FolderPicker(const QString &root, QWidget *parent) : QTreeWidget(parent), m_root(root)
{
    setObjectName(QStringLiteral("FolderTree"));
    setHeaderHidden(true);
    QTreeWidgetItem *top = addItem(nullptr, root, QFileInfo(root).fileName());
    fill(top);
    top->setExpanded(true);
    setCurrentItem(top);
    connect(this, &QTreeWidget::itemExpanded, this, &FolderPicker::fill);
}

QTreeWidgetItem *FolderPicker::addItem(QTreeWidgetItem *parent, const QString &path,
                                       const QString &text)
{
    auto *item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(this, {text});
    item->setData(0, kPathRole, path);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void FolderPicker::fill(QTreeWidgetItem *item)
{
    if (!item || item->data(0, kFilledRole).toBool())
        return;
    item->setData(0, kFilledRole, true);
    const QString path = item->data(0, kPathRole).toString();
    const QStringList names = QDir(path).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        addItem(item, path + QLatin1Char('/') + name, name);
    // The arrow shown before reading disappears here for a folder with no subfolders.
    item->setChildIndicatorPolicy(names.isEmpty() ? QTreeWidgetItem::DontShowIndicator
                                                  : QTreeWidgetItem::ShowIndicator);
}

QString FolderPicker::currentFolder() const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? item->data(0, kPathRole).toString() : m_root;
}

bool FolderPicker::addFolder(const QString &name)
{
    QTreeWidgetItem *parent = currentItem() ? currentItem() : topLevelItem(0);
    if (!parent)
        return false;
    // Filling first matters: if the parent were unread, a later fill would list the new folder a
    // second time beside the item added below.
    fill(parent);
    // An empty extension gives a folder name: with "Work" taken, "Work (2)" is tried next.
    const QString path =
        InternetShortcut::freePath(parent->data(0, kPathRole).toString(), name, QString());
    if (!QDir().mkdir(path))
        return false;
    QTreeWidgetItem *item = addItem(parent, path, QFileInfo(path).fileName());
    // The new folder is empty, so it is marked filled and shows no arrow.
    item->setData(0, kFilledRole, true);
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    parent->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    parent->setExpanded(true);
    setCurrentItem(item);
    return true;
}
