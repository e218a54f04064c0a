/*
 * Keeps each slot's visibility and mark in a list indexed by slot number, with current and newest
 * as plain indexes that every setter checks against the list with isAlive; hiddenSlots and
 * toString report from index 1 only.
 */
#include "brivane/window/tabs/viewslots.h"

#include <QStringList>

// The template slot 0 starts hidden, unlike appended slots, which default to visible.
ViewSlots::ViewSlots() : m_slots{Slot{false, QString()}}
{}

int ViewSlots::append()
{
    m_slots.append(Slot{});
    return count() - 1;
}

void ViewSlots::destroyAll()
{
    // Keeping one entry preserves the template's state, and resetting current and newest keeps
    // them from pointing past the new end.
    m_slots.resize(1);
    m_current = 0;
    m_newest = 0;
}

void ViewSlots::setVisible(int slot, bool visible)
{
    if (isAlive(slot))
        m_slots[slot].visible = visible;
}

void ViewSlots::setMark(int slot, const QString &mark)
{
    if (isAlive(slot))
        m_slots[slot].mark = mark;
}

void ViewSlots::setCurrentSlot(int slot)
{
    if (isAlive(slot))
        m_current = slot;
}

void ViewSlots::setNewestSlot(int slot)
{
    if (isAlive(slot))
        m_newest = slot;
}

QList<int> ViewSlots::hiddenSlots() const
{
    QList<int> hidden;
    // Starting at 1 keeps the hidden template out of the result.
    for (int slot = 1; slot < count(); ++slot) {
        if (!m_slots.at(slot).visible)
            hidden.append(slot);
    }
    return hidden;
}

QString ViewSlots::toString() const
{
    QStringList parts;
    for (int slot = 1; slot < count(); ++slot) {
        const Slot &s = m_slots.at(slot);
        QString part = QString::number(slot);
        if (!s.visible)
            part += QLatin1Char('h');
        if (slot == m_current)
            part += QLatin1Char('*');
        if (slot == m_newest)
            part += QLatin1Char('+');
        if (!s.mark.isEmpty())
            part += QLatin1Char(':') + s.mark;
        parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}
