#pragma once
// The "Close Undo" dialog (frmCloseUndo): lists the hidden views with their
// titles and gives each chosen one its tab back.
//
// It knows nothing of tabs or views: it asks `entries` for the list each time
// it is shown and hands every chosen slot, in list order, to `restore`, whose
// owner appends the tab, brings the view back to life and makes it current.
// The window shows the dialog without blocking itself, so tabs may change
// while it is open; Open restores only the chosen slots that are still
// listed when it is pressed (a slot shown again in the meantime, or one that
// Close All destroyed, is passed over).

#include "brivane/window/closeundo/closeundolist.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;
class UiLanguage;

class CloseUndoDialog : public QDialog
{
    Q_OBJECT
public:
    using Entries = std::function<QList<CloseUndoEntry>()>;
    using Restore = std::function<void(int slot)>;

    CloseUndoDialog(Entries entries, Restore restore, UiLanguage &language,
                    QWidget *parent = nullptr);

    // Fills the list, selects its first entry and translates the dialog.
    // Runs each time the dialog is shown.
    void load();

    QListWidget *list() const { return m_list; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void handleOpen();

    Entries m_entries;
    Restore m_restore;
    UiLanguage &m_language;
    QListWidget *m_list;
    QPushButton *m_open;
    QPushButton *m_cancel;
};
