/*
 * Keeps the tab strip model, the view array and the slot bookkeeping in step. Each tab carries its
 * view's slot as its tag, and every selection change in the model drives ActivateTab. Closing goes
 * through PageCloseQuestion before any view is hidden or destroyed. The views of closed tabs may
 * be kept hidden, up to kKeptHiddenViews, for restoreView. Addresses can be deferred per slot and
 * loaded when the tab is chosen or after the current view has loaded. closeAllTabsNow deletes
 * every view and restarts slot numbering, so all per-slot state is cleared with it.
 */
#include "brivane/window/tabs/tabmanager.h"

#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/window/tabs/captionrules.h"
#include "brivane/window/tabs/outsideaddress.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "brivane/window/tabs/viewstack.h"
#include "platform/browserview.h"
#include "platform/specialfile.h"

#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

// m_views starts with one null entry for slot 0, so an index into it always equals a slot number.
// The gate reads the DoubleClick setting at each click.
TabManager::TabManager(const Configuration &configuration, BrowserViewFactory &factory,
                       TabStripModel &model, TabStrip &strip, ViewStack &stack, QObject *parent)
    : QObject(parent), m_configuration(configuration), m_factory(factory), m_model(model),
      m_strip(strip), m_stack(stack), m_views(1, nullptr),
      m_gate([this] { return settingIs(Settings::DoubleClick, 1); })
{
    // Every selection change, whether from a click or from the program, ends in ActivateTab.
    connect(&m_model, &TabStripModel::selectionChanged, this, &TabManager::ActivateTab);
    connect(&m_strip, &TabStrip::tabClicked, this, &TabManager::handleTabClicked);
    // A middle click closes the clicked tab through closeTabAt, which selects that tab first.
    connect(&m_strip, &TabStrip::tabMiddleClicked, this, &TabManager::closeTabAt);
}

TabManager::~TabManager() = default;

bool TabManager::settingIs(NumberSetting setting, int value) const
{
    return m_configuration.read(setting).is(value);
}

BrowserView *TabManager::view(int slot) const
{
    // Gives null for slot 0, for slots out of range and for destroyed views, whose entries were
    // set to null.
    if (slot <= 0 || slot >= m_views.size())
        return nullptr;
    return m_views.at(slot);
}

int TabManager::TabOfSlot(int slot) const
{
    return m_model.TabOfSlot(slot);
}

void TabManager::OpenAddress(const QString &address)
{
    if (address.isEmpty())
        return;
    QString target = address;
    // A leading quote drops the first and the last character: a quoted a b becomes a b.
    if (target.startsWith(QLatin1Char('"')))
        target = target.mid(1, target.size() - 2);
    // The special-file check runs on the unquoted text.
    if (refusedAsSpecialFile(target))
        return;

    BrowserView *current = currentView();
    // Without the open-in-new-tab flag the current view navigates. Any address deferred for it is
    // forgotten first, so a later activation does not load that address instead.
    if (!m_openInNewTab) {
        navigateCurrent(target);
        return;
    }
    if (current) {
        // A tab whose address failed to load still shows the blank page, yet
        // holds that address: it is no blank tab to take the next one. Nor is
        // a reopened tab that has not loaded its page yet.
        const QString location = current->addressToKeep();
        if ((location.isEmpty() || location == QLatin1String("about:blank")) && !current->Busy() &&
            !m_deferred.contains(m_slots.currentSlot())) {
            current->Navigate(target);
            return;
        }
    }
    // The new tab's view is the newest one whether or not AutomaticallyTab made it current. Focus
    // then goes to the current view, which may still be the old one.
    NewTab();
    if (BrowserView *newest = newestView())
        newest->Navigate(target);
    focusCurrentView();
}

void TabManager::navigateCurrent(const QString &address)
{
    // Without this, the next activation of the tab would replace this navigation with the deferred
    // address.
    forgetDeferred(m_slots.currentSlot());
    if (BrowserView *current = currentView())
        current->Navigate(address);
}

void TabManager::forgetDeferred(int slot)
{
    m_deferred.remove(slot);
    // The slot also leaves the list waiting for the current view, so loadWaiting skips it.
    m_waitingForCurrent.removeAll(slot);
}

void TabManager::openFromOutside(const QString &address)
{
    // Outside addresses pass the special-file and script checks here. OpenAddress then repeats the
    // special-file check on the unquoted text.
    if (mayOpenFromOutside(address))
        OpenAddress(address);
}

bool TabManager::mayOpenFromOutside(const QString &address)
{
    if (refusedAsSpecialFile(address))
        return false;
    if (!OutsideAddress::isScript(address))
        return true;
    // Special files are refused with their own signal, and script addresses with addressRefused.
    Q_EMIT addressRefused(address);
    return false;
}

bool TabManager::refusedAsSpecialFile(const QString &address)
{
    // Refused before a tab is made for it: the view would refuse to load it
    // and leave that tab blank.
    if (!SpecialFile::isSpecialAddress(address))
        return false;
    Q_EMIT specialFileRefused(address);
    return true;
}

int TabManager::appendViewSlot()
{
    // The slot number is used even when the factory gives no view. m_views then holds null at that
    // slot, which keeps indices equal to slots.
    const int slot = m_slots.append();
    BrowserView *created = m_factory.createView(slot, &m_stack);
    m_views.append(created);
    if (!created)
        return slot;
    created->setParent(this);
    m_stack.addView(created->widget());
    // Title changes arrive together with the view's slot, which handleTitleChange uses to find the
    // tab.
    connect(created, &BrowserView::TitleChange, this, &TabManager::handleTitleChange);
    // A new view stays blank without loading the blank page: a view that
    // loaded one keeps that page's renderer for whatever site it opens
    // next, which would give every tab a renderer of its own even where the
    // engine is told to share one per site.
    if (settingIs(Settings::BrowserStyle, 1))
        created->setTheaterMode(true);
    Q_EMIT viewCreated(created);
    return slot;
}

void TabManager::NewTab()
{
    // Strip clicks stay off while the tab exists without its view and tag. The scope guard turns
    // them back on at every exit.
    m_strip.setClicksEnabled(false);
    const auto clicksBack = qScopeGuard([this] { m_strip.setClicksEnabled(true); });

    // The tab starts with tag 0, the template slot, until its own slot is set below.
    const int index = m_model.appendTab(kBlankCaption, 0, TabStripModel::kIconAtRest);
    FitTabWidths();
    const int slot = appendViewSlot();
    m_slots.setNewestSlot(slot);
    m_model.setTag(index, slot);

    // Without AutomaticallyTab the new tab stays in the background and the current view does not
    // change.
    if (settingIs(Settings::AutomaticallyTab, 1)) {
        selectTab(index);
        makeNewestCurrent();
    }
    Q_EMIT layoutRequested();
}

void TabManager::makeNewestCurrent()
{
    m_slots.setCurrentSlot(m_slots.newestSlot());
    if (BrowserView *newest = newestView())
        m_stack.bringToFront(newest->widget());
}

void TabManager::AddTabForView(int slot)
{
    if (!view(slot))
        return;
    // Gives a tab to a view that appendViewSlot made earlier, such as a pop-up. The tab starts
    // without a caption.
    const int index = m_model.appendTab(QString(), slot, TabStripModel::kIconAtRest);
    m_slots.setVisible(slot, true);
    // Its title may have arrived while it had no tab: give the tab a caption now.
    handleTitleChange(slot, view(slot)->documentTitle());
    if (settingIs(Settings::AutomaticallyTab, 1)) {
        selectTab(index);
        m_slots.setCurrentSlot(slot);
        m_stack.bringToFront(view(slot)->widget());
    }
}

void TabManager::FitTabWidths()
{
    m_strip.fitTabWidths(settingIs(Settings::Autoadjustwidth, 1));
}

void TabManager::selectTab(int index)
{
    if (!m_model.contains(index))
        return;
    // The model says nothing when the tab is selected already.
    if (index == m_model.selectedIndex())
        ActivateTab();
    else
        m_model.select(index);
}

void TabManager::handleTabClicked(int index)
{
    if (!m_model.contains(index))
        return;
    // The gate gets the tab's slot as its tag, so a second click closes only when it lands on the
    // same view's tab.
    if (m_gate.click(m_model.tag(index)))
        closeTabAt(index);
    else
        selectTab(index);
}

void TabManager::closeTabAt(int index)
{
    if (!m_model.contains(index))
        return;
    // CloseTab acts on the selected tab, so this tab is selected first, which also activates it.
    m_model.select(index);
    CloseTab();
}

void TabManager::ActivateTab()
{
    const int index = m_model.selectedIndex();
    if (!m_model.contains(index))
        return;
    // The current slot follows the selected tab's tag before activation begins.
    m_slots.setCurrentSlot(m_model.tag(index));
    activateSlot(m_slots.currentSlot(), true);
}

void TabManager::activateSlot(int slot, bool withTabSteps)
{
    BrowserView *current = view(slot);
    if (!current)
        return;
    const int index = TabOfSlot(slot);

    // withTabSteps is false only from closeAllTabsNow, which skips the icon, tooltip and
    // currentViewActivated steps.
    m_stack.raise();
    m_slots.setVisible(slot, true);
    m_stack.bringToFront(current->widget());
    // A deferred address is taken out of the map as it loads, so it loads on the first activation
    // only.
    if (const QString deferred = m_deferred.take(slot); !deferred.isEmpty())
        current->Navigate(deferred);

    const QString location = current->LocationURL();
    Q_EMIT addressShown(location);
    if (withTabSteps)
        m_model.setIcon(index, TabStripModel::kIconAtRest);

    showWindowCaption();
    if (withTabSteps && current->hasDocument())
        m_model.setTooltip(index, CaptionRules::tabTooltip(location, current->documentTitle()));

    current->SetFocus();
    Q_EMIT layoutRequested();
    if (withTabSteps)
        Q_EMIT currentViewActivated(slot);
}

void TabManager::deferAddress(int slot, const QString &address)
{
    const int index = TabOfSlot(slot);
    // The call is ignored for a slot without a view or a tab, and for an empty address.
    if (!view(slot) || !m_model.contains(index) || address.isEmpty())
        return;
    m_deferred.insert(slot, address);
    // The caption reads as if the page had loaded with the site as its title.
    const QString host = QUrl(address).host();
    const QString title = host.isEmpty() ? address : host;
    m_model.setCaption(index, captionAfterTitleChange(index, title, title, address));
    m_model.setTooltip(index, address);
    if (slot == m_slots.currentSlot())
        Q_EMIT addressShown(address);
}

void TabManager::deferUntilCurrentLoaded(int slot, const QString &address)
{
    deferAddress(slot, address);
    // Only a slot that deferAddress accepted is queued, and only once.
    if (m_deferred.contains(slot) && !m_waitingForCurrent.contains(slot))
        m_waitingForCurrent.append(slot);
}

void TabManager::loadWaitingAfterCurrent(std::chrono::milliseconds fallback)
{
    const int currentSlot = m_slots.currentSlot();
    BrowserView *current = currentView();
    // Only its own waiting address: a tab held after crashed reopenings
    // still loads only when chosen.
    if (m_waitingForCurrent.removeAll(currentSlot) > 0 && current) {
        if (const QString deferred = m_deferred.take(currentSlot); !deferred.isEmpty())
            current->Navigate(deferred);
    }
    if (m_waitingForCurrent.isEmpty())
        return;
    // With no current view there is nothing to wait for, so the waiting tabs load now.
    if (!current) {
        loadWaiting();
        return;
    }
    // Any earlier DownloadComplete connection is dropped, so one completion leads to one
    // loadWaiting.
    disconnect(m_currentLoaded);
    m_currentLoaded =
        connect(current, &BrowserView::DownloadComplete, this, &TabManager::loadWaiting);
    // The single shot has this object as its context, so it does not fire once the manager is
    // gone.
    QTimer::singleShot(fallback, this, &TabManager::loadWaiting);
}

void TabManager::loadWaiting()
{
    disconnect(m_currentLoaded);
    // In the order of the tabs; a tab chosen meanwhile has loaded already.
    const QList<int> waiting = std::exchange(m_waitingForCurrent, {});
    for (int index = 0; index < m_model.count(); ++index) {
        const int slot = m_model.tag(index);
        // Tabs are walked in strip order. A waiting slot that no longer has a tab loads nothing
        // and leaves the list with the rest.
        if (!waiting.contains(slot))
            continue;
        BrowserView *target = view(slot);
        if (const QString deferred = m_deferred.take(slot); target && !deferred.isEmpty())
            target->Navigate(deferred);
    }
}

QString TabManager::addressToKeep(int slot) const
{
    // A deferred address comes before the view's own, because the view has not loaded it yet. A
    // slot without a view gives an empty string.
    if (const auto deferred = m_deferred.constFind(slot); deferred != m_deferred.cend())
        return *deferred;
    const BrowserView *slotView = view(slot);
    return slotView ? slotView->addressToKeep() : QString();
}

void TabManager::showWindowCaption()
{
    // In full screen the window caption is left as it is.
    if (m_fullScreen)
        return;
    BrowserView *current = currentView();
    if (!current)
        return;
    Q_EMIT windowCaptionChanged(
        CaptionRules::windowCaption(m_captionPrefix, current->documentTitle()));
}

void TabManager::CloseTab()
{
    const int index = m_model.selectedIndex();
    if (!m_model.contains(index))
        return;
    const int slot = m_model.tag(index);
    // The list holds one view or none. An empty list makes ask agree at once, so a tab without a
    // view still closes. While another question is under way, ask returns false and this close is
    // dropped.
    QList<BrowserView *> asked;
    if (BrowserView *closing = view(slot))
        asked.append(closing);
    m_closeQuestion.ask(asked, [this, slot](bool agreed) {
        if (agreed)
            closeTabOfSlot(slot);
    });
}

void TabManager::closeTabOfSlot(int slot)
{
    // The tab may have moved, or gone, while its page was asked.
    const int index = TabOfSlot(slot);
    if (!m_model.contains(index))
        return;
    BrowserView *closing = view(slot);

    // The last tab is never removed: its page is closed and the tab stays.
    if (m_model.count() == 1) {
        if (closing)
            closing->ClosePage();
        return;
    }

    // Any CloseUndo value other than 0 keeps the view for undo. A kept view is only stopped;
    // otherwise the page is closed and the view destroyed.
    const bool keepForUndo = !settingIs(Settings::CloseUndo, 0);
    Q_EMIT undoCloseEnabledChanged(keepForUndo);
    if (closing) {
        if (keepForUndo)
            closing->Stop();
        else
            closing->ClosePage();
        m_slots.setVisible(slot, false);
        m_stack.hideView(closing->widget());
        if (keepForUndo)
            keepHidden(slot, closing);
        else
            destroyView(slot);
    }
    // The tab to its left, or the new first tab, becomes the selected one,
    // which activates it.
    m_model.removeTab(index);
}

void TabManager::keepHidden(int slot, BrowserView *hidden)
{
    // Moving the slot to the end keeps the list in closing order, so the oldest kept view goes
    // first.
    m_keptHidden.removeAll(slot);
    m_keptHidden.append(slot);
    Q_EMIT viewHidden(slot, hidden);
    // destroyView removes the first slot from the list, which is what lets this loop end.
    while (m_keptHidden.size() > kKeptHiddenViews)
        destroyView(m_keptHidden.first());
}

void TabManager::destroyView(int slot)
{
    BrowserView *destroyed = view(slot);
    m_keptHidden.removeAll(slot);
    forgetDeferred(slot);
    if (!destroyed)
        return;
    // The entry becomes null rather than being removed, so the other slots keep their indices.
    m_views[slot] = nullptr;
    // Later: the view may be in the middle of one of its own signals (a
    // page's answer to the close question closes its tab).
    destroyed->deleteLater();
}

void TabManager::CloseAllTabs()
{
    // A refusal, or a question already under way, leaves every tab open.
    m_closeQuestion.ask(viewsWithTabs(), [this](bool agreed) {
        if (agreed)
            closeAllTabsNow();
    });
}

void TabManager::closeAllTabsThen(std::function<void()> afterwards)
{
    // afterwards runs whether or not the pages agreed. It does not run at all when another
    // question is already under way.
    m_closeQuestion.ask(viewsWithTabs(), [this, afterwards = std::move(afterwards)](bool agreed) {
        if (agreed)
            closeAllTabsNow();
        afterwards();
    });
}

bool TabManager::pagesAgreeToClose(std::function<void()> agreed)
{
    // An agreement recorded by an earlier question that was answered later is used up here.
    if (std::exchange(m_pagesAgreedToClose, false))
        return true;
    // A page that agrees at once answers inside ask: the caller goes on then.
    auto asking = std::make_shared<bool>(true);
    auto agreedAtOnce = std::make_shared<bool>(false);
    m_closeQuestion.ask(viewsWithTabs(), [this, asking, agreedAtOnce, agreed](bool ok) {
        if (!ok)
            return;
        // During ask an agreement only sets the flag that the return value reads. Afterwards it
        // records m_pagesAgreedToClose and calls agreed, so that the caller's next close call gets
        // true at once.
        if (*asking) {
            *agreedAtOnce = true;
            return;
        }
        m_pagesAgreedToClose = true;
        agreed();
    });
    *asking = false;
    return *agreedAtOnce;
}

QList<BrowserView *> TabManager::viewsWithTabs() const
{
    QList<BrowserView *> views;
    // Views are collected in strip order, and tabs whose view is gone are left out.
    for (int index = 0; index < m_model.count(); ++index)
        if (BrowserView *each = view(m_model.tag(index)))
            views.append(each);
    return views;
}

void TabManager::closeAllTabsNow()
{
    QWidget *window = m_stack.window();
    // The window stays disabled while views are deleted and the first new tab is built, so user
    // input cannot act on tabs in between.
    if (window)
        window->setEnabled(false);

    m_model.clear();
    // These views are deleted at once, not through deleteLater as destroyView does.
    for (int slot = 1; slot < m_views.size(); ++slot)
        delete m_views.at(slot);
    m_views.resize(1);
    m_slots.destroyAll();
    // Slot numbers start again at 1: pages held for the old tabs must not
    // come back in the new ones.
    disconnect(m_currentLoaded);
    m_deferred.clear();
    m_waitingForCurrent.clear();
    m_keptHidden.clear();
    Q_EMIT undoCloseEnabledChanged(false);

    // NewTab leaves a single blank tab. Making it current and activating it here shows it even
    // when AutomaticallyTab is off.
    NewTab();
    makeNewestCurrent();
    activateSlot(m_slots.currentSlot(), false);

    if (window)
        window->setEnabled(true);
}

void TabManager::previousTab()
{
    const int index = m_model.selectedIndex();
    // At the first tab the selection stays, but the focus still goes to the current view.
    if (index > 0)
        selectTab(index - 1);
    focusCurrentView();
}

void TabManager::nextTab()
{
    const int index = m_model.selectedIndex();
    if (m_model.contains(index + 1))
        selectTab(index + 1);
    focusCurrentView();
}

void TabManager::newTabWithCurrentAddress()
{
    // The address is read before NewTab, because NewTab may make the new view current.
    const QString address = currentView() ? currentView()->LocationURL() : QString();
    NewTab();
    if (BrowserView *newest = newestView())
        newest->Navigate(address);
    focusCurrentView();
}

void TabManager::newTabWithHomePage()
{
    // Unlike the other new-tab commands that focus, this one and newTabWithAddress leave the focus
    // where it is.
    NewTab();
    if (BrowserView *newest = newestView())
        newest->GoHome();
}

void TabManager::newTabWithAddress(const QString &address)
{
    NewTab();
    if (BrowserView *newest = newestView())
        newest->Navigate(address);
}

void TabManager::focusCurrentView()
{
    if (BrowserView *current = currentView())
        current->SetFocus();
}

void TabManager::onCurrentView(const std::function<void(BrowserView &)> &call)
{
    if (BrowserView *current = currentView())
        call(*current);
    focusCurrentView();
}

void TabManager::newTabWithClipboard()
{
    // The clipboard's plain text goes to newTabWithAddress unchanged.
    newTabWithAddress(QGuiApplication::clipboard()->text());
}

void TabManager::goBack()
{
    onCurrentView([](BrowserView &view) { view.GoBack(); });
}

void TabManager::goForward()
{
    onCurrentView([](BrowserView &view) { view.GoForward(); });
}

void TabManager::goHome()
{
    // Going home drops any address deferred for the current tab.
    forgetDeferred(m_slots.currentSlot());
    onCurrentView([](BrowserView &view) { view.GoHome(); });
}

void TabManager::stop()
{
    onCurrentView([](BrowserView &view) { view.Stop(); });
}

void TabManager::refresh()
{
    // The single refresh passes level 0 to Refresh2, while RefreshAll passes 1.
    onCurrentView([](BrowserView &view) { view.Refresh2(0); });
}

void TabManager::StopAll()
{
    // StopAll reaches every view with a slot, including hidden views without a tab. RefreshAll
    // reaches only views that have a tab.
    for (int slot = 1; slot < m_views.size(); ++slot)
        if (BrowserView *each = view(slot))
            each->Stop();
}

void TabManager::RefreshAll()
{
    for (int index = 0; index < m_model.count(); ++index)
        if (BrowserView *each = view(m_model.tag(index)))
            each->Refresh2(1);
}

QString TabManager::captionAfterTitleChange(int index, const QString &title,
                                            const QString &eventText, const QString &location) const
{
    // The snapshot combines the tab's present caption, the Autoadjustwidth setting read now, and
    // m_captionLength.
    CaptionRules::TitleChange change;
    change.caption = m_model.caption(index);
    change.title = title;
    change.eventText = eventText;
    change.locationUrl = location;
    change.autoAdjustWidth = settingIs(Settings::Autoadjustwidth, 1);
    change.captionLength = m_captionLength;
    return CaptionRules::tabCaption(change);
}

void TabManager::handleTitleChange(int slot, const QString &text)
{
    // The window caption always shows the current view's title, so a change in a background view
    // leaves it as it was.
    showWindowCaption();
    // A marked view, such as a discarded pop-up, leaves its tab's caption and tooltip untouched.
    if (!m_slots.mark(slot).isEmpty())
        return;
    const int index = TabOfSlot(slot);
    BrowserView *changed = view(slot);
    // A view without a tab (index below 0) changes only the window caption.
    if (index < 0 || !changed)
        return;

    m_model.setCaption(index, captionAfterTitleChange(index, changed->documentTitle(), text,
                                                      changed->LocationURL()));
    // The tooltip follows the page too, so a tab in the background shows
    // where it is when the mouse rests on it, not only once it was selected.
    if (changed->hasDocument())
        m_model.setTooltip(
            index, CaptionRules::tabTooltip(changed->LocationURL(), changed->documentTitle()));
}

void TabManager::discardView(int slot, const QString &mark)
{
    // The mark makes later title changes skip the caption. The view joins the kept-hidden list and
    // may be destroyed when that list overflows.
    m_slots.setMark(slot, mark);
    m_slots.setVisible(slot, false);
    if (BrowserView *discarded = view(slot)) {
        m_stack.hideView(discarded->widget());
        keepHidden(slot, discarded);
    }
}

void TabManager::restoreView(int slot)
{
    BrowserView *restored = view(slot);
    if (!restored)
        return;
    // The slot leaves the kept list first, so that a later overflow cannot destroy a view that has
    // a tab again.
    m_keptHidden.removeAll(slot);
    m_slots.setVisible(slot, true);
    Q_EMIT viewShown(slot);
    // The tab is appended at the end of the strip, not where it was before.
    const int index = m_model.appendTab(QString(), slot, TabStripModel::kIconAtRest);
    FitTabWidths();
    // The title arrived long ago: the tab shows it now rather than staying empty.
    if (m_slots.mark(slot).isEmpty())
        handleTitleChange(slot, restored->documentTitle());
    selectTab(index);
    m_slots.setCurrentSlot(slot);
    m_stack.bringToFront(restored->widget());
    Q_EMIT addressShown(restored->LocationURL());
}
