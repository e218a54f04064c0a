#pragma once
// What the menus, the toolbar and the shortcuts run on the main window (the
// tab commands are TabCommands). The command table binds entries to these
// members, so the compiler checks that every entry has a handler.

class CommandTarget
{
public:
    virtual ~CommandTarget() = default;

    // File
    virtual void OpenLocalFile() = 0;
    virtual void SaveAs() = 0;
    virtual void SaveWithoutImage() = 0;
    virtual void SaveOnlyText() = 0;
    virtual void QuickSave() = 0;
    virtual void OpenQuickFolder() = 0;
    virtual void PageSetup() = 0;
    virtual void Print() = 0;
    virtual void PrintPreview() = 0;
    virtual void Properties() = 0;
    virtual void Exit() = 0;
    virtual void ExitAndSave() = 0;
    virtual void Boss() = 0;

    // Edit
    virtual void UndoClose() = 0;
    virtual void AddToBlacklist() = 0;
    virtual void AddToFavorites() = 0;
    virtual void AddPageToGroup() = 0;
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    virtual void SelectAll() = 0;
    virtual void FindOnPage() = 0;

    // View
    virtual void TogglePlugInBar() = 0;
    virtual void ToggleFullScreen() = 0;
    virtual void ToggleToolbarBand() = 0;
    virtual void ToggleAddressBand() = 0;
    virtual void ToggleLinksBand() = 0;
    virtual void FocusAddressBar() = 0;
    // Text size levels 0 (smallest) to 4 (largest); larger, smaller and the
    // middle level for the usual keys.
    virtual void SetTextSize(int level) = 0;
    virtual void TextSizeLarger() = 0;
    virtual void TextSizeSmaller() = 0;
    virtual void TextSizeReset() = 0;
    virtual void SetPageEncoding(int index) = 0;
    virtual void ShowPageSource() = 0;
    virtual void ShowPageText() = 0;

    // Plug-ins: the side bar's pages (toolbar keys KeySearch, KeyFavorites,
    // KeyHistory; pressed or released) and its favorites list.
    virtual void ShowSearchBar() = 0;
    virtual void ShowFavoritesBar() = 0;
    virtual void ShowHistoryBar() = 0;
    virtual void ShowFavoritesList() = 0;
    // The installed plug-ins (the options' "Plug-In" page, in a window of its own).
    virtual void OpenPlugInPage() = 0;

    // Tools: the floating drop box (toolbar key KeyDrag), shown or hidden.
    virtual void ToggleDropBox() = 0;
    // Help
    virtual void ShowAbout() = 0;

    // Options
    // The options dialog (toolbar key KeySetting); one at a time.
    virtual void OpenOptions() = 0;
    virtual void ToggleStatusFilter() = 0;
    virtual void ClearAddresses() = 0;
    virtual void ClearHistory() = 0;
    virtual void OrganizeBlacklist() = 0;
    // The standard toolbar's customisation dialog.
    virtual void CustomizeToolbar() = 0;

    // Programs and services outside the browser: mail, the download
    // managers (the "&Download" choice and their toolbar keys), help.
    virtual void SendLinkByEmail() = 0;
    virtual void RunMailCommand() = 0;
    virtual void LoadDefaultDownload() = 0;
    virtual void DownloadWithFlashGet() = 0;
    virtual void DownloadWithNetants() = 0;
    virtual void RunFlashGet() = 0;
    virtual void RunNetAnts() = 0;
    // Brings this run's downloads window to the front, also once closed.
    virtual void ShowDownloads() = 0;
    virtual void HelpTopics() = 0;
    virtual void OpenReadme() = 0;
    virtual void CheckNewVersion() = 0;
    virtual void MailSupport() = 0;
    virtual void MailBugReport() = 0;
    virtual void MailCooperative() = 0;
    virtual void MailOthers() = 0;
    virtual void OpenProductHomePage() = 0;
    // Internet settings: the Proxy menu (element 0 "&Use Proxy", then the
    // proxies from element 2 on), its pop-up under the toolbar key KeyProxy,
    // offline mode, the media switches (0 images, 1 videos, 2 sounds,
    // 3 animations), cookies, the desktop's network settings, and the
    // default-browser registration.
    virtual void ProxyMenuClick(int index) = 0;
    virtual void PopUpProxyMenu() = 0;
    // The View menu's text sizes and encodings, popped up under their keys.
    virtual void PopUpTextSizeMenu() = 0;
    virtual void PopUpEncodingMenu() = 0;
    virtual void ToggleOffline() = 0;
    virtual void ToggleMedia(int entry) = 0;
    virtual void ClearCookies() = 0;
    virtual void ShowInternetOptions() = 0;
    virtual void RegisterAsDefaultBrowser() = 0;
    // Groups and favorites
    virtual void OrganizeGroups() = 0;
    virtual void OrganizeFavorites() = 0;
    virtual void ImportFavorites() = 0;
    virtual void ExportFavorites() = 0;
};
