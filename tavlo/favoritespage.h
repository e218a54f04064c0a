#pragma once
// The side bar's Favorites page `ZFov`: the favorites folder as a tree `TV`
// that is read folder by folder, each time a node is clicked, so it shows
// the disk as it is at that click; a left click on a shortcut opens it in the
// host. The toolbar `Toolbar1` and the context menu `rm` organize, add,
// refresh, delete (to the desktop's trash), rename and show properties; they
// act on the node clicked last.
//
// A node's text is the name on disk, its tag the folder that holds it with a
// trailing "/"; tag + text is its path.

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class FavoritesPage : public QWidget
{
    Q_OBJECT
public:
    struct CurrentPage
    {
        QString address;
        QString title;
    };
    struct Prompts
    {
        // Yes and No; true for Yes.
        std::function<bool(const QString &text)> confirm;
        // An input box (prompt, title, first answer); nothing for Cancel.
        std::function<std::optional<QString>(const QString &, const QString &, const QString &)>
            askName;
        std::function<void(const QString &text)> showError;
        // Shows the lines that describe an entry.
        std::function<void(const QStringList &lines)> showProperties;
        // The shared dialogs, modal; given the favorites folder (and for the
        // add-favorite dialog the page to add).
        std::function<void(const QString &folder)> organize;
        std::function<void(const QString &folder, const CurrentPage &page)> addFavorite;
    };

    explicit FavoritesPage(QWidget *parent = nullptr);

    void setPrompts(Prompts prompts) { m_prompts = std::move(prompts); }
    // Where "KeyAdd" finds the host's page once RefreshUrl has returned.
    void setCurrentPage(std::function<CurrentPage()> current)
    {
        m_currentPage = std::move(current);
    }

    // Clears the tree and shows the folder's root, read and expanded.
    void rebuild(const QString &favoritesFolder);
    void nodeClick(QTreeWidgetItem *node);

    QString selectedPath() const { return m_selectedPath; }
    QString shortcutPath() const { return m_shortcutPath; }
    QTreeWidget *tree() const { return m_tree; }
    QToolBar *toolbar() const { return m_toolbar; }

    void deleteSelected();
    void renameSelected();
    void showProperties();
    // The lines the properties show: name, kind, address, size, dates.
    static QStringList describe(const QString &path);

Q_SIGNALS:
    void OpenUrl(const QString &url);
    // Asks the host for its current page and returns once it had time to answer.
    void RefreshUrl();
    // Around the modal organize dialog, during which the pop-up must not close.
    void organizeStarted();
    void organizeFinished();

private:
    void handleToolbar(const QString &key);
    void handleLeftClick(QTreeWidgetItem *node);
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &text, const QString &tag,
                             bool folder);

    QToolBar *m_toolbar;
    QTreeWidget *m_tree;
    QMenu *m_menu;
    Prompts m_prompts;
    std::function<CurrentPage()> m_currentPage;
    QString m_folder;
    QString m_selectedPath;
    QString m_selectedName;
    QString m_selectedFolder;
    QString m_shortcutPath;
};
