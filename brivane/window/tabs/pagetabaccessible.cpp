/*
 * Gives assistive technology one interface per tab, made of the strip pointer and an index. Each
 * query goes back to the strip and its model, so name, description, geometry and state follow the
 * tab as it changes. The index is checked for validity before each use.
 */
#include "brivane/window/tabs/pagetabaccessible.h"

#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripmodel.h"

#include <QWindow>

PageTabAccessible::PageTabAccessible(TabStrip *strip, int index) : m_strip(strip), m_index(index)
{}

bool PageTabAccessible::isValid() const
{
    // The QPointer turns null once the strip is destroyed, and contains rejects an index past the
    // last tab. Either case makes every query below return empty values or an invalid state.
    return m_strip && m_strip->model().contains(m_index);
}

QWindow *PageTabAccessible::window() const
{
    // The window is the top-level window of the widget that holds the strip.
    return m_strip ? m_strip->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PageTabAccessible::parent() const
{
    // The strip's own interface is the parent, which lets navigation climb from a tab to the
    // strip.
    return m_strip ? QAccessible::queryAccessibleInterface(m_strip.data()) : nullptr;
}

QString PageTabAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return m_strip->model().caption(m_index);
    case QAccessible::Description:
        return m_strip->model().tooltip(m_index);
    default:
        return {};
    }
}

QRect PageTabAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect local = m_strip->tabRect(m_index);
    // tabRect is in the strip's coordinates. Only the top-left corner is mapped to the screen; the
    // size is kept.
    return QRect(m_strip->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State PageTabAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.selected = m_strip->model().selectedIndex() == m_index;
    // The selected tab is also reported as the active one.
    state.active = state.selected;
    // The tab reads as disabled while the strip ignores clicks, as it does during the tab
    // manager's NewTab.
    state.disabled = !m_strip->clicksEnabled();
    // A tab also counts as invisible when the strip gives it an empty rectangle.
    state.invisible = !m_strip->isVisible() || m_strip->tabRect(m_index).isEmpty();
    return state;
}

void *PageTabAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList PageTabAccessible::actionNames() const
{
    return {pressAction()};
}

void PageTabAccessible::doAction(const QString &actionName)
{
    // Pressing goes through the strip's activateTab, as a left click does. It is ignored once the
    // strip is gone.
    if (actionName == pressAction() && m_strip)
        m_strip->activateTab(m_index);
}
