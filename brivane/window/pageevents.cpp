/*
 * Routes the engine events of every view to the tab manager and to this object's signals. The
 * constructor has `attach` run for each view the tab manager creates, and `attach` connects that
 * view's events to the handlers here. NewWindow2 gives a pop-up a fresh slot marked
 * kMarkNewWindow. Its first non-blank address, seen in BeforeNavigate2 or DownloadComplete, then
 * makes it a tab or discards it. A timer discards it if neither happens. Each navigation passes
 * the veto, the download hand-off and the blacklist, in that order, before the pop-up check.
 */
#include "brivane/window/pageevents.h"

#include "brivane/collections/blacklist.h"
#include "brivane/collections/blackliststore.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/window/status/progressrule.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "platform/browserview.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

#include <utility>

namespace {
// Compared with navigation and document addresses to tell a pop-up that has gone nowhere yet; also
// the page a refused slot is sent to.
const QString kBlank = QStringLiteral("about:blank");
// A pop-up that has not started a navigation of its own by then is a script
// pop-up (a "javascript:" address, or a blank page filled by script): the
// engine announces no address for those.
constexpr int kPendingPopUpGraceMs = 2000;
} // namespace

PageEvents::PageEvents(const Configuration &configuration, TabManager &tabs, Blacklist &shitList,
                       BlacklistStore &blacklistStore, QObject *parent)
    : QObject(parent), m_configuration(configuration), m_tabs(tabs), m_shitList(shitList),
      m_blacklistStore(blacklistStore)
{
    connect(&m_tabs, &TabManager::viewCreated, this, &PageEvents::attach);
    // Activation reuses DownloadComplete, so the newly current view also gets the pop-up check and
    // the page border.
    connect(&m_tabs, &TabManager::currentViewActivated, this, &PageEvents::DownloadComplete);
    // A status text the page left behind showed (the link under the mouse
    // there) goes with that page; the program's own notices stay.
    connect(&m_tabs, &TabManager::currentViewActivated, this, [this] {
        // std::exchange hands the old text to the signal and empties the member, so a second
        // activation with no new status text emits nothing.
        if (!m_pageStatusText.isEmpty())
            Q_EMIT statusTextWithdrawn(std::exchange(m_pageStatusText, QString()));
    });
}

void PageEvents::attach(BrowserView *view)
{
    connect(view, &BrowserView::BeforeNavigate2, this, &PageEvents::BeforeNavigate2);
    connect(view, &BrowserView::NewWindow2, this, &PageEvents::NewWindow2);
    connect(view, &BrowserView::DownloadComplete, this, &PageEvents::DownloadComplete);
    connect(view, &BrowserView::WindowClosing, this, &PageEvents::WindowClosing);
    connect(view, &BrowserView::StatusTextChange, this, &PageEvents::StatusTextChange);
    connect(view, &BrowserView::ProgressChange, this, &PageEvents::ProgressChange);
    // Only the current view's finished navigations ask for a layout; those behind other tabs are
    // ignored.
    connect(view, &BrowserView::NavigateComplete2, this, [this](int slot) {
        if (slot == m_tabs.viewSlots().currentSlot())
            Q_EMIT layoutRequested();
    });
}

void PageEvents::BeforeNavigate2(int slot, BeforeNavigateArgs *args)
{
    BrowserView *view = m_tabs.view(slot);
    if (!view || !args)
        return;
    // This address sends the view to the blank page, and the checks below still run for the
    // navigation.
    if (args->url == QLatin1String("http:///"))
        view->Navigate(kBlank);
    // The veto and the hand-off both return early, so a navigation either of them cancels never
    // reaches the blacklist or pop-up adoption.
    if (m_veto && m_veto(slot, args->url)) {
        args->cancel = true;
        return;
    }
    if (m_handOff && m_handOff(args->url)) {
        args->cancel = true;
        return;
    }
    applyBlacklist(slot, args);

    // applyBlacklist changes the mark when it discards the slot, so a discarded pop-up is not
    // adopted here; a blank address leaves the pop-up waiting for a real one.
    if (m_tabs.viewSlots().mark(slot) == ViewSlots::kMarkNewWindow && args->url != kBlank)
        adoptPopUp(slot, args->url, args);

    // Runs after any adoption above, so a pop-up can become a tab even when this navigation is
    // cancelled.
    if (args->targetFrameName == QLatin1String("displayWindow"))
        args->cancel = true;
}

void PageEvents::applyBlacklist(int slot, BeforeNavigateArgs *args)
{
    // Only a slot still marked as a fresh pop-up is checked, and only while the store reports the
    // blacklist enabled.
    if (m_tabs.viewSlots().mark(slot) != ViewSlots::kMarkNewWindow ||
        !m_blacklistStore.BlacklistEnabled())
        return;
    const auto pattern = m_shitList.matchingPattern(args->url);
    if (!pattern)
        return;
    // Slot 1 is sent to the blank page and its navigation is not cancelled; any other slot is
    // discarded and cancelled. Both cases report the refusal.
    if (slot == 1) {
        if (BrowserView *view = m_tabs.view(slot))
            view->Navigate(kBlank);
    } else {
        m_tabs.discardView(slot, ViewSlots::kMarkDiscarded);
        args->cancel = true;
    }
    Q_EMIT popUpRefused(args->url, *pattern);
}

void PageEvents::adoptPopUp(int slot, const QString &url, BeforeNavigateArgs *args)
{
    // Clearing the mark first means later navigations of this view no longer count as a pop-up's
    // first address, and the grace timer in NewWindow2 leaves it alone.
    m_tabs.setViewMark(slot, QString());
    if (url.startsWith(QLatin1String("javascript:"))) {
        if (slot == 1) {
            if (BrowserView *view = m_tabs.view(slot))
                view->Navigate(kBlank);
        } else {
            m_tabs.discardView(slot, ViewSlots::kMarkDiscarded);
            // args is null when called from DownloadComplete, where there is no navigation to
            // cancel.
            if (args)
                args->cancel = true;
        }
        return;
    }
    // FitTabWidths runs only on the navigation path; a pop-up adopted from DownloadComplete just
    // gets its tab.
    if (args)
        m_tabs.FitTabWidths();
    m_tabs.AddTabForView(slot);
}

void PageEvents::NewWindow2(int slot, NewWindowArgs *args)
{
    Q_UNUSED(slot);
    if (!args)
        return;
    // The opener's slot is not used: the pop-up always gets a newly appended slot.
    const int created = m_tabs.appendViewSlot();
    BrowserView *view = m_tabs.view(created);
    // Without a view to hand to the engine, the pop-up is cancelled.
    if (!view) {
        args->cancel = true;
        return;
    }
    args->newView = view;
    m_tabs.setViewMark(created, ViewSlots::kMarkNewWindow);
    // Captures the slot index, not the view. Because `this` is the context, the lambda does not
    // run once this object is gone. A slot still marked and still without a tab is discarded.
    QTimer::singleShot(kPendingPopUpGraceMs, this, [this, created] {
        if (m_tabs.viewSlots().mark(created) == ViewSlots::kMarkNewWindow &&
            m_tabs.TabOfSlot(created) < 0)
            m_tabs.discardView(created, ViewSlots::kMarkDiscarded);
    });
}

void PageEvents::DownloadComplete(int slot)
{
    BrowserView *view = m_tabs.view(slot);
    if (!view)
        return;
    // Catches pop-ups whose first real address shows up only as a loaded document and never
    // through BeforeNavigate2.
    if (m_tabs.viewSlots().mark(slot) == ViewSlots::kMarkNewWindow && view->hasDocument() &&
        view->documentURL() != kBlank)
        adoptPopUp(slot, view->documentURL(), nullptr);
    // Runs at every completed load and every tab activation, so the border follows the setting as
    // pages change.
    applyPageBorder(slot);
}

void PageEvents::applyPageBorder(int slot)
{
    BrowserView *view = m_tabs.view(slot);
    if (!view || !m_configuration.isOn(Settings::Bordersolid))
        return;
    // The maker's own pages are drawn without the border.
    if (view->LocationURL().contains(QLatin1String("zendral")))
        return;
    // The colours are taken from the application palette at each call, so the border follows
    // palette changes.
    const QPalette palette = QApplication::palette();
    BodyBorder border;
    border.topLeft = palette.color(QPalette::Dark);
    border.bottomRight = palette.color(QPalette::Light);
    view->setBodyBorder(border);
}

void PageEvents::WindowClosing(int slot, WindowClosingArgs *args)
{
    // The page's own close is always cancelled. When the slot has a tab, that tab is selected and
    // closed through the tab manager instead.
    if (args)
        args->cancel = true;
    const int index = m_tabs.TabOfSlot(slot);
    if (index < 0)
        return;
    m_tabs.selectTab(index);
    m_tabs.CloseTab();
}

void PageEvents::StatusTextChange(int slot, const QString &text)
{
    if (slot != m_tabs.viewSlots().currentSlot())
        return;
    // The filter gets the 1-based tab number (selected index plus one). Only text it lets through
    // is remembered for withdrawal when another tab becomes current.
    if (const auto shown = m_statusFilter.shownText(m_tabs.model().selectedIndex() + 1, text)) {
        m_pageStatusText = *shown;
        Q_EMIT statusTextShown(*shown);
    }
}

void PageEvents::ProgressChange(int slot, int progress, int maximum)
{
    if (slot == m_tabs.viewSlots().currentSlot()) {
        Q_EMIT progressReported(progress, maximum);
        return;
    }
    // A page loading behind another tab marks its tab, unless the current
    // page is busy itself.
    const BrowserView *current = m_tabs.currentView();
    // ProgressRule decides from the current view's busy state and this report whether the
    // background tab's icon changes.
    if (!ProgressRule::backgroundTabGetsIcon(current && current->Busy(), progress, maximum))
        return;
    // A slot without a tab, such as a pending pop-up, gets no icon.
    if (const int index = m_tabs.TabOfSlot(slot); index >= 0)
        m_tabs.model().setIcon(index, TabStripModel::kIconBackgroundProgress);
}
