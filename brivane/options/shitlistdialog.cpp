/*
 * Builds the modeless blacklist editor, which keeps every edit in its own list widget until OK.
 * Loading copies the in-memory blacklist into the widget, showing duplicates once, and reads the
 * enabled switch from storage. Add inserts at the sorted position. Update replaces the selected
 * entry's text after a question, and Delete removes the entry without one. OK clears the in-memory
 * list, refills it from the widget top to bottom and hands that list and the switch to storage in
 * one replaceAll. Cancel or closing the window leaves both untouched, and the dialog deletes
 * itself on close.
 */
#include "brivane/options/shitlistdialog.h"

#include "brivane/collections/blacklist.h"
#include "brivane/language/uilanguage.h"
#include "brivane/options/blacklistmessageboxes.h"
#include "brivane/options/flatbutton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

// The window flags give a title bar with only a close button and a border of fixed size.
ShitListDialog::ShitListDialog(SettingsStore &store, UiLanguage &language, Blacklist &shitList,
                               QWidget *parent, const AutoCompleteSwitch &enableUrlAutoComplete)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_language(language), m_shitList(shitList), m_storage(store),
      m_prompts(BlacklistMessageBoxes::create(this, language))
{
    setObjectName(QStringLiteral("frmShitList"));
    setWindowTitle(QStringLiteral("Blacklist"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls must exist before load fills them. The content and the language must be in
    // place before centring measures the dialog's size.
    buildControls();
    load(enableUrlAutoComplete);
    centreOnScreen();
}

void ShitListDialog::buildControls()
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("URLList"));
    m_list->setToolTip(QStringLiteral("要过滤的网址列表"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Kept in order by hand: an entry changed in place stays where it is.
    m_list->setSortingEnabled(false);

    auto *label = new QLabel(QStringLiteral("URL:"), this);
    label->setObjectName(QStringLiteral("URLLabel"));
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("ShitURLText"));
    m_field->setToolTip(QStringLiteral("修改选定项的地址"));
    label->setBuddy(m_field);

    m_add = flatButton(QStringLiteral("AddButton"), QStringLiteral("Add"), this);
    m_update = flatButton(QStringLiteral("UpdataButton"), QStringLiteral("Updata"), this);
    m_delete = flatButton(QStringLiteral("DelButton"), QStringLiteral("Delete"), this);
    m_enabled = new QCheckBox(QStringLiteral("Enabled Blacklist"), this);
    m_enabled->setObjectName(QStringLiteral("CheckEnabled"));
    m_ok = flatButton(QStringLiteral("OKButton"), QStringLiteral("OK"), this);
    m_cancel = flatButton(QStringLiteral("CancelButton"), QStringLiteral("Cancel"), this);

    auto *editButtons = new QVBoxLayout;
    editButtons->addWidget(m_add);
    editButtons->addWidget(m_update);
    editButtons->addWidget(m_delete);
    editButtons->addStretch();

    auto *grid = new QGridLayout;
    grid->addWidget(m_list, 0, 0);
    grid->addLayout(editButtons, 0, 1);
    grid->addWidget(label, 1, 0);
    grid->addWidget(m_field, 2, 0);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_enabled);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    // A fixed border: the dialog keeps the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // With SetFixedSize the layout's size hint becomes the dialog's size, so this minimum decides
    // how large the list, and with it the dialog, turns out.
    m_list->setMinimumSize(360, 220);

    // A click fills the field even on an entry that is already selected, where
    // itemSelectionChanged would not fire.
    connect(m_list, &QListWidget::itemClicked, this, &ShitListDialog::handleEntryChosen);
    // A choice by keyboard counts too, but not the current row the list sets
    // for itself when it takes the focus (that selects nothing).
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { handleEntryChosen(selectedEntry()); });
    connect(m_add, &QPushButton::clicked, this, &ShitListDialog::handleAdd);
    connect(m_update, &QPushButton::clicked, this, &ShitListDialog::handleUpdate);
    connect(m_delete, &QPushButton::clicked, this, &ShitListDialog::handleDelete);
    connect(m_ok, &QPushButton::clicked, this, &ShitListDialog::handleOk);
    // Cancel only closes the dialog; with WA_DeleteOnClose that discards every edit.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
}

void ShitListDialog::centreOnScreen()
{
    // adjustSize runs first so frameGeometry has the final size before the centre is worked out.
    adjustSize();
    // The dialog is centred on the parent's screen when there is a parent, otherwise on the
    // primary screen. With no screen at all, it stays where the system placed it.
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void ShitListDialog::load(const AutoCompleteSwitch &enableUrlAutoComplete)
{
    // The completer hook is optional; an empty function leaves the field without it.
    if (enableUrlAutoComplete)
        enableUrlAutoComplete(m_field);
    // The in-memory list may hold an entry twice; the dialog shows it once.
    QSet<QString> listed;
    for (const QString &entry : m_shitList.entries()) {
        if (listed.contains(entry))
            continue;
        listed.insert(entry);
        m_list->addItem(entry);
    }
    m_enabled->setChecked(m_storage.BlacklistEnabled());
    m_language.ApplyLanguage(this);
}

QStringList ShitListDialog::listedEntries() const
{
    QStringList entries;
    for (int row = 0; row < m_list->count(); ++row)
        entries.append(m_list->item(row)->text());
    return entries;
}

QListWidgetItem *ShitListDialog::selectedEntry() const
{
    // With single selection at most one item is selected. The current item alone does not count,
    // which the itemSelectionChanged connection relies on.
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void ShitListDialog::handleEntryChosen(QListWidgetItem *entry)
{
    // A null entry, as when the selection is cleared, leaves the field's text as it is.
    if (entry)
        m_field->setText(entry->text());
}

void ShitListDialog::handleAdd()
{
    const QString text = m_field->text();
    // An empty field adds nothing and moves the focus to the field instead.
    if (text.isEmpty()) {
        m_field->setFocus();
        return;
    }
    // The position comes from Blacklist::sortedPosition over the rows as shown. An entry changed
    // by Update is therefore not moved, and later additions are placed relative to the list as it
    // stands. A text that is already listed is inserted again.
    m_list->insertItem(static_cast<int>(Blacklist::sortedPosition(listedEntries(), text)), text);
    m_field->clear();
}

void ShitListDialog::handleUpdate()
{
    QListWidgetItem *entry = selectedEntry();
    if (!entry)
        return;
    const QString text = m_field->text();
    if (text.isEmpty()) {
        m_field->setFocus();
        return;
    }
    // Only the word "Set" is translated. Changing a.com to b.com asks "Set a.com=b.com?".
    const QString question = m_language.LangText(QStringLiteral("Set ")) + entry->text() +
                             QLatin1Char('=') + text + QLatin1Char('?');
    // Only a true answer changes the entry. The entry keeps its row; only its text changes.
    if (m_prompts.information(question))
        entry->setText(text);
}

void ShitListDialog::handleDelete()
{
    QListWidgetItem *entry = selectedEntry();
    if (!entry)
        return;
    // Like the list box it stands for, nothing is selected after a removal,
    // and the field keeps its text (no neighbour is chosen on the way).
    const QSignalBlocker quiet(m_list);
    delete m_list->takeItem(m_list->row(entry));
    // Clearing both the current item and the selection leaves nothing chosen, so Update and Delete
    // do nothing until an entry is picked again.
    m_list->setCurrentItem(nullptr);
    m_list->clearSelection();
}

void ShitListDialog::handleOk()
{
    // Clearing first and then adding row by row makes the in-memory list equal the widget, in the
    // same order and with any duplicates the widget holds.
    m_shitList.clear();
    for (const QString &entry : listedEntries())
        m_shitList.add(entry);
    // The entries and the enabled switch go to storage in a single call, after the in-memory list
    // has been replaced.
    m_storage.replaceAll(m_shitList.entries(), m_enabled->isChecked());
    close();
}
