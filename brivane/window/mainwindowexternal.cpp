// The main window's side of the programs and services outside the browser:
// external tools, mail programs, sending a link, translation, recommended
// sites, download managers and help. Every command line goes through the one
// launcher, which never uses a shell.

#include "brivane/window/mainwindow.h"

#include "brivane/window/toolbar/standardtoolbar.h"

#include "brivane/commands/external/externaltools.h"
#include "brivane/commands/external/mailprograms.h"
#include "brivane/commands/external/productaddresses.h"
#include "brivane/commands/external/recommendedsites.h"
#include "brivane/commands/external/translationservices.h"
#include "brivane/language/goodwebsiteentries.h"
#include "brivane/language/uilanguage.h"
#include "brivane/plugins/pluginhost.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/externalprograms.h"
#include "brivane/window/pageevents.h"
#include "brivane/window/tabs/tabmanager.h"
#include "platform/browserview.h"
#include "platform/runtimepaths.h"
#include "platform/shell/mailtohandlers.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

namespace {

// Store keys that RunFlashGet and RunNetAnts read the program path and the install folder from,
// each given as one full key path to ReadLongText.
const QString kFlashGetKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\JetCar\\JetCar\\General");
const QString kNetAntsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\NetAnts");

// A path as the program part of a command line, whatever blanks it holds.
QString quotedProgram(const QString &path)
{
    // No quote inside the path is escaped, so a path such as /opt/my apps/tool becomes "/opt/my
    // apps/tool" and stays one program even with its blank.
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// The name may hold subfolders, as "Help/Help.htm" does; it is joined to the program folder with a
// forward slash.
QString programFile(const QString &name)
{
    return RuntimePaths::programFolder() + QLatin1Char('/') + name;
}

} // namespace

// Valid only once createExternalPrograms has made m_external; before that the dereference has
// nothing to reach.
CommandLineLauncher &MainWindow::launcher() const
{
    return m_external->launcher;
}

// Needs m_toolbar and m_pageEvents to exist already, since both are used without a check. It
// builds the fixed menus, the mail menu's holder and the hand-off hook. loadMailPrograms and
// loadExternalPrograms fill the rest later.
void MainWindow::createExternalPrograms()
{
    m_external = std::make_unique<ExternalPrograms>();

    if (QMenu *translate = m_menus.menu(QStringLiteral("menuTranslate"))) {
        // Separators are appended and connected too, so an entry's place in the translate list
        // always equals the index TranslatePage receives.
        for (int i = 0; i < TranslationServices::kCount; ++i) {
            QAction *entry = TranslationServices::isSeparator(i)
                                 ? translate->addSeparator()
                                 : translate->addAction(TranslationServices::caption(i));
            entry->setObjectName(QStringLiteral("menuRran%1").arg(i));
            connect(entry, &QAction::triggered, this, [this, i] { TranslatePage(i); });
            m_external->translate.append(entry);
        }
    }
    if (QMenu *sites = m_menus.menu(QStringLiteral("menuGoodWebSite"))) {
        for (int i = 0; i < RecommendedSites::kCount; ++i) {
            QAction *entry = sites->addAction(RecommendedSites::caption(i));
            entry->setObjectName(QStringLiteral("tjwz%1").arg(i));
            connect(entry, &QAction::triggered, this, [this, i] { OpenRecommendedSite(i); });
            m_external->goodWebSites.append(entry);
        }
        // The recommended-site entries go to m_language as well, so the language object holds the
        // same list that was just built.
        GoodWebSiteEntries::show(m_external->goodWebSites, false);
        m_language.setGoodWebSiteEntries(m_external->goodWebSites);
    }
    // Mail programs are named by their desktop entries: "Mail & Calendar".
    m_external->mail.emplace(m_menus.menu(QStringLiteral("menuEMail")), QStringLiteral("Mail"),
                             ItemArrayMenu::Template::AlwaysHidden,
                             ItemArrayMenu::Ampersands::Shown);

    // Until a manager is found, the view downloads everything itself.
    for (const char *name : {"menuFlashGet", "menuNetants"})
        if (QAction *entry = m_menus.action(QString::fromLatin1(name)))
            entry->setEnabled(false);
    // These stay disabled until loadExternalPrograms finds the managers.
    for (const char *key : {"KeyFlashGet", "KeyNetants"})
        m_toolbar->button(QString::fromLatin1(key))->setEnabled(false);
    // Each download the pages report is offered here first; a false answer leaves the download to
    // the view.
    m_pageEvents->setDownloadHandOff(
        [this](const QString &address) { return TryHandOffDownload(address); });
}

// The mail settings in the store are refreshed from the desktop entries in the system application
// folders and the default handler in the mimeapps files. The menu is then refilled from the stored
// names, each entry calling OpenMailProgram with its index.
void MainWindow::loadMailPrograms()
{
    MailPrograms::fill(m_store, MailtoHandlers::find(MailtoHandlers::systemApplicationFolders()),
                       MailtoHandlers::defaultId(MailtoHandlers::systemMimeappsFiles()));
    m_external->mail->fill(MailPrograms::names(m_store),
                           [this](int index) { OpenMailProgram(index); });
}

// Runs after the plug-in libraries are registered, because the managers are created as plug-in
// components by class name. Their menu entries and toolbar buttons follow what was found.
void MainWindow::loadExternalPrograms()
{
    m_external->downloadManagers.create(
        [this](const QString &className) { return m_plugIns->createComponent(className); });
    if (QAction *entry = m_menus.action(QStringLiteral("menuFlashGet")))
        entry->setEnabled(m_external->downloadManagers.available(DownloadManagers::FlashGet));
    if (QAction *entry = m_menus.action(QStringLiteral("menuNetants")))
        entry->setEnabled(m_external->downloadManagers.available(DownloadManagers::NetAnts));
    // Their toolbar buttons too: no manager, nothing to start.
    m_toolbar->button(QStringLiteral("KeyFlashGet"))
        ->setEnabled(m_external->downloadManagers.available(DownloadManagers::FlashGet));
    m_toolbar->button(QStringLiteral("KeyNetants"))
        ->setEnabled(m_external->downloadManagers.available(DownloadManagers::NetAnts));

    // After the plug-ins' items, which the plug-in scan has just added.
    if (!m_external->exeTools) {
        // Made on the first call only; every call refills it, so later calls just refresh the tool
        // names from the store.
        m_external->exeTools.emplace(m_menus.menu(QStringLiteral("menuTools")),
                                     QStringLiteral("ExeTools"));
        // Made after the window was translated.
        if (QAction *empty = m_external->exeTools->entries().value(0))
            empty->setText(m_language.LangText(empty->text()));
    }
    // Entry index i runs ExternalTools::commandLine for index i of the store.
    m_external->exeTools->fill(ExternalTools::names(m_store),
                               [this](int index) { RunExternalTool(index); });
}

void MainWindow::runStoredCommandLine(const QString &commandLine)
{
    // An empty value and kFailureMarker both stand for nothing usable, so no launch is attempted
    // for a missing or unreadable setting.
    if (commandLine.isEmpty() || commandLine == kFailureMarker)
        return;
    m_external->launcher.RunCommandLine(commandLine);
}

void MainWindow::RunExternalTool(int index)
{
    runStoredCommandLine(ExternalTools::commandLine(m_store, index));
}

void MainWindow::OpenMailProgram(int index)
{
    // An index with no caption gives an empty name and the command does nothing.
    const QString name = m_external->mail->caption(index);
    if (name.isEmpty())
        return;
    // Web mail opens its inbox address in a tab instead of starting a program.
    if (MailPrograms::isWebMail(name))
        m_tabs->OpenAddress(ProductAddresses::webMailInbox());
    else
        runStoredCommandLine(MailPrograms::commandLine(m_store, name));
}

void MainWindow::RunMailCommand()
{
    runStoredCommandLine(MailPrograms::defaultCommandLine(m_store));
}

void MainWindow::SendLinkByEmail()
{
    // With no current view there is no page to send.
    const BrowserView *view = m_tabs->currentView();
    if (!view)
        return;
    const QString subject =
        ProductAddresses::linkSubject(view->LocationName(), view->LocationURL());
    // The recipient is left empty for the user to fill in. The subject carries the page's name and
    // URL, and full encoding keeps blanks and other characters valid inside the mailto address.
    m_external->launcher.ShellOpen(
        ProductAddresses::mailto(QString(), subject).toString(QUrl::FullyEncoded));
}

void MainWindow::TranslatePage(int index)
{
    BrowserView *view = m_tabs->currentView();
    if (!view)
        return;
    // When the service gives no address for this index and page, nothing navigates, but focus
    // still returns to the view.
    if (const std::optional<QString> target =
            TranslationServices::address(index, view->LocationURL()))
        view->Navigate(*target);
    m_tabs->focusCurrentView();
}

void MainWindow::OpenRecommendedSite(int index)
{
    const QString address = RecommendedSites::address(index);
    if (!address.isEmpty())
        m_tabs->OpenAddress(address);
}

void MainWindow::SelectDownloadManager(int choice)
{
    // The choice is stored first, so the marks read back the new value. For example, choosing
    // FlashGet leaves only DownloadWithFlashGet checked.
    m_configuration.write(Settings::DownloadUser, choice);
    markDownloadManager();
}

void MainWindow::markDownloadManager()
{
    const NumberRead choice = m_configuration.read(Settings::DownloadUser);
    setChecked(&CommandTarget::LoadDefaultDownload, choice.is(DownloadManagers::ViewDownloads));
    setChecked(&CommandTarget::DownloadWithFlashGet, choice.is(DownloadManagers::FlashGet));
    setChecked(&CommandTarget::DownloadWithNetants, choice.is(DownloadManagers::NetAnts));
}

void MainWindow::LoadDefaultDownload()
{
    SelectDownloadManager(DownloadManagers::ViewDownloads);
}

void MainWindow::DownloadWithFlashGet()
{
    SelectDownloadManager(DownloadManagers::FlashGet);
}

void MainWindow::DownloadWithNetants()
{
    SelectDownloadManager(DownloadManagers::NetAnts);
}

bool MainWindow::TryHandOffDownload(const QString &address)
{
    // An unreadable choice hands off nothing, so the view keeps the download.
    const NumberRead choice = m_configuration.read(Settings::DownloadUser);
    return !choice.failed() &&
           m_external->downloadManagers.TryHandOffDownload(address, *choice.value);
}

void MainWindow::RunFlashGet()
{
    runStoredCommandLine(m_store.ReadLongText(kFlashGetKey, QStringLiteral("AppPath")));
}

void MainWindow::RunNetAnts()
{
    // A missing folder or failed read starts nothing; otherwise the program file under that folder
    // is quoted so blanks in the folder survive.
    const QString folder = m_store.ReadLongText(kNetAntsKey, QStringLiteral("Location"));
    if (folder.isEmpty() || folder == kFailureMarker)
        return;
    runStoredCommandLine(quotedProgram(folder + QStringLiteral("/NetAnts")));
}

void MainWindow::ShowDownloads()
{
    // With no downloads window set, the entry does nothing.
    if (m_showDownloads)
        m_showDownloads();
}

void MainWindow::HelpTopics()
{
    // Help opens in a tab as a local file URL, not through the launcher.
    m_tabs->OpenAddress(
        QUrl::fromLocalFile(programFile(QStringLiteral("Help/Help.htm"))).toString());
}

void MainWindow::OpenReadme()
{
    m_external->launcher.ShellOpen(programFile(QStringLiteral("readme.txt")));
}

void MainWindow::CheckNewVersion()
{
    // A separate update program; a copy without one does nothing.
    const QString program = programFile(QStringLiteral("CkNewVer"));
    // The path is quoted because the program folder may hold blanks.
    if (QFileInfo(program).isFile())
        runStoredCommandLine(quotedProgram(program));
}

namespace {
void mailTo(const CommandLineLauncher &launcher, ProductAddresses::Mailbox mailbox)
{
    // The recipient is the chosen product mailbox, and the subject names the running application's
    // version.
    launcher.ShellOpen(ProductAddresses::mailto(
                           ProductAddresses::mailbox(mailbox),
                           ProductAddresses::versionSubject(QCoreApplication::applicationVersion()))
                           .toString(QUrl::FullyEncoded));
}
} // namespace

void MainWindow::MailSupport()
{
    mailTo(m_external->launcher, ProductAddresses::Mailbox::Support);
}

void MainWindow::MailBugReport()
{
    mailTo(m_external->launcher, ProductAddresses::Mailbox::BugReport);
}

void MainWindow::MailCooperative()
{
    mailTo(m_external->launcher, ProductAddresses::Mailbox::Cooperative);
}

void MainWindow::MailOthers()
{
    mailTo(m_external->launcher, ProductAddresses::Mailbox::Others);
}

void MainWindow::OpenProductHomePage()
{
    m_tabs->OpenAddress(ProductAddresses::webSite());
}
