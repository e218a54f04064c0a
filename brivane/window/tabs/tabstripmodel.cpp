/*
 * Holds the list of tabs and the selected index, and reports every change as a signal. Setters
 * change nothing and signal nothing for an absent index or an equal value. List changes are
 * signalled first and selection changes after them, so a listener reacting to selectionChanged
 * already sees the new list.
 */
#include "brivane/window/tabs/tabstripmodel.h"

#include <QStringList>

TabStripModel::TabStripModel(QObject *parent) : QObject(parent)
{}

TabStripModel::Tab TabStripModel::tab(int index) const
{
    // An absent index gives a default Tab: empty texts, tag 0 and the at-rest icon.
    return contains(index) ? m_tabs.at(index) : Tab{};
}

int TabStripModel::TabOfSlot(int slot) const
{
    // Linear scan; when several tabs share a tag, the lowest index wins.
    for (int i = 0; i < count(); ++i) {
        if (m_tabs.at(i).tag == slot)
            return i;
    }
    return -1;
}

int TabStripModel::appendTab(const QString &caption, int tag, int icon)
{
    m_tabs.append(Tab{caption, QString(), tag, icon});
    const int index = count() - 1;
    Q_EMIT tabAppended(index);
    // Only the first tab in an empty strip is selected; later appends leave the selection alone.
    if (m_selected < 0) {
        m_selected = index;
        Q_EMIT selectionChanged(m_selected);
    }
    return index;
}

int TabStripModel::removeTab(int index)
{
    if (!contains(index))
        return m_selected;
    m_tabs.removeAt(index);
    const bool selectedRemoved = index == m_selected;
    // Example with tabs 0 to 3 and tab 2 selected. Removing 2 selects 1 and signals it. Removing 1
    // instead moves the selection to 2, the same tab, without selectionChanged.
    if (selectedRemoved)
        m_selected = m_tabs.isEmpty() ? -1 : qMax(0, index - 1);
    else if (index < m_selected)
        --m_selected;
    Q_EMIT tabRemoved(index);
    if (selectedRemoved)
        Q_EMIT selectionChanged(m_selected);
    return m_selected;
}

void TabStripModel::clear()
{
    // Clearing an empty strip sends no signals.
    if (m_tabs.isEmpty())
        return;
    m_tabs.clear();
    m_selected = -1;
    Q_EMIT cleared();
    Q_EMIT selectionChanged(m_selected);
}

bool TabStripModel::select(int index)
{
    if (!contains(index))
        return false;
    if (index != m_selected) {
        m_selected = index;
        Q_EMIT selectionChanged(m_selected);
    }
    return true;
}

void TabStripModel::setCaption(int index, const QString &caption)
{
    if (!contains(index) || m_tabs.at(index).caption == caption)
        return;
    m_tabs[index].caption = caption;
    Q_EMIT captionChanged(index);
}

void TabStripModel::setTooltip(int index, const QString &tooltip)
{
    if (!contains(index) || m_tabs.at(index).tooltip == tooltip)
        return;
    m_tabs[index].tooltip = tooltip;
    Q_EMIT tooltipChanged(index);
}

void TabStripModel::setTag(int index, int tag)
{
    if (!contains(index) || m_tabs.at(index).tag == tag)
        return;
    m_tabs[index].tag = tag;
    Q_EMIT tagChanged(index);
}

void TabStripModel::setIcon(int index, int icon)
{
    if (!contains(index) || m_tabs.at(index).icon == icon)
        return;
    m_tabs[index].icon = icon;
    Q_EMIT iconChanged(index);
}

QString TabStripModel::toString() const
{
    QStringList parts;
    for (int i = 0; i < count(); ++i) {
        const Tab &t = m_tabs.at(i);
        QString part = QString::number(t.tag);
        if (i == m_selected)
            part += QLatin1Char('*');
        if (t.icon == kIconBackgroundProgress)
            part += QLatin1Char('!');
        else if (t.icon != kIconAtRest)
            part += QLatin1Char('#') + QString::number(t.icon);
        parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}
