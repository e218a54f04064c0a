// The main window's internet settings: the Proxy menu, offline mode, the
// media switches, cookies, the desktop's network settings and the default
// browser. The values go into the store first; the engine then takes them up
// from there, so they hold for the next start as well.

#include "brivane/window/mainwindow.h"

#include "brivane/language/uilanguage.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/connectionblock.h"
#include "brivane/settings/defaultbrowserkeys.h"
#include "brivane/settings/internetsettings.h"
#include "brivane/settings/refreshpage.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/window/tabs/tabmanager.h"
#include "platform/runtimepaths.h"
#include "platform/shell/desktopdefaultbrowser.h"
#include "platform/shell/networksettingstool.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>

namespace {

// The Proxy menu's elements before the proxies: "&Use Proxy" and a separator.
constexpr int kFirstProxyElement = 2;
// How long a page refresh may take before the window goes on (the engine
// needs one request to take up a new proxy).
constexpr int kRefreshWaitMs = 800;
// Pause length for the wait loop in ReloadEngineSettings: with the 800 ms cap, that is at most
// about 40 pauses.
constexpr int kRefreshStepMs = 20;

// mediaOf casts the entry number directly, so item i here and InternetSettings::Media value i must
// name the same medium.
const char *const kMediaEntries[] = {"menuLoadImages", "menuLoadViedos", "menuLoadSounds",
                                     "menuLoadAnimations"};

// A plain cast with no range check: applyInternetMarks' loop and ToggleMedia's guard keep entry
// between 0 and 3.
InternetSettings::Media mediaOf(int entry)
{
    return static_cast<InternetSettings::Media>(entry);
}

} // namespace

// The target may be null, and every later use of m_engine checks it first. Broadcast mode is used
// here, so no page wait is involved.
void MainWindow::setEngineSettings(EngineSettingsTarget *engine)
{
    m_engine = engine;
    // What was left at the last run holds from the first page on.
    if (m_engine)
        m_engine->apply(InternetSettings(m_store).engineSettings(),
                        EngineSettingsTarget::Refresh::Broadcast);
}

// Sets check marks from the store alone, with no engine call: Use Proxy, Offline and the four
// media entries. Any action the menus lack is skipped.
void MainWindow::applyInternetMarks()
{
    const InternetSettings internet(m_store);
    if (QAction *use = m_menus.action(QStringLiteral("Proxy")))
        use->setChecked(internet.proxyMarked());
    setChecked(&CommandTarget::ToggleOffline, internet.offline());
    // The bound of 4 matches the number of names in kMediaEntries.
    for (int entry = 0; entry < 4; ++entry)
        if (QAction *action = m_menus.action(QString::fromLatin1(kMediaEntries[entry])))
            action->setChecked(internet.mediaOn(mediaOf(entry)));
}

// Rebuilds the proxy entries that sit below Use Proxy and the separator. Each entry keeps its
// address in its data and reports its menu position to ProxyMenuClick.
void MainWindow::RebuildProxyMenu()
{
    QMenu *menu = m_menus.menu(QStringLiteral("MenuProxy"));
    if (!menu)
        return;
    // Deleting the actions also removes them from the menu, and clear then drops the dead pointers
    // before new ones are added.
    qDeleteAll(m_proxyEntries);
    m_proxyEntries.clear();
    const QStringList proxies = InternetSettings(m_store).proxies();
    for (int i = 0; i < proxies.size(); ++i) {
        QAction *entry = menu->addAction(proxies.at(i));
        entry->setObjectName(QStringLiteral("Proxy"));
        entry->setCheckable(true);
        entry->setData(proxies.at(i));
        // The index is the menu position: the first proxy is element 2 and the third is element 4,
        // and proxyEntry subtracts the same offset back.
        const int index = kFirstProxyElement + i;
        connect(entry, &QAction::triggered, this, [this, index] { ProxyMenuClick(index); });
        m_proxyEntries.append(entry);
    }
}

// QList::value gives nullptr out of range. For example, index 1 (the separator) maps to -1 and
// yields no entry.
QAction *MainWindow::proxyEntry(int index) const
{
    return m_proxyEntries.value(index - kFirstProxyElement);
}

// An index of 0 or below toggles Use Proxy; 1 or above picks a proxy, which always turns the proxy
// on. The Use Proxy mark is set before the switch and put back if SwitchProxy fails. The store's
// mark is written only on success.
void MainWindow::ProxyMenuClick(int index)
{
    InternetSettings internet(m_store);
    QAction *use = m_menus.action(QStringLiteral("Proxy"));
    bool on = internet.proxyMarked();
    if (index >= 1) {
        QAction *chosen = proxyEntry(index);
        if (!chosen)
            return;
        const QString address = chosen->data().toString();
        // The length is measured in UTF-8 bytes, not characters. Triggering the checkable entry
        // has already ticked it, so it is unticked here.
        if (address.toUtf8().size() > ConnectionBlock::kMaxAddressBytes) {
            showProxyTooLong();
            chosen->setChecked(false);
            return;
        }
        // The chosen proxy is stored first, then exactly one entry is left checked: the chosen
        // one.
        internet.setChosenProxy(address);
        for (QAction *entry : std::as_const(m_proxyEntries))
            entry->setChecked(entry == chosen);
        on = true;
    } else {
        on = !on;
    }
    if (use)
        use->setChecked(on);
    if (SwitchProxy(internet.chosenProxy(), on))
        internet.setProxyMarked(on);
    else if (use)
        use->setChecked(!on);
    m_tabs->focusCurrentView();
}

void MainWindow::PopUpProxyMenu()
{
    popUpUnderButton(m_menus.menu(QStringLiteral("MenuProxy")), QStringLiteral("KeyProxy"),
                     m_menus.action(QStringLiteral("Proxy")));
}

// Returns false only for a too-long address, after showing the message. Otherwise it reloads in
// Page mode and waits for the refresh.
bool MainWindow::SwitchProxy(const QString &address, bool on)
{
    if (InternetSettings(m_store).SwitchProxy(address, on) ==
        InternetSettings::SwitchResult::AddressTooLong) {
        showProxyTooLong();
        return false;
    }
    ReloadEngineSettings(EngineSettingsTarget::Refresh::Page);
    return true;
}

void MainWindow::showProxyTooLong()
{
    QMessageBox::warning(this, m_language.LangText(QStringLiteral("Brivane 2001")),
                         m_language.LangText(QStringLiteral(
                             "This proxy address is too long: it must be shorter than 255 "
                             "characters. The proxy settings stay as they were.")));
}

// The refresh file is written even when no engine is set. In Page mode the loop keeps processing
// events in 20 ms pauses while the engine reports refreshing, for at most 800 ms, so callers go on
// after the page has taken up the settings or the time has run out.
void MainWindow::ReloadEngineSettings(EngineSettingsTarget::Refresh mode)
{
    RefreshPage::write(RuntimePaths::writableProgramFolder());
    if (!m_engine)
        return;
    m_engine->apply(InternetSettings(m_store).engineSettings(), mode);
    if (mode != EngineSettingsTarget::Refresh::Page)
        return;
    QElapsedTimer waited;
    waited.start();
    while (m_engine->refreshing() && waited.elapsed() < kRefreshWaitMs)
        PauseWithEvents(kRefreshStepMs);
}

// The check mark is set from the stored value read back. Focus returns to the page before the
// Page-mode reload begins its wait.
void MainWindow::ToggleOffline()
{
    InternetSettings internet(m_store);
    const bool offline = !internet.offline();
    internet.setOffline(offline);
    setChecked(&CommandTarget::ToggleOffline, internet.offline());
    m_tabs->focusCurrentView();
    ReloadEngineSettings(EngineSettingsTarget::Refresh::Page);
}

void MainWindow::ToggleMedia(int entry)
{
    // This guard keeps both mediaOf and kMediaEntries in range.
    if (entry < 0 || entry >= 4)
        return;
    InternetSettings internet(m_store);
    internet.setMedia(mediaOf(entry), !internet.mediaOn(mediaOf(entry)));
    if (QAction *action = m_menus.action(QString::fromLatin1(kMediaEntries[entry])))
        action->setChecked(internet.mediaOn(mediaOf(entry)));
    // Broadcast mode applies the change without the page-refresh wait.
    ReloadEngineSettings(EngineSettingsTarget::Refresh::Broadcast);
}

void MainWindow::ClearCookies()
{
    // The engine keeps every cookie in one store of its own: there are no
    // separate index files to keep.
    if (m_engine)
        m_engine->clearCookies();
}

void MainWindow::ShowInternetOptions()
{
    // A set m_internetOptions callback takes the place of the desktop tool. A false result from
    // either one shows the warning.
    const bool opened = m_internetOptions ? m_internetOptions() : NetworkSettingsTool::launch();
    if (!opened)
        QMessageBox::warning(this, m_language.LangText(QStringLiteral("Brivane 2001")),
                             QStringLiteral("LaunchInternetControlPanel failed!"));
}

void MainWindow::RegisterAsDefaultBrowser()
{
    // The running executable's path builds the open command. ico.ico in the program folder goes
    // into the keys, and brivane.svg into the desktop registration.
    const QString program = QCoreApplication::applicationFilePath();
    DefaultBrowserKeys::registerKeys(m_store, DefaultBrowserKeys::openCommandFor(program),
                                     RuntimePaths::programFolder() + QStringLiteral("/ico.ico"));
    DesktopDefaultBrowser::registerAsDefault(
        DesktopDefaultBrowser::Folders::fromEnvironment(), program,
        RuntimePaths::programFolder() + QStringLiteral("/brivane.svg"));
    m_tabs->focusCurrentView();
}

void MainWindow::UnregisterAsDefaultBrowser()
{
    // Clears both the store keys and the desktop registration. Unlike registering, it does not
    // send focus back to the page.
    DefaultBrowserKeys::unregisterKeys(m_store);
    DesktopDefaultBrowser::unregisterAsDefault(DesktopDefaultBrowser::Folders::fromEnvironment());
}
