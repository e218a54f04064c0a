// The main window's side of the plug-in host: what the host may reach of the
// window, and the commands that go to it.

#include "brivane/window/mainwindow.h"

#include "brivane/commands/commandtable.h"
#include "brivane/language/uilanguage.h"
#include "brivane/options/pluginpage.h"
#include "brivane/plugins/pluginhost.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/layout/viewarea.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabwidthrule.h"
#include "platform/browserview.h"
#include "platform/runtimepaths.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>

PlugInHost *MainWindow::createPlugInHost()
{
    // Sizes cross to the host in twips and back: windowWidth and boxSize convert pixels to twips,
    // and setBoxWidth converts the host's twips to pixels.
    const auto twips = [](int pixels) { return TabWidthRule::twipsFromPixels(pixels); };
    PlugInHostSite site;
    site.mainWindow = this;
    site.plugInBox = m_viewArea->plugInBox();
    site.menuPlugBar = m_menus.action(QStringLiteral("menuPlugBar"));
    site.windowWidth = [this, twips] { return twips(width()); };
    site.barWidth = [this] { return m_viewArea->plugInBarWidth(); };
    site.setBoxWidth = [this](int width) {
        QWidget *box = m_viewArea->plugInBox();
        // Only the width changes; the box keeps its height.
        box->resize(TabWidthRule::pixelsFromTwips(width), box->height());
    };
    site.boxSize = [this, twips] {
        const QWidget *box = m_viewArea->plugInBox();
        return QSize(twips(box->width()), twips(box->height()));
    };
    site.layOutOpenBar = [this](int width) {
        // The bar width is stored first so that MainResize lays out the window with it. A closed
        // bar uses ViewArea::kClosedWidthTwips.
        m_viewArea->setPlugInBarWidth(width);
        MainResize();
    };
    site.layOutClosedBar = [this] {
        m_viewArea->setPlugInBarWidth(ViewArea::kClosedWidthTwips);
        MainResize();
    };
    site.storedBar = [this] { return m_configuration.plugInBar(); };
    site.storeBar = [this](const QString &text) {
        m_configuration.write(Settings::PlugInBar, text);
    };
    site.openAddress = [this](const QString &address) { m_tabs->OpenAddress(address); };
    // Without a tab this gives a default CurrentPage. The title is nullopt when the view has no
    // document, while the address is always filled in from the view.
    site.currentPage = [this] {
        const BrowserView *view = m_tabs->currentView();
        if (!view)
            return CurrentPage{};
        return CurrentPage{view->hasDocument() ? std::optional(view->documentTitle())
                                               : std::nullopt,
                           view->LocationURL()};
    };
    site.focusCurrentView = [this] { m_tabs->focusCurrentView(); };
    site.letEventsRun = [this] {
        // endIfClosed runs after the events, so a close that arrived while they ran is acted on
        // before the host continues.
        QCoreApplication::processEvents();
        endIfClosed();
    };
    site.runTimerTick = [this] { handleTimer1(); };
    site.setPagePressed = [this](const QString &key, bool pressed) {
        // The toolbar key is mapped through the command table to its menu action. An unknown key
        // or missing action is ignored, and through the toggled connection made in createToolbar
        // the toolbar button follows the check.
        const CommandEntry *entry = findByToolbarKey(key.toLatin1().constData());
        if (QAction *button =
                entry ? m_menus.action(QString::fromLatin1(entry->objectName)) : nullptr)
            button->setChecked(pressed);
    };
    site.startMarkFile = RuntimePaths::appSettingsFolder() + QStringLiteral("/PlugInStart.mark");
    site.isTurnedOff = [this](const QString &descriptorName) {
        // Only a stored number equal to 1 counts as turned off.
        return m_configuration.store().ReadNumber(Settings::PlugInsOffKey, descriptorName).is(1);
    };
    site.setTurnedOff = [this](const QString &descriptorName, bool off) {
        SettingsStore &store = m_configuration.store();
        // Turning on deletes the value instead of writing 0; turning off creates the key first and
        // then writes 1.
        if (!off) {
            store.DeleteValue(Settings::PlugInsOffKey, descriptorName);
            return;
        }
        store.CreateKey(Settings::PlugInsOffKey);
        store.WriteNumber(Settings::PlugInsOffKey, descriptorName, 1);
    };
    // One message box per name, shown one after another.
    site.tellTurnedOff = [this](const QStringList &names) {
        for (const QString &name : names)
            QMessageBox::information(
                this, m_language.LangText(QStringLiteral("Brivane 2001")),
                m_language
                    .LangText(QStringLiteral("The last start of Brivane ended or stopped "
                                             "inside the plug-in \"%1\", so it is turned "
                                             "off. To turn it on again, choose it on the "
                                             "Plug-In page of Brivane Options and press "
                                             "Turn On."))
                    .arg(name));
    };
    // The site is moved into the host, and the host's parent is this window.
    return new PlugInHost(std::move(site),
                          RuntimePaths::programFolder() + QStringLiteral("/PlugIn"), this);
}

void MainWindow::showSideBarPage(const char *actionName, const QString &key)
{
    const QAction *button = m_menus.action(QString::fromLatin1(actionName));
    // The menu action's check state decides between opening and closing the page; a missing action
    // counts as unchecked.
    m_plugIns->ShowSideBarPage(key, button && button->isChecked());
}

void MainWindow::ShowSearchBar()
{
    showSideBarPage("menuSideSearch", PlugInHost::kKeySearch);
}

void MainWindow::ShowFavoritesBar()
{
    showSideBarPage("menuSideFavorites", PlugInHost::kKeyFavorites);
}

void MainWindow::ShowHistoryBar()
{
    showSideBarPage("menuSideHistory", PlugInHost::kKeyHistory);
}

void MainWindow::ShowFavoritesList()
{
    m_plugIns->ShowFavoritesList();
}

void MainWindow::OpenPlugInPage()
{
    // The page is built on the first call only; later calls just show, raise and activate it. Its
    // first action returns true only when the user answers Yes, and its second opens an address
    // through the tab manager.
    if (!m_plugInPage) {
        const PlugInPage::Actions actions{
            [this] {
                return QMessageBox::information(
                           this, m_language.LangText(QStringLiteral("Brivane 2001")),
                           m_language.LangText(QStringLiteral("Are you sure?")),
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
            },
            [this](const QString &address) { m_tabs->OpenAddress(address); }};
        m_plugInPage = new PlugInPage(*m_plugIns, actions, this);
        m_plugInPage->setWindowFlag(Qt::Window);
        m_plugInPage->setAttribute(Qt::WA_DeleteOnClose);
        m_plugInPage->setWindowTitle(m_language.LangText(QStringLiteral("Brivane 2001")));
        m_plugInPage->load();
        m_language.ApplyLanguage(m_plugInPage);
    }
    m_plugInPage->show();
    m_plugInPage->raise();
    m_plugInPage->activateWindow();
}
