/*
 * A dialog for reorganizing the favorites folder, whose tree is reread from disk after every
 * change. The buttons create, rename or trash the chosen entry, and drag and drop moves one into
 * another folder. Names typed by the user pass through safeFileName; clashes are refused or
 * numbered, and nothing existing is overwritten. Prompts and error display go through stored
 * callables set in the constructor, which each action calls instead of opening boxes itself.
 */
#include "common/favorites/organizefavoritesdialog.h"

#include "common/controls/coolbutton.h"
#include "common/favorites/favoritestreewidget.h"
#include "common/favorites/internetshortcut.h"
#include "common/favorites/promptboxes.h"
#include "common/favorites/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

OrganizeFavoritesDialog::OrganizeFavoritesDialog(const QString &favoritesFolder, QWidget *parent,
                                                 Translate translate)
    : QDialog(parent), m_root(favoritesFolder), m_translate(std::move(translate)),
      m_tree(new FavoritesTreeWidget(this))
{
    setObjectName(QStringLiteral("OrganizeFavorites"));
    setWindowTitle(tr2("Organize Favorites"));
    m_prompts.askName = [this](const QString &title, const QString &label, const QString &first) {
        return PromptBoxes::askText(this, label, title, first);
    };
    m_prompts.confirm = [this](const QString &text) { return PromptBoxes::askYesNo(this, text); };
    m_showError = [this](const QString &text) { QMessageBox::warning(this, windowTitle(), text); };

    const auto button = [this](const char *name, const char *caption) {
        auto *created = new CoolButton(tr2(caption), this);
        created->setObjectName(QString::fromLatin1(name));
        // Keeps these buttons from becoming the dialog's default, so Enter presses none of them.
        created->setAutoDefault(false);
        return created;
    };
    QPushButton *create = button("NewFolderButton", "&New Folder");
    QPushButton *rename = button("RenameButton", "&Rename");
    QPushButton *remove = button("DeleteButton", "&Delete");
    QPushButton *close = button("CloseButton", "Close");
    auto *buttons = new QVBoxLayout;
    for (QPushButton *each : {create, rename, remove})
        buttons->addWidget(each);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    resize(520, 400);

    connect(create, &QPushButton::clicked, this, &OrganizeFavoritesDialog::newFolder);
    connect(rename, &QPushButton::clicked, this, &OrganizeFavoritesDialog::renameChosen);
    connect(remove, &QPushButton::clicked, this, &OrganizeFavoritesDialog::deleteChosen);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_tree, &FavoritesTreeWidget::moveRequested, this,
            [this](const QString &path, const QString &folder) {
                // Only a completed move rereads the tree; a refused drop leaves it as it was.
                if (moveInto(path, folder))
                    rebuild();
            });
    rebuild();
}

QString OrganizeFavoritesDialog::tr2(const char *text) const
{
    const QString english = QString::fromUtf8(text);
    return m_translate ? m_translate(english) : english;
}

// Rereading clears the selection, so callers that want an item chosen afterwards find it again
// with itemForPath.
void OrganizeFavoritesDialog::rebuild()
{
    m_tree->readTree(m_root);
    m_tree->expandAll();
}

QString OrganizeFavoritesDialog::chosenPath() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, FavoritesTreeWidget::kPathRole).toString() : m_root;
}

void OrganizeFavoritesDialog::newFolder()
{
    QString parent = chosenPath();
    // With a file chosen, the new folder goes into the folder holding it.
    if (!QFileInfo(parent).isDir())
        parent = QFileInfo(parent).absolutePath();
    const std::optional<QString> name =
        m_prompts.askName(tr2("New Folder"), tr2("Name:"), tr2("New Folder"));
    if (!name || name->trimmed().isEmpty())
        return;
    // A taken name is numbered rather than refused: "New Folder" becomes "New Folder (2)".
    const QString path = InternetShortcut::freePath(parent, *name, QString());
    if (QDir().mkdir(path)) {
        rebuild();
        m_tree->setCurrentItem(m_tree->itemForPath(path));
    }
}

void OrganizeFavoritesDialog::renameChosen()
{
    const QString path = chosenPath();
    // The root itself can be neither renamed nor deleted.
    if (path == m_root)
        return;
    const QFileInfo info(path);
    // The prompt offers the whole file name, extension included, with only a leading guard
    // removed, so a shortcut's ".url" is edited along with its name.
    const QString shown = InternetShortcut::shownName(info.fileName());
    const std::optional<QString> name = m_prompts.askName(tr2("Rename"), tr2("Name:"), shown);
    if (!name || name->trimmed().isEmpty() || *name == shown)
        return;
    // Unlike newFolder, a clash here is not numbered: the rename is dropped without a message.
    const QString target =
        info.absolutePath() + QLatin1Char('/') + InternetShortcut::safeFileName(*name);
    // Renaming onto an existing entry would replace it.
    if (QFileInfo::exists(target) || !QFile::rename(path, target))
        return;
    rebuild();
    m_tree->setCurrentItem(m_tree->itemForPath(target));
}

void OrganizeFavoritesDialog::deleteChosen()
{
    const QString path = chosenPath();
    if (path == m_root)
        return;
    const QString name = InternetShortcut::shownName(QFileInfo(path).fileName());
    if (!m_prompts.confirm(tr2("Move to the trash?") + QLatin1Char('\n') + name))
        return;
    if (!Trash::moveToTrash(path))
        m_showError(tr2("Cannot move to the trash:") + QLatin1Char('\n') + name);
    rebuild();
}

bool OrganizeFavoritesDialog::moveInto(const QString &path, const QString &folder)
{
    // Both paths are cleaned so a trailing slash or ".." cannot get past the checks below. With
    // source /f/a, target /f/a/b is refused as below itself, while /f/ab passes because the test
    // appends "/".
    const QString source = QDir::cleanPath(path);
    const QString target = QDir::cleanPath(folder);
    // Into itself or below itself, or where it already is: no move.
    if (source == m_root || target == source || target.startsWith(source + QLatin1Char('/')) ||
        QFileInfo(source).absolutePath() == target || !QFileInfo(target).isDir())
        return false;
    const QString destination = target + QLatin1Char('/') + QFileInfo(source).fileName();
    // A name already used in the target stops the move; no free name is sought.
    if (QFileInfo::exists(destination))
        return false;
    return QFile::rename(source, destination);
}
