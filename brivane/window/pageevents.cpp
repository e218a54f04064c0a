#include "brivane/window/pageevents.h"

#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/tabmanager.h"
#include "brivane/window/tabstripmodel.h"
#include "platform/browserview.h"

#include <QApplication>
#include <QPalette>

namespace {
const QString kBlank = QStringLiteral("about:blank");
}

PageEvents::PageEvents(SettingsStore &store, TabManager &tabs, QObject *parent)
    : QObject(parent), m_store(store), m_tabs(tabs)
{
    connect(&m_tabs, &TabManager::viewCreated, this, &PageEvents::attach);
    connect(&m_tabs, &TabManager::currentViewActivated, this, &PageEvents::DownloadComplete);
}

void PageEvents::attach(BrowserView *view)
{
    connect(view, &BrowserView::BeforeNavigate2, this, &PageEvents::BeforeNavigate2);
    connect(view, &BrowserView::NewWindow2, this, &PageEvents::NewWindow2);
    connect(view, &BrowserView::DownloadComplete, this, &PageEvents::DownloadComplete);
    connect(view, &BrowserView::WindowClosing, this, &PageEvents::WindowClosing);
    connect(view, &BrowserView::StatusTextChange, this, &PageEvents::StatusTextChange);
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
    if (args->url == QLatin1String("http:///"))
        view->Navigate(kBlank);

    if (m_tabs.viewSlots().mark(slot) == ViewSlots::kMarkNewWindow && args->url != kBlank)
        adoptPopUp(slot, args->url, args);

    if (args->targetFrameName == QLatin1String("displayWindow"))
        args->cancel = true;
}

void PageEvents::adoptPopUp(int slot, const QString &url, BeforeNavigateArgs *args)
{
    m_tabs.setViewMark(slot, QString());
    if (url.startsWith(QLatin1String("javascript:"))) {
        if (slot == 1) {
            if (BrowserView *view = m_tabs.view(slot))
                view->Navigate(kBlank);
        } else {
            m_tabs.discardView(slot, ViewSlots::kMarkDiscarded);
            if (args)
                args->cancel = true;
        }
        return;
    }
    if (args)
        m_tabs.FitTabWidths();
    m_tabs.AddTabForView(slot);
}

void PageEvents::NewWindow2(int slot, NewWindowArgs *args)
{
    Q_UNUSED(slot);
    if (!args)
        return;
    const int created = m_tabs.appendViewSlot();
    BrowserView *view = m_tabs.view(created);
    if (!view) {
        args->cancel = true;
        return;
    }
    args->newView = view;
    m_tabs.setViewMark(created, ViewSlots::kMarkNewWindow);
}

void PageEvents::DownloadComplete(int slot)
{
    BrowserView *view = m_tabs.view(slot);
    if (!view)
        return;
    if (m_tabs.viewSlots().mark(slot) == ViewSlots::kMarkNewWindow && view->hasDocument() &&
        view->documentURL() != kBlank)
        adoptPopUp(slot, view->documentURL(), nullptr);
    applyPageBorder(slot);
}

void PageEvents::applyPageBorder(int slot)
{
    BrowserView *view = m_tabs.view(slot);
    if (!view || !m_store.ReadNumber(Settings::Root, QStringLiteral("Bordersolid")).is(1))
        return;
    // The maker's own pages are drawn without the border.
    if (view->LocationURL().contains(QLatin1String("zendral")))
        return;
    const QPalette palette = QApplication::palette();
    BodyBorder border;
    border.topLeft = palette.color(QPalette::Dark);
    border.bottomRight = palette.color(QPalette::Light);
    view->setBodyBorder(border);
}

void PageEvents::WindowClosing(int slot, WindowClosingArgs *args)
{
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
    const int tab = m_tabs.model().selectedIndex() + 1;
    Q_EMIT statusTextShown(QStringLiteral("No.%1:%2").arg(tab).arg(text));
}
