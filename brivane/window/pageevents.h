#pragma once
// What the program does with the events of its views: pop-ups become views
// first and tabs once they navigate somewhere real, a page may close its own
// tab, page borders follow the "Bordersolid" setting, and the status text of
// the current view reaches the status bar.

#include <QObject>
#include <QString>

class BrowserView;
class SettingsStore;
class TabManager;
struct BeforeNavigateArgs;
struct NewWindowArgs;
struct WindowClosingArgs;

class PageEvents : public QObject
{
    Q_OBJECT
public:
    PageEvents(SettingsStore &store, TabManager &tabs, QObject *parent = nullptr);

    // Connects the events of a newly created view.
    void attach(BrowserView *view);

    void BeforeNavigate2(int slot, BeforeNavigateArgs *args);
    void NewWindow2(int slot, NewWindowArgs *args);
    void DownloadComplete(int slot);
    void WindowClosing(int slot, WindowClosingArgs *args);
    void StatusTextChange(int slot, const QString &text);

Q_SIGNALS:
    void statusTextShown(const QString &text);
    void layoutRequested();

private:
    // A pop-up's first real address: adopt it as a tab, or discard a script address.
    void adoptPopUp(int slot, const QString &url, BeforeNavigateArgs *args);
    void applyPageBorder(int slot);

    SettingsStore &m_store;
    TabManager &m_tabs;
};
