/*
 * The side bar's Favorites page. It sets up the toolbar, tree and context menu and reads one
 * favorites folder level at a time into tree nodes. The last node that was clicked, or opened with
 * a right click, becomes the selection, and the toolbar and menu actions work on it. Every
 * question, error and dialog goes through the replaceable Prompts callbacks, which default to
 * message boxes and the shared dialogs. After a delete, a rename or a refresh, the whole tree is
 * rebuilt from the root.
 */
#include "tavlo/favoritespage.h"

#include "common/favorites/addfavoritedialog.h"
#include "common/favorites/internetshortcut.h"
#include "common/favorites/organizefavoritesdialog.h"
#include "common/favorites/promptboxes.h"
#include "common/favorites/trash.h"
#include "tavlo/iniedit.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Holds a node's tag, the folder that contains it with a trailing slash.
constexpr int kTagRole = Qt::UserRole;
// The dynamic property that stores a toolbar action's key; handleToolbar dispatches on it.
const char *const kKeyProperty = "key";

QString dateText(const QDateTime &when)
{
    // An invalid time, such as a birth time the file system does not record, gives an empty text.
    return when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : QString();
}

} // namespace

FavoritesPage::FavoritesPage(QWidget *parent)
    : QWidget(parent), m_toolbar(new QToolBar(this)), m_tree(new QTreeWidget(this)),
      m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("ZFov"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(16, 16));
    const QStyle *look = style();
    // An entry with a null key stands for a separator; its icon field is not used.
    const struct
    {
        const char *key;
        const char *tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {"KeyOz", "Organize Favorites", QStyle::SP_FileDialogDetailedView},
        {"KeyAdd", "Add Favorite", QStyle::SP_FileDialogNewFolder},
        {"KeyResf", "Refresh", QStyle::SP_BrowserReload},
        {nullptr, nullptr, QStyle::SP_CustomBase},
        {"KeyDel", "Delete", QStyle::SP_TrashIcon},
        {"KeySet", "Rename", QStyle::SP_FileDialogContentsView},
        {"KeyPor", "Properties", QStyle::SP_FileDialogInfoView},
    };
    for (const auto &button : buttons) {
        if (!button.key) {
            m_toolbar->addSeparator();
            continue;
        }
        // The tips are plain English: they are not passed through a translation.
        QAction *action =
            m_toolbar->addAction(look->standardIcon(button.icon), QString::fromLatin1(button.tip));
        action->setObjectName(QString::fromLatin1(button.key));
        action->setProperty(kKeyProperty, QString::fromLatin1(button.key));
    }
    connect(m_toolbar, &QToolBar::actionTriggered, this,
            [this](QAction *action) { handleToolbar(action->property(kKeyProperty).toString()); });

    m_tree->setObjectName(QStringLiteral("TV"));
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click reads the node's folder again; a click on a folder's arrow
    // reads it too, so an expanded folder is never stale.
    connect(m_tree, &QTreeWidget::itemClicked, this, &FavoritesPage::handleLeftClick);
    // Expanding a node with no children yet reads its folder; a node that already has children
    // keeps them.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *node) {
        if (node->childCount() == 0)
            nodeClick(node);
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A right click on a node selects it and reads it before the menu opens. Over empty space,
        // the menu still opens and acts on the previous selection.
        if (QTreeWidgetItem *node = m_tree->itemAt(pos)) {
            m_tree->setCurrentItem(node);
            nodeClick(node);
        }
        m_menu->popup(m_tree->viewport()->mapToGlobal(pos));
    });

    m_menu->setObjectName(QStringLiteral("rm"));
    m_menu->addAction(QStringLiteral("&Delete"), this, &FavoritesPage::deleteSelected)
        ->setObjectName(QStringLiteral("mnuDelete"));
    m_menu->addAction(QStringLiteral("&Rename"), this, &FavoritesPage::renameSelected)
        ->setObjectName(QStringLiteral("mnuRename"));
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("&Properties"), this, &FavoritesPage::showProperties)
        ->setObjectName(QStringLiteral("mnuProperties"));

    auto *layout = new QVBoxLayout(this);
    // A top margin of 120 / 15 = 8 pixels, and none on the other sides.
    layout->setContentsMargins(0, 120 / 15, 0, 0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_tree, 1);

    // The default prompts, parented to this page; setPrompts replaces all of them at once.
    m_prompts.confirm = [this](const QString &text) { return PromptBoxes::askYesNo(this, text); };
    m_prompts.askName = [this](const QString &prompt, const QString &title, const QString &first) {
        return PromptBoxes::askText(this, prompt, title, first);
    };
    m_prompts.showError = [this](const QString &text) {
        QMessageBox::information(this, QString(), text);
    };
    m_prompts.showProperties = [this](const QStringList &lines) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Properties"),
                        lines.join(QLatin1Char('\n')), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("FavoriteProperties"));
        box.exec();
    };
    m_prompts.organize = [this](const QString &folder) {
        OrganizeFavoritesDialog(folder, this).exec();
    };
    m_prompts.addFavorite = [this](const QString &folder, const CurrentPage &page) {
        AddFavoriteDialog(folder, page.address, page.title, this).exec();
    };
}

QTreeWidgetItem *FavoritesPage::addNode(QTreeWidgetItem *parent, const QString &text,
                                        const QString &tag, bool folder)
{
    // A node without a parent becomes a top-level item of the tree.
    auto *node = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(m_tree, {text});
    node->setData(0, kTagRole, tag);
    QIcon icon;
    // A folder shows the closed icon normally and the open icon while selected.
    if (folder) {
        icon.addPixmap(style()->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal);
        icon.addPixmap(style()->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Selected);
    } else {
        icon = style()->standardIcon(QStyle::SP_FileIcon);
    }
    node->setIcon(0, icon);
    // The expand arrow shows before the folder has been read; nodeClick hides it if the folder
    // turns out to be empty.
    if (folder)
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

void FavoritesPage::rebuild(const QString &favoritesFolder)
{
    m_folder = favoritesFolder;
    m_tree->clear();
    // The path is split at its last slash: "/home/u/Favorites" gives the text "Favorites" and the
    // tag "/home/u/". With no slash, slash is -1, so the text is the whole path and the tag is
    // empty.
    const qsizetype slash = favoritesFolder.lastIndexOf(QLatin1Char('/'));
    QTreeWidgetItem *root =
        addNode(nullptr, favoritesFolder.mid(slash + 1), favoritesFolder.left(slash + 1), true);
    nodeClick(root);
}

void FavoritesPage::nodeClick(QTreeWidgetItem *node)
{
    if (!node)
        return;
    // The old children are deleted so that the listing reflects the disk as it is now.
    qDeleteAll(node->takeChildren());
    const QString tag = node->data(0, kTagRole).toString();
    const QString folder = tag + node->text(0) + QLatin1Char('/');
    const QDir listing(folder);
    bool any = false;
    // Folders come first, then files, each sorted by name without regard to case; dot entries are
    // skipped.
    for (const QString &name :
         listing.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        addNode(node, name, folder, true);
        any = true;
    }
    for (const QString &name : listing.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        addNode(node, name, folder, false);
        any = true;
    }
    if (!any)
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    // Any click, on a folder as well as on a file, replaces the selection. m_shortcutPath is set
    // only when the name counts as an Internet shortcut.
    m_selectedPath = tag + node->text(0);
    m_selectedName = node->text(0);
    m_selectedFolder = tag;
    m_shortcutPath = InternetShortcut::isShortcut(m_selectedName) ? m_selectedPath : QString();
    node->setExpanded(true);
}

void FavoritesPage::handleLeftClick(QTreeWidgetItem *node)
{
    nodeClick(node);
    // Only a release over a shortcut's node opens it: over empty space,
    // nothing is clicked and nothing opens.
    if (m_shortcutPath.isEmpty())
        return;
    // OpenUrl is emitted only if the page still exists after the shortcut file has been read.
    const QPointer<FavoritesPage> alive(this);
    const QString address = tavlo::IniScanValueLoose(
        m_shortcutPath, QStringLiteral("InternetShortcut"), QStringLiteral("URL"));
    if (alive)
        Q_EMIT OpenUrl(address);
}

void FavoritesPage::handleToolbar(const QString &key)
{
    if (key == QLatin1String("KeyOz")) {
        // The two signals surround the modal dialog, so the host knows when it is open.
        Q_EMIT organizeStarted();
        m_prompts.organize(m_folder);
        Q_EMIT organizeFinished();
    } else if (key == QLatin1String("KeyAdd")) {
        const QPointer<FavoritesPage> alive(this);
        // RefreshUrl comes first so the host can update its current page. A slot may destroy the
        // page, so the QPointer is checked before the dialog opens. Without a current-page
        // callback, the dialog gets an empty address and title.
        Q_EMIT RefreshUrl();
        if (alive)
            m_prompts.addFavorite(m_folder, m_currentPage ? m_currentPage() : CurrentPage{});
    } else if (key == QLatin1String("KeyResf")) {
        rebuild(m_folder);
    } else if (key == QLatin1String("KeyDel")) {
        deleteSelected();
    } else if (key == QLatin1String("KeySet")) {
        renameSelected();
    } else if (key == QLatin1String("KeyPor")) {
        showProperties();
    }
}

void FavoritesPage::deleteSelected()
{
    // Does nothing when there is no selection or the entry no longer exists.
    if (m_selectedPath.isEmpty() || !QFileInfo::exists(m_selectedPath))
        return;
    // There is no shell confirmation here: ask before the entry goes to the trash.
    const QString question = QStringLiteral("Move \"%1\" to the trash?").arg(m_selectedName);
    if (!m_prompts.confirm(question))
        return;
    // The tree is rebuilt after both success and failure; the error shows the entry's shown name
    // rather than the file name.
    if (!Trash::moveToTrash(m_selectedPath))
        m_prompts.showError(QStringLiteral("\"%1\" could not be moved to the trash.")
                                .arg(InternetShortcut::shownName(m_selectedName)));
    rebuild(m_folder);
}

void FavoritesPage::renameSelected()
{
    if (m_selectedPath.isEmpty())
        return;
    const std::optional<QString> answer =
        m_prompts.askName(QStringLiteral("Please input New FileName"), QStringLiteral("Rename"),
                          InternetShortcut::shownName(m_selectedName));
    // Cancel or an empty answer leaves the entry unchanged.
    if (!answer || answer->isEmpty())
        return;
    // The answer names the entry as typed, extension included, but stays a
    // name: a slash cannot move it into another folder.
    const QString target = m_selectedFolder + InternetShortcut::safeFileName(*answer);
    // An existing entry of the target name stops the rename without any message.
    if (QFileInfo::exists(target))
        return;
    // The tree is rebuilt whatever QFile::rename returns.
    QFile::rename(m_selectedPath, target);
    rebuild(m_folder);
}

QStringList FavoritesPage::describe(const QString &path)
{
    const QFileInfo info(path);
    QStringList lines{QStringLiteral("Name: ") + info.fileName()};
    if (info.isDir()) {
        lines << QStringLiteral("Kind: Folder");
    } else if (InternetShortcut::isShortcut(info.fileName())) {
        lines << QStringLiteral("Kind: Internet shortcut")
              << QStringLiteral("Address: ") + InternetShortcut::url(path);
    } else {
        lines << QStringLiteral("Kind: File");
    }
    // Size is listed only for files and shortcuts, never for folders.
    if (!info.isDir())
        lines << QStringLiteral("Size: %1 bytes").arg(info.size());
    lines << QStringLiteral("Created: ") + dateText(info.birthTime())
          << QStringLiteral("Modified: ") + dateText(info.lastModified());
    return lines;
}

void FavoritesPage::showProperties()
{
    // With no selection, a bare "Error" box is shown; a selection whose entry has gone shows
    // nothing.
    if (m_selectedPath.isEmpty()) {
        m_prompts.showError(QStringLiteral("Error"));
        return;
    }
    if (!QFileInfo::exists(m_selectedPath))
        return;
    m_prompts.showProperties(describe(m_selectedPath));
}
