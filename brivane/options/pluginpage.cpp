/*
 * Builds and drives the Plug-In options page. load() asks the host for a list scan and keeps a row
 * for each plug-in whose object was created or that is turned off. A hidden second list holds each
 * row's descriptor path at the same row, while m_rowSlots and m_rowsOff hold its table slot and
 * its off state. All four stay aligned by index, so every removal or change touches the same row
 * in each. Selecting a row shows the descriptor's info text and enables Turn On only for a
 * turned-off plug-in. Setting and About invoke a named member on the selected row's table entry.
 */
#include "brivane/options/pluginpage.h"

#include "brivane/options/flatbutton.h"
#include "brivane/plugins/plugincall.h"
#include "brivane/plugins/plugindescriptor.h"
#include "brivane/plugins/pluginhost.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

PlugInPage::PlugInPage(PlugInHost &host, Actions actions, QWidget *parent)
    : QWidget(parent), m_host(host), m_actions(std::move(actions)), m_names(new QListWidget(this)),
      m_paths(new QListWidget(this)), m_info(new QPlainTextEdit(this)), m_turnOn(nullptr)
{
    setObjectName(QStringLiteral("ZPlugIn"));
    m_names->setObjectName(QStringLiteral("PlugList"));
    m_paths->setObjectName(QStringLiteral("PlugPathList"));
    // The path list is never shown; it only keeps each row's descriptor path at the same index as
    // the visible name.
    m_paths->hide();
    m_info->setObjectName(QStringLiteral("InfText"));
    m_info->setReadOnly(true);
    m_info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_names, 0, 0, 4, 1);
    // Each button's object name is its caption without spaces, so "Turn On" gives "TurnOn". Rows 0
    // to 3 go in column 1 beside the name list; row 4 goes under the list in column 0.
    const auto button = [this, grid](const char *text, int row, void (PlugInPage::*run)()) {
        auto *created = flatButton(QString::fromLatin1(text).remove(QLatin1Char(' ')),
                                   QString::fromLatin1(text), this);
        connect(created, &QPushButton::clicked, this, run);
        grid->addWidget(created, row, row < 4 ? 1 : 0);
        return created;
    };
    button("Setting", 0, &PlugInPage::Setting);
    button("About", 1, &PlugInPage::About);
    button("Delete", 2, &PlugInPage::Delete);
    m_turnOn = button("Turn On", 3, &PlugInPage::TurnOn);
    m_turnOn->setEnabled(false);
    button("Get More", 4, &PlugInPage::GetMore);
    grid->addWidget(m_info, 5, 0, 1, 2);

    connect(m_names, &QListWidget::currentRowChanged, this, &PlugInPage::selectRow);
}

void PlugInPage::load()
{
    m_names->clear();
    m_paths->clear();
    m_rowSlots.clear();
    m_rowsOff.clear();
    const QList<ScannedPlugIn> found = m_host.listScan();
    for (qsizetype index = 0; index < found.size(); ++index) {
        // A plug-in that was neither created nor turned off gets no row, so row numbers can differ
        // from scan indices.
        if (!found[index].created && !found[index].turnedOff)
            continue;
        auto *name = new QListWidgetItem(found[index].name, m_names);
        if (found[index].turnedOff)
            name->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        m_paths->addItem(found[index].descriptor);
        // The slot kept is the scan index plus one: the plug-in at scan index 2 is looked up at
        // table slot 3.
        m_rowSlots.append(static_cast<int>(index) + 1);
        m_rowsOff.append(found[index].turnedOff);
    }
    // No row is selected after a reload, so Turn On starts disabled.
    m_turnOn->setEnabled(false);
}

void PlugInPage::selectRow(int row)
{
    if (row < 0 || row >= m_paths->count())
        return;
    // Lets callers select by row number as well as through the list's own signal. The guard keeps
    // a change the list already made from being set again.
    if (m_names->currentRow() != row)
        m_names->setCurrentRow(row);
    m_info->setPlainText(PlugInDescriptor::infoText(m_paths->item(row)->text()));
    // QList::value gives false for a row it does not hold, which leaves Turn On disabled.
    m_turnOn->setEnabled(m_rowsOff.value(row));
}

void PlugInPage::callSelected(const char *member)
{
    const int row = m_names->currentRow();
    if (row >= 0)
        PlugInCall::invoke(m_host.table().at(rowSlot(row)), member);
}

void PlugInPage::Setting()
{
    callSelected("OpenSettingWindow");
}

void PlugInPage::About()
{
    callSelected("OpenAboutWindow");
}

void PlugInPage::Delete()
{
    const int row = m_names->currentRow();
    // Without a selection, or for the side-bar plug-in's slot, nothing happens. Both checks come
    // before the question, so the question is only asked when the delete could go ahead.
    if (row < 0 || rowSlot(row) == m_host.table().sideBarSlot)
        return;
    if (!m_actions.confirmDelete())
        return;
    // The descriptor file is removed first. The row is then taken out of all four aligned lists at
    // the same index.
    QFile::remove(m_paths->item(row)->text());
    delete m_paths->takeItem(row);
    delete m_names->takeItem(row);
    m_rowSlots.removeAt(row);
    m_rowsOff.removeAt(row);
    // After the removal the current row may be another plug-in or -1; value() turns -1 into false.
    m_turnOn->setEnabled(m_rowsOff.value(m_names->currentRow()));
}

void PlugInPage::TurnOn()
{
    const int row = m_names->currentRow();
    if (row < 0 || !m_rowsOff.value(row))
        return;
    // The host is given only the descriptor's file name, not its full path.
    m_host.setTurnedOff(QFileInfo(m_paths->item(row)->text()).fileName(), false);
    m_rowsOff[row] = false;
    // The row loses its grey text at once, and Turn On is disabled because the row is no longer
    // off.
    m_names->item(row)->setForeground(palette().brush(QPalette::Text));
    m_turnOn->setEnabled(false);
}

void PlugInPage::GetMore()
{
    m_actions.openAddress(kGetMoreAddress);
}
