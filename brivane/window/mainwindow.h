#pragma once
// The main window AMain: menu bar, address field, tab strip, the stacked
// views and the status bar. It runs the commands of the command table and
// applies the stored settings to itself; the tab rules live in TabManager.

#include "brivane/collections/blacklist.h"
#include "brivane/collections/blackliststore.h"
#include "brivane/commands/commandtarget.h"
#include "brivane/commands/menubuilder.h"
#include "brivane/controls/commdlg.h"
#include "brivane/options/optionshost.h"
#include "brivane/window/session/startupsequence.h"
#include "platform/browserview.h"
#include "platform/enginesettings.h"
#include "platform/runtimeversions.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class AboutBox;
class AddressBar;
class FavoritesFolderMenu;
class LinksBar;
class LumoGroupsDialog;
class OptionsDialog;
class MenuItemArray;
class DropBoxWindow;
class QuickTextStore;
class CloseUndoDialog;
class FindBar;
class HiddenViewKeeper;
class BrowserView;
class BrowserViewFactory;
class ShitListDialog;
class TypedUrlCompletionSource;
class CloseBar;
class Configuration;
class CoolBar;
class FullScreenController;
class SessionKeeper;
class WindowRectangleStore;
class CoolBarPersistence;
class CoolBarStoreSettings;
class CustToolbar;
class StandardToolbar;
class TransTBWrapper;
class QToolBar;
struct ToolbarStyle;
class UiLanguage;
class PageEvents;
class PlugInHost;
class HistoryKeeper;
class HistoryCompletionSource;
class CombinedCompletionSource;
class PlugInPage;
class ProgressPicture;
class SpeedMeter;
class SplashWindow;
class ViewArea;
class QAction;
class QLabel;
class QAction;
class QMenu;
class SkinDropTarget;
class QVBoxLayout;
class SettingsStore;
class TabManager;
class TabStrip;
class TabStripModel;
class ViewStack;
class CommandLineLauncher;
class RunningDownloads;
struct ExternalPrograms;

class MainWindow : public QMainWindow, public CommandTarget, private OptionsHost
{
    Q_OBJECT
public:
    MainWindow(SettingsStore &store, Configuration &configuration, BrowserViewFactory &factory,
               UiLanguage &language, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence of the window; `commandLine` is what the program
    // was started with. The splash (may be null) shows the steps and is
    // closed near the end. A close request during the start-up ends it:
    // endingFlag() is true when start() returns, and the program should end.
    void start(const QString &commandLine, SplashWindow *splash = nullptr);
    // The steps of start(), in order; steps can be added before it runs.
    StartupSequence &startup() { return m_startup; }
    void ApplySettings();
    // Places the page area inside the tab strip's client area.
    void MainResize();

    // Where a close request comes from: the operating system's closes keep
    // the pages for reopening, the user's may ask first.
    enum class CloseSource { User, System };
    void closeFromSystem();
    bool endingFlag() const { return m_ending; }

    // Waits with window events running; once the window has finished closing
    // (which a wait lets happen) the program ends at once, like every wait of
    // the program.
    void PauseWithEvents(int milliseconds);
    // What ending the program means; tests replace it.
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }
    // The downloads a close asks about and ends (none: nothing to ask).
    void setDownloads(RunningDownloads *downloads) { m_downloads = downloads; }

    TabManager &tabs() const { return *m_tabs; }
    TabStrip &tabStrip() const { return *m_strip; }
    AddressBar *addressField() const { return m_address; }
    const Blacklist &shitList() const { return m_shitList; }
    const MenuBuilder &menus() const { return m_menus; }

    // CommandTarget
    void Exit() override;
    void ExitAndSave() override;
    void ToggleToolbarBand() override;
    void ToggleAddressBand() override;
    void ToggleLinksBand() override;
    void TogglePlugInBar() override;
    void ToggleFullScreen() override;
    void Boss() override;

    bool isFullScreenMode() const;
    ViewArea &viewArea() const { return *m_viewArea; }
    void FocusAddressBar() override;
    void AddToBlacklist() override;
    void UndoClose() override;
    void ClearAddresses() override;
    void ClearHistory() override;
    void OrganizeBlacklist() override;

    // The standard toolbar (mainwindowtoolbar.cpp): the text mode and icon
    // colour, the dispatch of its keys and drop-down items, its dialog.
    void BuildToolbar(bool showCaptions, bool captionsRight, bool colourIcons);
    // With the stored "Type" and "Color".
    void BuildToolbarFromSettings();
    void ToolbarButtonClick(const QString &key);
    void ToolbarButtonDropDown(const QString &key);
    void ToolbarMenuClick(const QString &itemKey, const QString &text);
    void CustomizeToolbar() override;
    StandardToolbar &standardToolbar() const { return *m_toolbar; }
    CoolBar &coolBar() const { return *m_coolBar; }
    CloseBar &closeBar() const { return *m_closeBar; }
    CustToolbar *customizeDialog() const;
    // A picture file dropped on the rebar or on the close-bar picture; false
    // (and nothing changed) for a file that is no picture.
    bool dropToolbarSkin(const QString &path);
    bool dropClosebarSkin(const QString &path);
    void ToggleStatusFilter() override;
    void ShowSearchBar() override;
    void ShowFavoritesBar() override;
    void ShowHistoryBar() override;
    void ShowFavoritesList() override;
    void OpenPlugInPage() override;
    // Programs and services outside the browser (mainwindowexternal.cpp).
    void SendLinkByEmail() override;
    void RunMailCommand() override;
    void LoadDefaultDownload() override;
    void DownloadWithFlashGet() override;
    void DownloadWithNetants() override;
    void RunFlashGet() override;
    void RunNetAnts() override;
    void ShowDownloads() override;
    void HelpTopics() override;
    void OpenReadme() override;
    void CheckNewVersion() override;
    void MailSupport() override;
    void MailBugReport() override;
    void MailCooperative() override;
    void MailOthers() override;
    void OpenProductHomePage() override;
    void RunExternalTool(int index);
    void OpenMailProgram(int index);
    void TranslatePage(int index);
    void OpenRecommendedSite(int index);
    void SelectDownloadManager(int choice);
    bool TryHandOffDownload(const QString &address);
    // Starts programs and opens documents for every command here.
    CommandLineLauncher &launcher() const;

    // URL groups and favorites (mainwindowgroups.cpp, mainwindowfavorites.cpp).
    void AddPageToGroup() override;
    void OrganizeGroups() override;
    void AddToFavorites() override;
    void OrganizeFavorites() override;
    void ImportFavorites() override;
    void ExportFavorites() override;
    void RebuildGroupsMenu();
    void OpenGroup(int index);
    void OpenFavorite(int index);
    MenuItemArray &groupsMenu() const { return *m_groups; }
    MenuItemArray &favoritesMenu() const { return *m_mylove; }
    FavoritesFolderMenu *favoritesFolderMenu() const { return m_folderMenu; }
    LinksBar &linksBar() const { return *m_linksBar; }
    LumoGroupsDialog *groupsDialog() const;
    // The floating drop box and the About box (mainwindowdesktop.cpp).
    void ToggleDropBox() override;
    void ShowAbout() override;
    // The drop box's own exit.
    void DragUnload();
    DropBoxWindow *dropBox() const;
    // What the About box says the program runs on.
    void setRuntimeVersions(const RuntimeVersions &runsOn) { m_runsOn = runsOn; }

    // Internet settings (mainwindownet.cpp).
    void ProxyMenuClick(int index) override;
    void PopUpProxyMenu() override;
    void PopUpTextSizeMenu() override;
    void PopUpEncodingMenu() override;
    void ToggleOffline() override;
    void ToggleMedia(int entry) override;
    void ClearCookies() override;
    void ShowInternetOptions() override;
    void RegisterAsDefaultBrowser() override;
    void UnregisterAsDefaultBrowser();
    // The stored proxies as the Proxy menu's entries (after the options are confirmed too).
    void RebuildProxyMenu();
    // Writes the proxy block and values for the address; false (with a
    // message, nothing written) when the address is too long for the block.
    bool SwitchProxy(const QString &address, bool on);
    // Makes the engine take up the stored internet settings.
    void ReloadEngineSettings(EngineSettingsTarget::Refresh mode);
    // The engine the internet settings are applied to (none: only the store
    // changes); applies the stored ones at once.
    void setEngineSettings(EngineSettingsTarget *engine);
    // Opens the desktop's network settings; false when there is none (tests replace it).
    void setInternetOptionsLauncher(std::function<bool()> launch)
    {
        m_internetOptions = std::move(launch);
    }
    // Brings the downloads window to the front (none: the entry does nothing).
    void setDownloadsWindow(std::function<void()> show) { m_showDownloads = std::move(show); }
    // The options dialog (mainwindowoptions.cpp): one at a time, raised when
    // it is open already.
    void OpenOptions() override;
    OptionsDialog *optionsDialog() const;
    // The external tools' entries of the Tools menu, from the store.
    void RebuildToolsMenu();

    PlugInHost &plugIns() const { return *m_plugIns; }
    HistoryKeeper &history() const { return *m_history; }

    // Page commands (mainwindowpagecommands.cpp).
    void OpenLocalFile() override;
    void SaveAs() override;
    void SaveWithoutImage() override;
    void SaveOnlyText() override;
    void QuickSave() override;
    void OpenQuickFolder() override;
    void PageSetup() override;
    void Print() override;
    void PrintPreview() override;
    void Properties() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void SelectAll() override;
    void FindOnPage() override;
    void SetTextSize(int level) override;
    void TextSizeLarger() override;
    void TextSizeSmaller() override;
    void TextSizeReset() override;
    void SetPageEncoding(int index) override;
    void ShowPageSource() override;
    void ShowPageText() override;
    // Marks the current page's text size and encoding in the View menu.
    void RefreshViewMenuMarks();
    // The Quick Open list: one entry per file of the quick-save folder.
    void RebuildQuickOpenList();
    void OpenQuickItem(int index);
    FindBar &findBar() const { return *m_findBar; }
    // Where the file dialogs of the window's commands come from (tests answer them).
    void setFileDialogShower(FileDialogShower shower) { m_fileDialogs = std::move(shower); }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void buildStartup();
    // Lays the window out now rather than in the next pass of the event loop.
    static void settleLayout();
    // Opens a command line or a hand-over: a group file or an address. Both
    // say whether a view was asked to open something.
    bool openCommandLine(const QString &commandLine);
    bool openGroupInNewTabs(const QString &path);
    void reopenPageList();
    void runStartupList();
    void handOver();
    void endProgram();
    // The user's close: asks about what would be lost; false to stay.
    bool userAgreesToClose();
    void toggleBand(const QString &band, WindowHandler toggle);
    void askDefaultBrowser();
    void load(const QString &status);
    void setChecked(WindowHandler command, bool checked);
    void setActionEnabled(WindowHandler command, bool enabled);
    void placeTabStrip(bool onTop);
    void createToolbar();
    // Puts a toolbar into a band of the rebar through a transparent wrapper.
    TransTBWrapper *wrapInBand(QToolBar *toolbar, const QString &name, bool listStyle,
                               const QString &band);
    void loadSkins();
    void popUpUnderButton(QMenu *menu, const QString &key, QAction *defaultEntry);
    void OpenAllHomePages();
    void showToolbarMenu(const QPoint &globalPos);
    void openHomePages();
    void handleTimer1();
    // The plug-in host and what it reaches of this window (mainwindowplugins.cpp).
    PlugInHost *createPlugInHost();
    void showSideBarPage(const char *actionName, const QString &key);
    // The history keeper and the completion sources (mainwindowhistory.cpp).
    void createHistory();
    void recordHistoryOf(BrowserView *view);
    // The menus of outside programs and services (mainwindowexternal.cpp):
    // built with the window, the mail programs at ApplySettings, the
    // download managers and external tools once the plug-in libraries are
    // registered.
    void createExternalPrograms();
    void loadMailPrograms();
    void markDownloadManager();
    void loadExternalPrograms();
    // Runs a command line read from the store; one that could not be read runs nothing.
    void runStoredCommandLine(const QString &commandLine);
    // The groups and favorites menus and the links bar (mainwindowfavorites.cpp).
    void createCollectionMenus();
    void BuildFavoritesMenu();
    void BuildFavoritesFolderMenu();
    void BuildLinksBar();
    QString groupsFolder() const;
    QString favoritesFolder() const;
    QString askFileName(qint16 action, const QString &title, const QString &initDir,
                        const QString &filter, const QString &fileName, const QString &defaultExt);
    void openChosenAddress(const QString &address);
    void refreshDesktopIcons();
    void closeDesktopCompanions();
    // Once the window has finished closing, ends the program at once.
    void endIfClosed();
    // The page commands' menus, keys and find bar (mainwindowpagecommands.cpp).
    void setUpPageCommands();
    PageCommandResult runPageCommand(int command, int option, const QVariant &argument, bool focus);
    void showSaved(const PageCommandResult &result);
    std::optional<int> currentTextSize() const;
    QString quickSaveFolder() const;
    void showInTextViewer(bool markup);
    // The internet settings' marks as stored (mainwindownet.cpp).
    void applyInternetMarks();
    QAction *proxyEntry(int index) const;
    void showProxyTooLong();
    // Opens a document or folder with the desktop's program for it.
    void openWithDesktop(const QString &path);
    // What the options dialog's OK applies (mainwindowoptions.cpp).
    void placeTabs(TabPlacement placement) override;
    void setTabStyle(TabStyle style) override;
    void setOpenInNewTab(bool on) override;
    void setCaptionLength(int length) override;
    void applySkins(const QString &toolbarSkin, const QString &closebarSkin) override;
    bool isDefaultBrowser() const override;
    void registerDefaultBrowser(bool on) override;
    void rebuildToolsMenu() override;
    void rebuildProxyMenu() override;
    void applyCaptionPrefix(const QString &tile) override;
    void buildToolbar() override;
    void relayout() override;

    SettingsStore &m_store;
    Configuration &m_configuration;
    UiLanguage &m_language;
    std::unique_ptr<TabStripModel> m_model;
    TabStrip *m_strip = nullptr;
    ViewStack *m_stack = nullptr;
    ViewArea *m_viewArea = nullptr;
    SplashWindow *m_splash = nullptr;
    AddressBar *m_address = nullptr;
    std::unique_ptr<TypedUrlCompletionSource> m_urlSource;
    Blacklist m_shitList;
    BlacklistStore m_blacklistStore;
    QPointer<ShitListDialog> m_shitListDialog;
    QPointer<CloseUndoDialog> m_closeUndoDialog;
    HiddenViewKeeper *m_hiddenViews = nullptr;
    CoolBar *m_coolBar = nullptr;
    CloseBar *m_closeBar = nullptr;
    StandardToolbar *m_toolbar = nullptr;
    TransTBWrapper *m_toolbarWrapper = nullptr;
    QPointer<CustToolbar> m_custToolbar;
    SkinDropTarget *m_toolbarSkinDrop = nullptr;
    SkinDropTarget *m_closebarSkinDrop = nullptr;
    std::unique_ptr<CoolBarStoreSettings> m_bandSettings;
    std::unique_ptr<CoolBarPersistence> m_bands;
    QLabel *m_statusText = nullptr;
    QLabel *m_onlineTime = nullptr;
    QLabel *m_speed = nullptr;
    ProgressPicture *m_progress = nullptr;
    SpeedMeter *m_speedMeter = nullptr;
    QTimer m_timer2;
    QVBoxLayout *m_pageLayout = nullptr;
    TabManager *m_tabs = nullptr;
    PageEvents *m_pageEvents = nullptr;
    PlugInHost *m_plugIns = nullptr;
    QPointer<PlugInPage> m_plugInPage;
    std::unique_ptr<QuickTextStore> m_quickTexts;
    QPointer<DropBoxWindow> m_dropBox;
    QPointer<AboutBox> m_aboutBox;
    RuntimeVersions m_runsOn;
    HistoryKeeper *m_history = nullptr;
    std::unique_ptr<HistoryCompletionSource> m_historySource;
    std::unique_ptr<CombinedCompletionSource> m_completionSource;
    std::unique_ptr<ExternalPrograms> m_external;
    FindBar *m_findBar = nullptr;
    MenuBuilder m_menus;
    MenuItemArray *m_groups = nullptr;
    MenuItemArray *m_mylove = nullptr;
    FavoritesFolderMenu *m_folderMenu = nullptr;
    LinksBar *m_linksBar = nullptr;
    QPointer<LumoGroupsDialog> m_groupsDialog;
    QPointer<OptionsDialog> m_optionsDialog;
    BrowserViewFactory &m_viewFactory;
    DialogCancelledFlag m_dialogCancelled;
    FileDialogShower m_fileDialogs;
    QTimer m_timer1;
    StartupSequence m_startup;
    QString m_commandLine;
    bool m_starting = false;
    bool m_shown = false;
    bool m_plugInsStarted = false;
    // Navigations asked about before the plug-ins could answer: slot, URL.
    QList<std::pair<int, QString>> m_heldNavigations;
    std::unique_ptr<SessionKeeper> m_session;
    std::unique_ptr<WindowRectangleStore> m_rectangle;
    std::unique_ptr<FullScreenController> m_fullScreen;
    CloseSource m_closeSource = CloseSource::User;
    bool m_saveOnExit = false;
    bool m_ending = false;
    std::function<void()> m_endProgram;
    EngineSettingsTarget *m_engine = nullptr;
    RunningDownloads *m_downloads = nullptr;
    QList<QAction *> m_proxyEntries;
    std::function<bool()> m_internetOptions;
    std::function<void()> m_showDownloads;
};
