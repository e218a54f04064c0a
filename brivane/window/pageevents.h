#pragma once
// What the program does with the events of its views: pop-ups become views
// first and tabs once they navigate somewhere real, a page may close its own
// tab, page borders follow the "Bordersolid" setting, and the status text of
// the current view reaches the status bar.

#include "brivane/window/status/statusfilter.h"

#include <QObject>

#include <QString>
#include <functional>

class Blacklist;
class BlacklistStore;
class BrowserView;
class Configuration;
class TabManager;
struct BeforeNavigateArgs;
struct NewWindowArgs;
struct WindowClosingArgs;

class PageEvents : public QObject
{
    Q_OBJECT
public:
    PageEvents(const Configuration &configuration, TabManager &tabs, Blacklist &shitList,
               BlacklistStore &blacklistStore, QObject *parent = nullptr);

    // Connects the events of a newly created view.
    void attach(BrowserView *view);

    void BeforeNavigate2(int slot, BeforeNavigateArgs *args);
    void NewWindow2(int slot, NewWindowArgs *args);
    void DownloadComplete(int slot);
    void WindowClosing(int slot, WindowClosingArgs *args);
    void StatusTextChange(int slot, const QString &text);
    void ProgressChange(int slot, int progress, int maximum);

    StatusFilter &statusFilter() { return m_statusFilter; }
    // Asked before every navigation of every view; true cancels it.
    void setNavigationVeto(std::function<bool(int slot, const QString &url)> veto)
    {
        m_veto = std::move(veto);
    }
    // Asked after the veto; true when a download manager took the address,
    // which cancels the navigation.
    void setDownloadHandOff(std::function<bool(const QString &url)> handOff)
    {
        m_handOff = std::move(handOff);
    }

Q_SIGNALS:
    void statusTextShown(const QString &text);
    // The current page's status text no longer stands (another tab became
    // current): clear it unless something else was shown since.
    void statusTextWithdrawn(const QString &text);
    // The current view's progress, for the progress picture.
    void progressReported(int progress, int maximum);
    void layoutRequested();
    // A pop-up the blacklist refused: its address and the pattern that matched.
    void popUpRefused(const QString &url, const QString &pattern);

private:
    // A pop-up's first real address: adopt it as a tab, or discard a script address.
    void adoptPopUp(int slot, const QString &url, BeforeNavigateArgs *args);
    void applyPageBorder(int slot);
    // Refuses a fresh pop-up whose address the blacklist matches.
    void applyBlacklist(int slot, BeforeNavigateArgs *args);

    const Configuration &m_configuration;
    TabManager &m_tabs;
    Blacklist &m_shitList;
    BlacklistStore &m_blacklistStore;
    StatusFilter m_statusFilter;
    // The last status text a page showed.
    QString m_pageStatusText;
    std::function<bool(int slot, const QString &url)> m_veto;
    std::function<bool(const QString &url)> m_handOff;
};
