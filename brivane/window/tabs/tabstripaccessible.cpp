/*
 * Exposes the tab strip to assistive technology as a page tab list. Its tabs come first as
 * children, and its real child widgets come after them. Tab interfaces are made on demand for each
 * index and registered with QAccessible. Their ids are kept in m_tabs until this interface is
 * destroyed.
 */
#include "brivane/window/tabs/tabstripaccessible.h"

#include "brivane/window/tabs/pagetabaccessible.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripmodel.h"

TabStripAccessible::TabStripAccessible(TabStrip *strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList)
{}

TabStripAccessible::~TabStripAccessible()
{
    // Cached tab interfaces are registered with QAccessible, so they are released through it by
    // id.
    for (const QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *TabStripAccessible::create(const QString &className, QObject *object)
{
    if (className == QLatin1String("TabStrip"))
        if (auto *strip = qobject_cast<TabStrip *>(object))
            return new TabStripAccessible(strip);
    return nullptr;
}

TabStrip *TabStripAccessible::strip() const
{
    return static_cast<TabStrip *>(widget());
}

int TabStripAccessible::tabCount() const
{
    return strip()->model().count();
}

QAccessibleInterface *TabStripAccessible::tab(int index) const
{
    // An index asked again returns the same registered interface, so clients see a stable object
    // per tab.
    if (const auto known = m_tabs.constFind(index); known != m_tabs.cend())
        return QAccessible::accessibleInterface(*known);
    auto *created = new PageTabAccessible(strip(), index);
    m_tabs.insert(index, QAccessible::registerAccessibleInterface(created));
    return created;
}

int TabStripAccessible::childCount() const
{
    return tabCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface *TabStripAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < tabCount())
        return tab(index);
    // Widget children follow the tabs. Example: with 3 tabs, child 4 is the strip's second real
    // child widget.
    return QAccessibleWidget::child(index - tabCount());
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    for (auto known = m_tabs.cbegin(); known != m_tabs.cend(); ++known)
        if (QAccessible::accessibleInterface(known.value()) == child)
            return known.key() < tabCount() ? known.key() : -1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : tabCount() + widgetIndex;
}

QAccessibleInterface *TabStripAccessible::childAt(int x, int y) const
{
    // Assistive clients pass screen coordinates, while tabAt works in widget coordinates.
    const int index = strip()->tabAt(strip()->mapFromGlobal(QPoint(x, y)));
    if (index >= 0)
        return tab(index);
    return QAccessibleWidget::childAt(x, y);
}

QString TabStripAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        text = QStringLiteral("Tabs");
    return text;
}
