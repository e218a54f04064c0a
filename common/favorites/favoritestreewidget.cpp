/*
 * Lists a favorites folder as a tree whose items carry their full path and a folder flag, rebuilt
 * from disk by each readTree call. At each level, folders recurse before files are added. A drop
 * never moves items itself; it emits moveRequested with the dragged item's path and the
 * destination folder's path.
 */
#include "common/favorites/favoritestreewidget.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>

namespace {
// At this depth subfolders are no longer listed, though the files of the deepest listed folder
// still are.
constexpr int kMaxDepth = 64;
} // namespace

FavoritesTreeWidget::FavoritesTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("FavoritesTree"));
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
}

void FavoritesTreeWidget::readTree(const QString &root)
{
    clear();
    auto *top = new QTreeWidgetItem(this, {QFileInfo(root).fileName()});
    top->setData(0, kPathRole, root);
    top->setData(0, kFolderRole, true);
    readInto(top, root, 0);
    top->setExpanded(true);
}

void FavoritesTreeWidget::readInto(QTreeWidgetItem *parent, const QString &folder, int depth)
{
    const QDir dir(folder);
    const auto order = QDir::Name | QDir::IgnoreCase;
    if (depth < kMaxDepth)
        for (const QString &name :
             dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, order)) {
            auto *item = new QTreeWidgetItem(parent, {name});
            item->setData(0, kPathRole, folder + QLatin1Char('/') + name);
            item->setData(0, kFolderRole, true);
            readInto(item, folder + QLatin1Char('/') + name, depth + 1);
        }
    for (const QString &name : dir.entryList(QDir::Files, order)) {
        auto *item = new QTreeWidgetItem(parent, {name});
        item->setData(0, kPathRole, folder + QLatin1Char('/') + name);
        item->setData(0, kFolderRole, false);
        // Files cannot be drop targets; a drop that does land on one goes to its parent in
        // dropEvent.
        item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    }
}

QTreeWidgetItem *FavoritesTreeWidget::itemForPath(const QString &path) const
{
    // The wildcard "*" matches every text, so this walks all items and returns the first whose
    // stored path is equal.
    const QList<QTreeWidgetItem *> found =
        findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem *item : found)
        if (item->data(0, kPathRole).toString() == path)
            return item;
    return nullptr;
}

void FavoritesTreeWidget::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->position().toPoint());
    QTreeWidgetItem *moved = currentItem();
    // Ignoring the drop keeps the base class from moving the item. The tree changes only when a
    // handler moves the file and reads the tree again.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (!target || !moved || target == moved)
        return;
    if (!target->data(0, kFolderRole).toBool())
        target = target->parent();
    if (target)
        Q_EMIT moveRequested(moved->data(0, kPathRole).toString(),
                             target->data(0, kPathRole).toString());
}
