#pragma once
// The tab manager: the relation between the tabs of the strip and the views
// of the view array, the current and newest view, OpenAddress, and the
// commands that act on the current view or on all views.
//
// Rules worth knowing before changing anything here:
//  - slot 0 is a hidden template; slots are appended and never reused, and
//    views are destroyed only by CloseAllTabs (a closed tab's view stays,
//    hidden, so it can be brought back);
//  - every selection of a tab, by the user or by the program, goes through
//    the strip's click, which runs the double-click test and then ActivateTab;
//  - the settings that decide behaviour ("AutomaticallyTab", "BrowserStyle",
//    "CloseUndo", "Autoadjustwidth", "DoubleClick") are read from the store at
//    the moment they matter; the open-in-new-tab flag, the caption length and
//    the caption prefix are the only in-memory copies.

#include "brivane/window/doubleclickgate.h"
#include "brivane/window/pageclosequestion.h"
#include "brivane/window/viewslots.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class BrowserView;
class BrowserViewFactory;
class SettingsStore;
class TabStrip;
class TabStripModel;
class ViewStack;

class TabManager : public QObject
{
    Q_OBJECT
public:
    static inline const QString kBlankCaption = QStringLiteral(" blank  ");

    TabManager(SettingsStore &store, BrowserViewFactory &factory, TabStripModel &model,
               TabStrip &strip, ViewStack &stack, QObject *parent = nullptr);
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
    void OpenAddress(const QString &address);
    void NewTab();
    void makeNewestCurrent();
    // Appends a view slot: visible, blank, flat when "BrowserStyle" is 1.
    // Used by NewTab and by pop-ups that get a view before they get a tab.
    int appendViewSlot();
    void AddTabForView(int slot);
    void FitTabWidths();
    void ActivateTab();
    // Closing asks the pages first (see PageCloseQuestion): the tabs close
    // once their pages agreed, perhaps later; a refusal leaves them as they were.
    void CloseTab();
    void CloseAllTabs();
    // For the program's close: true when the pages agreed to a question this
    // call started earlier (the agreement is used up). Otherwise asks every
    // page with a tab, returns false, and runs agreed once they all agreed
    // (nothing when one refused).
    bool pagesAgreeToClose(std::function<void()> agreed);
    void selectTab(int index);
    void previousTab();
    void nextTab();

    // Commands on the current view; the view takes the focus afterwards.
    void newTabWithCurrentAddress();
    void newTabWithHomePage();
    void newTabWithAddress(const QString &address);
    void goBack();
    void goForward();
    void goHome();
    void stop();
    void refresh();
    void StopAll();
    void RefreshAll();

    // A view's title changed.
    void handleTitleChange(int slot, const QString &text);

    void setViewMark(int slot, const QString &mark) { m_slots.setMark(slot, mark); }
    // Hides a view that has no tab (a discarded pop-up) and gives it a mark.
    void discardView(int slot, const QString &mark);
    // Gives a hidden view its tab back as the current one (close undo).
    void restoreView(int slot);
    void focusCurrentView();

Q_SIGNALS:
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
    void activateSlot(int slot, bool withTabSteps);
    void closeTabOfSlot(int slot);
    void closeAllTabsNow();
    QList<BrowserView *> viewsWithTabs() const;
    void showWindowCaption();
    // Runs a command on the current view, then gives it the keyboard focus.
    void onCurrentView(const std::function<void(BrowserView &)> &call);
    bool settingIs(const char *name, int value) const;

    SettingsStore &m_store;
    BrowserViewFactory &m_factory;
    TabStripModel &m_model;
    TabStrip &m_strip;
    ViewStack &m_stack;
    ViewSlots m_slots;
    QVector<BrowserView *> m_views; // index = slot; slot 0 is the template
    DoubleClickGate m_gate;
    PageCloseQuestion m_closeQuestion;
    bool m_pagesAgreedToClose = false;
    bool m_openInNewTab = false;
    int m_captionLength = 10;
    QString m_captionPrefix;
    bool m_fullScreen = false;
};
