#pragma once
// The add-favorite dialog `AddFavorite`: a name (the page's title at first),
// the folder to put the shortcut in, chosen in the favorites tree, and a
// button that makes a new folder there. OK writes a new shortcut file; a
// name that is taken gets " (2)" ..., so no favorite is replaced. When the
// file cannot be written, the dialog says so and stays open.

#include <QDialog>

#include <functional>

class FolderPicker;
class QLineEdit;
class QPushButton;

class AddFavoriteDialog : public QDialog
{
    Q_OBJECT
public:
    // Asks for a new folder's name; empty (or cancelled) makes none.
    using AskName = std::function<QString()>;
    // Looks up a caption's translation.
    using Translate = std::function<QString(const QString &)>;
    // Shows a failure; a warning box by default.
    using ShowError = std::function<void(const QString &)>;

    AddFavoriteDialog(const QString &favoritesFolder, const QString &address, const QString &title,
                      QWidget *parent = nullptr, const Translate &translate = {});

    void setAskName(AskName ask) { m_askName = std::move(ask); }
    void setShowError(ShowError show) { m_showError = std::move(show); }
    // The shortcut that OK wrote; empty until then or when writing failed.
    QString writtenPath() const { return m_written; }

    FolderPicker *folders() const { return m_folders; }
    QLineEdit *nameField() const { return m_name; }

private:
    void handleNewFolder();
    void handleOk();

    QString m_address;
    QString m_written;
    AskName m_askName;
    ShowError m_showError;
    QString m_cannotWrite;
    QLineEdit *m_name;
    FolderPicker *m_folders;
};
