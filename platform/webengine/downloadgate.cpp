/*
 * Decides whether a page may start a download now. Each page gets one download for free after each
 * document that loads successfully; every later one needs a fresh user press, key or touch in that
 * page, or a browserNavigation signal from it. The constructor watches every event in the
 * application. eventFilter marks the allowance of the page under the widget that received the
 * input, and take spends it. allowanceOf creates the per-page entries in m_pages on first use and
 * drops each one when its page is destroyed.
 */
#include "platform/webengine/downloadgate.h"

#include "platform/webengine/webenginepage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Only the start of an input counts, so releases, moves and hovers never unlock a download.
bool isUserAction(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::KeyPress ||
           type == QEvent::TouchBegin;
}

// The page shown by the engine widget that holds this object, if any.
QWebEnginePage *pageUnder(QObject *object)
{
    // Walks up from the widget that got the event to the nearest QWebEngineView, which may be the
    // object itself.
    for (QObject *at = object; at; at = at->parent())
        if (auto *view = qobject_cast<QWebEngineView *>(at))
            return view->page();
    return nullptr;
}

} // namespace

DownloadGate::DownloadGate(QObject *parent) : QObject(parent)
{
    // The user's clicks and keys reach the engine's own input widget inside
    // the view; watching the application sees them before the engine does.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

// Example: a fresh page gets yes and startedOne becomes true. A second call with no input gets no.
// After a click sets userActed, the next call gets yes and clears userActed again.
bool DownloadGate::take(QWebEnginePage *page)
{
    if (!page)
        return true;
    Allowance &allowance = allowanceOf(page);
    if (allowance.startedOne && !allowance.userActed)
        return false;
    allowance.startedOne = true;
    allowance.userActed = false;
    return true;
}

DownloadGate::Allowance &DownloadGate::allowanceOf(QWebEnginePage *page)
{
    if (!m_pages.contains(page)) {
        // These connections are made only when the page has no entry yet. An entry that
        // loadFinished later resets keeps its one set of connections.
        connect(page, &QObject::destroyed, this, [this, page] { m_pages.remove(page); });
        connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool ok) {
            // A failed load keeps the old allowance, so an error page does not grant a new free
            // download.
            if (ok)
                m_pages[page] = Allowance();
        });
        if (auto *ours = qobject_cast<WebEnginePage *>(page))
            connect(ours, &WebEnginePage::browserNavigation, this,
                    [this, page] { m_pages[page].userActed = true; });
    }
    return m_pages[page];
}

bool DownloadGate::eventFilter(QObject *watched, QEvent *event)
{
    // Only widgets are looked at, because pageUnder finds the view through the parent chain. The
    // base call returns false, so the event still reaches the engine.
    if (isUserAction(event->type()) && watched->isWidgetType())
        if (QWebEnginePage *page = pageUnder(watched))
            allowanceOf(page).userActed = true;
    return QObject::eventFilter(watched, event);
}
