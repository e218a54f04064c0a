// The main window's URL groups: the Groups menu, opening a group, adding the
// current page to one, and the groups dialog.

#include "brivane/window/mainwindow.h"

#include "brivane/collections/groupfile.h"
#include "brivane/commands/menuitemarray.h"
#include "brivane/controls/typedurlcompletionsource.h"
#include "brivane/controls/urlautocomplete.h"
#include "brivane/language/uilanguage.h"
#include "brivane/options/lumogroupsdialog.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/window/tabs/tabmanager.h"
#include "platform/browserview.h"

#include "platform/runtimepaths.h"
#include <QLineEdit>

QString MainWindow::groupsFolder() const
{
    return RuntimePaths::writableProgramFolder() + QStringLiteral("/Grp");
}

LumoGroupsDialog *MainWindow::groupsDialog() const
{
    return m_groupsDialog;
}

void MainWindow::RebuildGroupsMenu()
{
    QStringList captions;
    for (const QString &name : GroupFile::listFiles(groupsFolder()))
        captions.append(GroupFile::menuCaption(name));
    m_groups->rebuild(captions);
}

void MainWindow::OpenGroup(int index)
{
    const QString path = GroupFile::pathForCaption(groupsFolder(), m_groups->caption(index));
    const auto open = [this, path] {
        for (const QString &address : GroupFile::entries(path))
            m_tabs->OpenAddress(address);
        m_tabs->focusCurrentView();
    };
    // The pages are asked before they close: the group opens once they have
    // answered, not into tabs that are about to go.
    if (m_configuration.isOn(Settings::OpenLumoGroupsCloseAll))
        m_tabs->closeAllTabsThen(open);
    else
        open();
}

void MainWindow::OrganizeGroups()
{
    if (m_groupsDialog) {
        m_groupsDialog->show();
        m_groupsDialog->raise();
        m_groupsDialog->activateWindow();
        return;
    }
    m_groupsDialog = new LumoGroupsDialog(
        groupsFolder(), [this](const QString &text) { return m_language.LangText(text); }, this);
    connect(m_groupsDialog, &LumoGroupsDialog::groupsChanged, this, &MainWindow::RebuildGroupsMenu);
    m_groupsDialog->enableAutoComplete(
        [this](QLineEdit *field) { EnableUrlAutoComplete(field, *m_urlSource); });
    m_language.ApplyLanguage(m_groupsDialog);
    m_groupsDialog->load();
    if (m_groupsDialog)
        m_groupsDialog->show();
}

void MainWindow::AddPageToGroup()
{
    const QString chosen = askFileName(
        CommDlg::kActionOpen, m_language.LangText(QStringLiteral("Open Groups File")),
        groupsFolder(), QStringLiteral("LumoGroups file|*.Nrp"), QString(), QStringLiteral(".Nrp"));
    if (chosen.isEmpty())
        return;
    // An open dialog shows the group as it was: close it (which saves what
    // it shows) before the page is added to the file.
    if (m_groupsDialog)
        m_groupsDialog->close();
    const BrowserView *current = m_tabs->currentView();
    m_groupsDialog = new LumoGroupsDialog(
        groupsFolder(), [this](const QString &text) { return m_language.LangText(text); }, this);
    connect(m_groupsDialog, &LumoGroupsDialog::groupsChanged, this, &MainWindow::RebuildGroupsMenu);
    m_groupsDialog->LinkFile = chosen;
    m_groupsDialog->LinkURl = current ? current->LocationURL() : QString();
    m_groupsDialog->load();
}
