// The main window's options dialog: opening it, and what its OK applies to
// the window at once.

#include "brivane/window/mainwindow.h"

#include "brivane/commands/external/externaltools.h"
#include "brivane/commands/menuitemarray.h"
#include "brivane/controls/typedurlcompletionsource.h"
#include "brivane/controls/urlautocomplete.h"
#include "brivane/language/uilanguage.h"
#include "brivane/options/generalpage.h"
#include "brivane/options/optionsdialog.h"
#include "brivane/options/pluginpage.h"
#include "brivane/plugins/pluginhost.h"
#include "brivane/window/externalprograms.h"
#include "brivane/window/layout/closebar.h"
#include "brivane/window/layout/coolbar.h"
#include "brivane/window/tabs/captionrules.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabstrip.h"
#include "common/favorites/promptboxes.h"
#include "common/wholefile/picturefile.h"
#include "platform/browserview.h"
#include "platform/runtimepaths.h"
#include "platform/shell/desktopdefaultbrowser.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>

namespace {

// The scroll bar preview is no tab: its slot number is one no tab has.
constexpr int kPreviewSlot = -1;

} // namespace

// Null until OpenOptions first runs.
OptionsDialog *MainWindow::optionsDialog() const
{
    return m_optionsDialog;
}

// One dialog per window: later calls bring the existing one forward. The first call builds it
// under a wait cursor, which is restored just before show.
void MainWindow::OpenOptions()
{
    if (m_optionsDialog) {
        m_optionsDialog->show();
        m_optionsDialog->raise();
        m_optionsDialog->activateWindow();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OptionsPrompts prompts;
    prompts.translate = [this](const QString &text) { return m_language.LangText(text); };
    // The prompt lambdas read m_optionsDialog when they are called, not when they are made, so
    // their boxes take the dialog created below as parent.
    prompts.askYesNo = [this](const QString &text) {
        return PromptBoxes::askYesNo(m_optionsDialog, text);
    };
    prompts.askText = [this](const QString &prompt, const QString &title,
                             const QString &firstAnswer) {
        return PromptBoxes::askText(m_optionsDialog, prompt, title, firstAnswer);
    };
    prompts.openFile = [this](const QString &title, const QString &initDir, const QString &filter,
                              const QString &defaultExt) {
        // File prompts from the options always use the Open action and propose no file name.
        return askFileName(CommDlg::kActionOpen, title, initDir, filter, QString(), defaultExt);
    };
    prompts.chooseFolder = [this](const QString &title) {
        // The folder chooser starts at the user's desktop.
        return QFileDialog::getExistingDirectory(
            m_optionsDialog, title,
            QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    };
    m_optionsDialog = new OptionsDialog(m_store, *this, std::move(prompts), groupsFolder(), this);

    // The plug-in page gets two callbacks: a Yes/No question parented to the dialog, and opening
    // an address in a tab.
    const PlugInPage::Actions actions{
        [this] {
            return QMessageBox::information(m_optionsDialog,
                                            m_language.LangText(QStringLiteral("Brivane 2001")),
                                            m_language.LangText(QStringLiteral("Are you sure?")),
                                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        },
        [this](const QString &address) { m_tabs->OpenAddress(address); }};
    auto *plugIns = new PlugInPage(*m_plugIns, actions, m_optionsDialog);
    // Loading the plug-in page is handed to the dialog as a callback rather than done here.
    m_optionsDialog->setPlugInPage(plugIns, [plugIns] { plugIns->load(); });
    // The preview view is made by the same factory as tabs, but with a slot number no tab has.
    m_optionsDialog->setPreviewView(m_viewFactory.createView(kPreviewSlot, m_optionsDialog));
    // The home page field completes from the typed addresses.
    EnableUrlAutoComplete(m_optionsDialog->general()->homeField(), *m_urlSource);
    m_optionsDialog->load();
    m_language.ApplyLanguage(m_optionsDialog);
    QApplication::restoreOverrideCursor();
    m_optionsDialog->show();
}

// Does nothing when there is no tools menu. Each filled entry runs its tool by index.
void MainWindow::RebuildToolsMenu()
{
    if (m_external->exeTools)
        m_external->exeTools->fill(ExternalTools::names(m_store),
                                   [this](int index) { RunExternalTool(index); });
}

// Only Top places the strip at the top; any other placement puts it at the bottom.
void MainWindow::placeTabs(TabPlacement placement)
{
    placeTabStrip(placement == TabPlacement::Top);
}

void MainWindow::setTabStyle(TabStyle style)
{
    m_strip->setTabStyle(style);
}

void MainWindow::setOpenInNewTab(bool on)
{
    m_tabs->setOpenInNewTab(on);
}

void MainWindow::setCaptionLength(int length)
{
    m_tabs->setCaptionLength(length);
}

void MainWindow::applySkins(const QString &toolbarSkin, const QString &closebarSkin)
{
    // An empty path or a file that is no picture gives no picture.
    m_coolBar->setBackgroundPicture(QPixmap::fromImage(PictureFile::read(toolbarSkin)));
    m_closeBar->setPicture(QPixmap::fromImage(PictureFile::read(closebarSkin)));
    // The close bar is laid out again after its picture changes.
    m_closeBar->layoutParts();
}

bool MainWindow::isDefaultBrowser() const
{
    return DesktopDefaultBrowser::isDefault(DesktopDefaultBrowser::Folders::fromEnvironment());
}

void MainWindow::registerDefaultBrowser(bool on)
{
    if (on)
        RegisterAsDefaultBrowser();
    else
        UnregisterAsDefaultBrowser();
}

// Lowercase wrappers like this one and the others below forward to the window's own commands.
void MainWindow::rebuildToolsMenu()
{
    RebuildToolsMenu();
}

void MainWindow::rebuildProxyMenu()
{
    RebuildProxyMenu();
}

// The prefix is derived from the current prefix, the translated program title and tile. The window
// title is then rebuilt at once from the new prefix and the current page's title, which is empty
// when there is no view.
void MainWindow::applyCaptionPrefix(const QString &tile)
{
    m_tabs->setCaptionPrefix(CaptionRules::optionsCaptionPrefix(
        m_tabs->captionPrefix(), m_language.LangText(QStringLiteral("Brivane 2001")), tile));
    const BrowserView *current = m_tabs->currentView();
    setWindowTitle(CaptionRules::windowCaption(m_tabs->captionPrefix(),
                                               current ? current->documentTitle() : QString()));
}

// Rebuilds the toolbar from the stored settings.
void MainWindow::buildToolbar()
{
    BuildToolbarFromSettings();
}

// Lays the window out again through MainResize.
void MainWindow::relayout()
{
    MainResize();
}
