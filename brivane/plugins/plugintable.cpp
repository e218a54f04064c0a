#include "brivane/plugins/plugintable.h"

#include <algorithm>

QObject *PlugInTable::at(int slot) const
{
    if (slot < 1 || slot > count())
        return nullptr;
    return m_slots[static_cast<size_t>(slot - 1)].get();
}

void PlugInTable::resize(int size)
{
    const auto wanted = static_cast<size_t>(std::max(0, size));
    while (m_slots.size() > wanted) {
        retire(std::move(m_slots.back()));
        m_slots.pop_back();
    }
    m_slots.resize(wanted);
}

void PlugInTable::put(int slot, std::unique_ptr<QObject> object)
{
    if (slot < 1 || slot > count())
        return;
    std::unique_ptr<QObject> &held = m_slots[static_cast<size_t>(slot - 1)];
    retire(std::move(held));
    held = std::move(object);
}

void PlugInTable::retire(std::unique_ptr<QObject> object)
{
    // A scan may run while one of the object's own calls waits with events
    // running, so the object goes once control is back in the event loop.
    if (object)
        object.release()->deleteLater();
}
