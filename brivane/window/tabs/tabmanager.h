#pragma once
// The tab manager: the relation between the tabs of the strip and the views
// of the view array, the current and newest view, OpenAddress, and the
// commands that act on the current view or on all views.
//
// Rules worth knowing before changing anything here:
//  - slot 0 is a hidden template; slots are appended and never reused;
//  - a closed tab's view stays, hidden, only while it is kept for close
//    undo, and at most kKeptHiddenViews of them (the oldest hidden goes
//    first); otherwise it is destroyed as its tab closes, and CloseAllTabs
//    destroys every view: a view no one can bring back costs no memory;
//  - the strip model owns the selection: whenever another tab becomes the
//    selected one, by the user or by the program, ActivateTab runs; selecting
//    the tab that is selected already runs it too, as clicking it does;
//  - the strip only forwards the user's clicks: a left click passes the
//    double-click test and then selects its tab, a middle click closes its
//    tab; the program's own selections never reach the double-click test;
//  - the settings that decide behaviour ("AutomaticallyTab", "BrowserStyle",
//    "CloseUndo", "Autoadjustwidth", "DoubleClick") are read through the
//    configuration at the moment they matter; the open-in-new-tab flag, the caption length and
//    the caption prefix are the only in-memory copies.

#include "brivane/window/tabs/doubleclickgate.h"
#include "brivane/window/tabs/pageclosequestion.h"
#include "brivane/window/tabs/viewslots.h"

#include "brivane/commands/tabcommands.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <chrono>
#include <functional>

class BrowserView;
class BrowserViewFactory;
class Configuration;
struct NumberSetting;
class TabStrip;
class TabStripModel;
class ViewStack;

class TabManager : public QObject, public TabCommands
{
    Q_OBJECT
public:
    static inline const QString kBlankCaption = QStringLiteral(" blank  ");
    // Closed tabs and discarded pop-ups kept hidden for close undo at most.
    static constexpr int kKeptHiddenViews = 50;

    TabManager(const Configuration &configuration, BrowserViewFactory &factory,
               TabStripModel &model, TabStrip &strip, ViewStack &stack, QObject *parent = nullptr);
    ~TabManager() override;

    // State
    const ViewSlots &viewSlots() const { return m_slots; }
    TabStripModel &model() const { return m_model; }
    BrowserView *view(int slot) const;
    BrowserView *currentView() const { return view(m_slots.currentSlot()); }
    BrowserView *newestView() const { return view(m_slots.newestSlot()); }
    int TabOfSlot(int slot) const;
    DoubleClickGate &doubleClickGate() { return m_gate; }

    void setOpenInNewTab(bool on) { m_openInNewTab = on; }
    bool openInNewTab() const { return m_openInNewTab; }
    void setCaptionLength(int length) { m_captionLength = length; }
    int captionLength() const { return m_captionLength; }
    void setCaptionPrefix(const QString &prefix) { m_captionPrefix = prefix; }
    QString captionPrefix() const { return m_captionPrefix; }
    void setFullScreen(bool on) { m_fullScreen = on; }

    // Operations
    // An address the user chose (the address bar, a menu, a page).
    void OpenAddress(const QString &address);
    // An address from outside the window (command line, hand-over, group
    // files, start-up list): opened as OpenAddress does, except that a script
    // address is refused with addressRefused, so it never runs in a page.
    void openFromOutside(const QString &address);
    // Sends the current tab to an address the user chose for it. A page the
    // tab was reopened with and has not loaded yet is given up: the tab
    // neither loads it later nor keeps it in the page list.
    void navigateCurrent(const QString &address);
    // For callers from outside that navigate a view themselves: false, after
    // addressRefused or specialFileRefused, for an address that must not be opened.
    bool mayOpenFromOutside(const QString &address);
    void NewTab() override;
    void makeNewestCurrent();
    // Appends a view slot: visible, blank, flat when "BrowserStyle" is 1.
    // Used by NewTab and by pop-ups that get a view before they get a tab.
    int appendViewSlot();
    void AddTabForView(int slot);
    void FitTabWidths();
    void ActivateTab();
    // Closing asks the pages first (see PageCloseQuestion): the tabs close
    // once their pages agreed, perhaps later; a refusal leaves them as they were.
    void CloseTab() override;
    void CloseAllTabs() override;
    // Close All, then `afterwards` once every page has answered, whether the
    // tabs closed or a page asked to stay (the pages answer asynchronously).
    // While another close question is under way neither happens.
    void closeAllTabsThen(std::function<void()> afterwards);
    // For the program's close: true when the pages agreed to a question this
    // call started earlier (the agreement is used up). Otherwise asks every
    // page with a tab, returns false, and runs agreed once they all agreed
    // (nothing when one refused).
    bool pagesAgreeToClose(std::function<void()> agreed);
    void selectTab(int index);
    void previousTab() override;
    void nextTab() override;

    // Commands on the current view; the view takes the focus afterwards.
    void newTabWithCurrentAddress() override;
    void newTabWithHomePage() override;
    void newTabWithAddress(const QString &address);
    void newTabWithClipboard() override;
    void goBack() override;
    void goForward() override;
    void goHome() override;
    void stop() override;
    void refresh() override;
    void StopAll() override;
    void RefreshAll() override;

    // A view's title changed.
    void handleTitleChange(int slot, const QString &text);

    // The tab of `slot` shows the address as its caption but loads it only
    // when it is next activated (reopening after repeated crashes).
    void deferAddress(int slot, const QString &address);
    // Reopening many pages: the tab of `slot` reads as `address` (as a
    // deferred one does) and loads it once the current tab's page has
    // loaded (see loadWaitingAfterCurrent), or when it is chosen first.
    void deferUntilCurrentLoaded(int slot, const QString &address);
    // The current tab loads what it waits for now, and the other waiting tabs
    // follow after its load event: the page the user sees does not share the
    // engine with the rest. A current page that never ends its load holds
    // them `fallback` at most.
    void loadWaitingAfterCurrent(std::chrono::milliseconds fallback);
    // What the page list keeps for the tab of `slot`: its deferred address,
    // or what its view shows or was asked to open.
    QString addressToKeep(int slot) const;

    void setViewMark(int slot, const QString &mark) { m_slots.setMark(slot, mark); }
    // Hides a view that has no tab (a discarded pop-up) and gives it a mark.
    void discardView(int slot, const QString &mark);
    // Gives a hidden view its tab back as the current one (close undo).
    void restoreView(int slot);
    void focusCurrentView();

Q_SIGNALS:
    void addressRefused(const QString &address);
    // A local address naming a FIFO, a device or a socket: nothing opens.
    void specialFileRefused(const QString &address);
    void windowCaptionChanged(const QString &caption);
    void addressShown(const QString &address);
    void undoCloseEnabledChanged(bool enabled);
    void layoutRequested();
    // ActivateTab's last steps: the page-event handling and plug-ins follow the current view.
    void currentViewActivated(int slot);
    void viewCreated(BrowserView *view);
    // A view went out of sight (a closed tab, a discarded pop-up) or came back.
    void viewHidden(int slot, BrowserView *view);
    void viewShown(int slot);

private:
    void handleTabClicked(int index);
    // Closes the tab at index through CloseTab, which closes the selected tab.
    void closeTabAt(int index);
    void activateSlot(int slot, bool withTabSteps);
    void closeTabOfSlot(int slot);
    void closeAllTabsNow();
    // True, after specialFileRefused, for an address that must not be opened.
    bool refusedAsSpecialFile(const QString &address);
    // A view that went out of sight is kept for close undo: the oldest kept
    // one is destroyed when there are too many.
    void keepHidden(int slot, BrowserView *hidden);
    // Destroys the view of a slot; the slot itself stays, without a view.
    void destroyView(int slot);
    void loadWaiting();
    void forgetDeferred(int slot);
    QList<BrowserView *> viewsWithTabs() const;
    void showWindowCaption();
    QString captionAfterTitleChange(int index, const QString &title, const QString &eventText,
                                    const QString &location) const;
    // Runs a command on the current view, then gives it the keyboard focus.
    void onCurrentView(const std::function<void(BrowserView &)> &call);
    bool settingIs(NumberSetting setting, int value) const;

    const Configuration &m_configuration;
    BrowserViewFactory &m_factory;
    TabStripModel &m_model;
    TabStrip &m_strip;
    ViewStack &m_stack;
    ViewSlots m_slots;
    QVector<BrowserView *> m_views; // index = slot; slot 0 is the template
    QHash<int, QString> m_deferred; // slot -> address to load when activated
    QList<int> m_keptHidden;        // slots of hidden views, the oldest hidden first
    QList<int> m_waitingForCurrent; // deferred slots that load after the current page
    QMetaObject::Connection m_currentLoaded;
    DoubleClickGate m_gate;
    PageCloseQuestion m_closeQuestion;
    bool m_pagesAgreedToClose = false;
    bool m_openInNewTab = false;
    int m_captionLength = 10;
    QString m_captionPrefix;
    bool m_fullScreen = false;
};
