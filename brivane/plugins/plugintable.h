#pragma once
// The plug-in table: one slot per descriptor of the latest scan, numbered
// from 1, each holding the command object created for it or nothing; the
// side-bar slot and the shown slot (0 = none). The table owns the objects: an
// object lives as long as its slot holds it.

#include <QObject>

#include <memory>
#include <vector>

class PlugInTable
{
public:
    int count() const { return static_cast<int>(m_slots.size()); }
    // The object of slot i (1 to count), or null: empty slot, no such slot.
    QObject *at(int slot) const;

    // Grows or shrinks the table to `size` slots, keeping the slots up to that
    // number; new slots are empty.
    void resize(int size);
    // Puts `object` into an existing slot, dropping what was there.
    void put(int slot, std::unique_ptr<QObject> object);

    int sideBarSlot = 0;
    int shownSlot = 0;

private:
    static void retire(std::unique_ptr<QObject> object);

    std::vector<std::unique_ptr<QObject>> m_slots;
};
