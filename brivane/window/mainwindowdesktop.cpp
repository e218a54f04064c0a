// The main window's desktop companions: the floating drop box, the About box
// and the desktop icon captions of the start-up.

#include "brivane/window/mainwindow.h"

#include "brivane/desktop/aboutbox.h"
#include "brivane/desktop/desktopiconcaptions.h"
#include "brivane/desktop/dropboxwindow.h"
#include "brivane/desktop/quicktextstore.h"
#include "brivane/language/uilanguage.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/window/tabs/tabmanager.h"
#include "platform/desktopwindows.h"
#include "platform/runtimepaths.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QUrl>

void MainWindow::ToggleDropBox()
{
    // The box itself says whether it is shown: a checkable entry has already
    // changed its check when its command runs.
    QAction *menuDrag = m_menus.action(QStringLiteral("menuDrag"));
    if (m_dropBox) {
        if (menuDrag)
            menuDrag->setChecked(false);
        // Closing saves its place and list; it is deleted later.
        std::exchange(m_dropBox, nullptr)->close();
        m_configuration.write(Settings::DragTool, 0);
        return;
    }
    if (menuDrag)
        menuDrag->setChecked(true);
    if (!m_quickTexts)
        m_quickTexts = std::make_unique<QuickTextStore>(m_configuration);
    DropBoxSite site;
    site.openAddress = [this](const QString &address) { m_tabs->OpenAddress(address); };
    site.exit = [this] { DragUnload(); };
    site.langText = [this](const QString &text) { return m_language.LangText(text); };
    site.translate = [this](QWidget *window) { m_language.ApplyLanguage(window); };
    site.ask = [this](const QString &prompt, const QString &title,
                      const QString &text) -> std::optional<QString> {
        bool ok = false;
        // Over the box, which stands above every other window.
        const QString answer =
            QInputDialog::getText(m_dropBox, title, prompt, QLineEdit::Normal, text, &ok);
        return ok ? std::optional(answer) : std::nullopt;
    };
    // The help page's own section on the box.
    QUrl help =
        QUrl::fromLocalFile(RuntimePaths::programFolder() + QStringLiteral("/Help/Help.htm"));
    help.setFragment(QStringLiteral("dropbox"));
    site.helpPage = help.toString();
    m_dropBox = new DropBoxWindow(*m_quickTexts, std::move(site), this);
    m_dropBox->load();
    m_configuration.write(Settings::DragTool, 1);
}

DropBoxWindow *MainWindow::dropBox() const
{
    return m_dropBox;
}

void MainWindow::DragUnload()
{
    ToggleDropBox();
}

void MainWindow::ShowAbout()
{
    if (!m_aboutBox) {
        m_aboutBox = new AboutBox(
            QCoreApplication::applicationVersion(), m_runsOn,
            [this](const QString &address) { m_tabs->OpenAddress(address); }, this);
        m_aboutBox->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_aboutBox->show();
    m_aboutBox->raise();
    m_aboutBox->activateWindow();
}

void MainWindow::refreshDesktopIcons()
{
    load(QStringLiteral("Refresh DeskTop Icon ..."));
    if (m_configuration.isOn(Settings::Transparent))
        MakeDesktopTextTransparent(*systemDesktopWindows());
}

void MainWindow::closeDesktopCompanions()
{
    // The box saves its place and list as it closes; "DragTool" stays as it
    // is, so a box shown at the end shows again at the next start.
    if (m_dropBox)
        m_dropBox->close();
    if (m_aboutBox)
        m_aboutBox->close();
}
