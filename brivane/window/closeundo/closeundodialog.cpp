/*
 * Builds the Close Undo dialog's list from the entries callback, one row per hidden slot with the
 * slot number kept in the row's data. On Open it hands the selected slots that are still listed to
 * the restore callback, then closes. The list is rebuilt on every non-spontaneous show, and the
 * language is applied after each fill.
 */
#include "brivane/window/closeundo/closeundodialog.h"

#include "brivane/language/uilanguage.h"
#include "common/controls/coolbutton.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Item data role under which each row keeps its slot number, read back by handleOpen.
constexpr int kSlotRole = Qt::UserRole;

} // namespace

CloseUndoDialog::CloseUndoDialog(Entries entries, Restore restore, UiLanguage &language,
                                 QWidget *parent)
    : QDialog(parent), m_entries(std::move(entries)), m_restore(std::move(restore)),
      m_language(language), m_list(new QListWidget(this)),
      m_open(new CoolButton(QStringLiteral("Open"), this)),
      m_cancel(new CoolButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("frmCloseUndo"));
    setWindowTitle(QStringLiteral("Close Undo"));
    m_list->setObjectName(QStringLiteral("UndoList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_open->setObjectName(QStringLiteral("OpenButton"));
    m_open->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_open);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(360, 280);

    connect(m_open, &QPushButton::clicked, this, &CloseUndoDialog::handleOpen);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CloseUndoDialog::showEvent(QShowEvent *event)
{
    // A window coming back from the minimised state is not a new load.
    if (!event->spontaneous())
        load();
    QDialog::showEvent(event);
}

void CloseUndoDialog::load()
{
    m_list->clear();
    // Without an entries callback the list stays empty.
    const QList<CloseUndoEntry> entries = m_entries ? m_entries() : QList<CloseUndoEntry>();
    for (const CloseUndoEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.title, m_list);
        item->setData(kSlotRole, entry.slot);
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_language.ApplyLanguage(this);
}

void CloseUndoDialog::handleOpen()
{
    // Current slots, fetched when Open is pressed, to filter the rows against.
    QList<int> stillListed;
    if (m_entries)
        for (const CloseUndoEntry &entry : m_entries())
            stillListed.append(entry.slot);

    QList<int> chosen;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        const int slot = item->data(kSlotRole).toInt();
        if (item->isSelected() && stillListed.contains(slot))
            chosen.append(slot);
    }
    // Restore is called through a local copy, so each call runs on its own callable whatever
    // happens to the member meanwhile.
    const Restore restore = m_restore;
    for (const int slot : chosen)
        if (restore)
            restore(slot);
    // The dialog is accepted even when nothing was chosen or every choice was passed over.
    accept();
}
