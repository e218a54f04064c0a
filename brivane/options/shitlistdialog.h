#pragma once
// The blacklist dialog `frmShitList` ("Blacklist"): edits a copy of the
// in-memory blacklist and the "Enabled" switch. Nothing changes until OK,
// which refills the in-memory list and rewrites the stored key as a whole;
// Cancel (or closing the window) drops every edit.
//
// Modeless and owned by its parent; it deletes itself when it closes, so each
// opening starts again from the in-memory list and the store.

#include "brivane/collections/blacklistprompts.h"
#include "brivane/collections/blackliststore.h"

#include <QDialog>

#include <functional>

class Blacklist;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class SettingsStore;
class UiLanguage;

class ShitListDialog : public QDialog
{
    Q_OBJECT
public:
    // Switches on address completion for an entry field.
    using AutoCompleteSwitch = std::function<void(QLineEdit *field)>;

    ShitListDialog(SettingsStore &store, UiLanguage &language, Blacklist &shitList,
                   QWidget *parent = nullptr, const AutoCompleteSwitch &enableUrlAutoComplete = {});

    // Replaces the message boxes (the update question), e.g. by scripted answers.
    void setPrompts(BlacklistPrompts prompts) { m_prompts = std::move(prompts); }

    // The entries as the dialog's list shows them, top to bottom.
    QStringList listedEntries() const;

private:
    void buildControls();
    void centreOnScreen();
    void load(const AutoCompleteSwitch &enableUrlAutoComplete);
    QListWidgetItem *selectedEntry() const;

    void handleEntryChosen(QListWidgetItem *entry);
    void handleAdd();
    void handleUpdate();
    void handleDelete();
    void handleOk();

    UiLanguage &m_language;
    Blacklist &m_shitList;
    BlacklistStore m_storage;
    BlacklistPrompts m_prompts;

    QListWidget *m_list = nullptr;
    QLineEdit *m_field = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_delete = nullptr;
    QCheckBox *m_enabled = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
