#pragma once
// The organize dialog `OrganizeFavorites`: the favorites folder as a tree of
// folders and files, with New Folder, Rename and Delete (to the desktop's
// trash) for the chosen entry, and moving by dragging an entry onto a folder.
// It works on the files themselves and reads the tree again after each change.

#include <QDialog>

#include <functional>
#include <optional>

class FavoritesTreeWidget;
class QTreeWidgetItem;

class OrganizeFavoritesDialog : public QDialog
{
    Q_OBJECT
public:
    using Translate = std::function<QString(const QString &)>;
    struct Prompts
    {
        // A name box (title, label, first answer); nothing for Cancel.
        std::function<std::optional<QString>(const QString &, const QString &, const QString &)>
            askName;
        // Yes and No; true for Yes.
        std::function<bool(const QString &)> confirm;
    };

    OrganizeFavoritesDialog(const QString &favoritesFolder, QWidget *parent = nullptr,
                            Translate translate = {});

    void setPrompts(Prompts prompts) { m_prompts = std::move(prompts); }
    // Shows a failure; a warning box by default.
    void setShowError(std::function<void(const QString &)> show) { m_showError = std::move(show); }
    FavoritesTreeWidget *tree() const { return m_tree; }

    // The chosen entry's full path; the favorites folder when none is chosen.
    QString chosenPath() const;
    void newFolder();
    void renameChosen();
    void deleteChosen();
    // Moves a file or folder into a folder of the tree; false when it cannot.
    bool moveInto(const QString &path, const QString &folder);

private:
    void rebuild();
    QString tr2(const char *text) const;

    QString m_root;
    Translate m_translate;
    Prompts m_prompts;
    std::function<void(const QString &)> m_showError;
    FavoritesTreeWidget *m_tree;
};
