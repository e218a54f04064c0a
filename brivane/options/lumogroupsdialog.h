#pragma once
// The groups dialog `LumoGroups`: the group files of the groups folder on the
// left, the addresses of the chosen group on the right. It edits the files
// themselves: choosing another group (by mouse or keyboard: the highlighted
// group is always the one shown) saves the one shown first, and Close
// saves it too, changed or not; DelGroup deletes the chosen file at once and
// forgets it, so it is not written back.
//
// With LinkFile (a group file) and LinkURl (an address) set before load(),
// the dialog appends the address to that group and closes by itself.
//
// Modeless; it deletes itself when it closes.

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class LumoGroupsDialog : public QDialog
{
    Q_OBJECT
public:
    struct Prompts
    {
        // The name box; nothing for Cancel.
        std::function<std::optional<QString>(const QString &prompt, const QString &title,
                                             const QString &defaultName)>
            askName;
        // Information icon, Yes and No; true for Yes.
        std::function<bool(const QString &text)> askYesNo;
    };
    using Translate = std::function<QString(const QString &)>;

    LumoGroupsDialog(const QString &groupsFolder, Translate translate, QWidget *parent = nullptr);

    QString LinkFile;
    QString LinkURl;

    void setPrompts(Prompts prompts) { m_prompts = std::move(prompts); }
    // Switches on address completion for the address field.
    void enableAutoComplete(const std::function<void(QLineEdit *field)> &enable)
    {
        enable(m_field);
    }
    // Lists the groups (making the folder when it is missing) and, with
    // LinkFile set, chooses that group and appends LinkURl to it.
    void load();

    // The file whose addresses the list shows; empty when none is loaded.
    QString loadedGroup() const { return m_loaded ? m_loadedPath : QString(); }
    QStringList listedAddresses() const;

Q_SIGNALS:
    // Close ran: the groups menu may have changed.
    void groupsChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void refreshFiles();
    void selectGroup(QListWidgetItem *file);
    void saveLoaded();
    QString selectedPath() const;

    void handleNewGroup();
    void handleDelGroup();
    void handleAdd();
    void handleUpdata();
    void handleDelete();

    QString m_folder;
    Translate m_translate;
    Prompts m_prompts;
    QString m_loadedPath;
    bool m_loaded = false;
    bool m_closing = false;

    QListWidget *m_files = nullptr;
    QListWidget *m_addresses = nullptr;
    QLineEdit *m_field = nullptr;
};
