/*
 * Fills the plug-in table from the folder's *.ini descriptors, taken in file name order, with the
 * i-th descriptor in slot i + 1. For each one it reads Name and MenuName and sizes the table to
 * that slot. Unless the plug-in is turned off, it creates the object named by RegistreName; put
 * retires whatever the slot held. Each created object gets the window handles, and in a start-up
 * scan bvStart is called first.
 */
#include "brivane/plugins/pluginscanner.h"

#include "brivane/plugins/plugincall.h"
#include "brivane/plugins/plugindescriptor.h"
#include "brivane/plugins/pluginlibraries.h"
#include "brivane/plugins/pluginstartguard.h"
#include "brivane/plugins/plugintable.h"

#include <QDir>
#include <QObject>

QList<ScannedPlugIn> PlugInScanner::ScanPlugIns(const QString &folder, ScanMode mode,
                                                const PlugInHandles &handles)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden, QDir::Name);
    QList<ScannedPlugIn> scanned;
    const bool startUp = mode == ScanMode::StartUp;
    for (const QString &name : names) {
        ScannedPlugIn entry;
        entry.descriptor = dir.filePath(name);
        entry.name = PlugInDescriptor::value(entry.descriptor, QStringLiteral("Name"));
        entry.menuName = PlugInDescriptor::value(entry.descriptor, QStringLiteral("MenuName"));
        const int slot = static_cast<int>(scanned.size()) + 1;
        // The first descriptor shrinks a larger table of an earlier scan.
        m_table.resize(slot);
        entry.turnedOff = m_turnedOff && m_turnedOff(name);
        const PlugInStartGuard::Call watched =
            PlugInStartGuard::watch(startUp && !entry.turnedOff ? m_guard : nullptr, name);
        m_table.put(slot, entry.turnedOff ? nullptr
                                          : m_libraries.create(PlugInDescriptor::value(
                                                entry.descriptor, QStringLiteral("RegistreName"))));
        QObject *object = m_table.at(slot);
        entry.created = object != nullptr;
        const bool sideBar = entry.menuName == PlugInDescriptor::kSideBarMenuName;
        // In a start-up scan, a side-bar descriptor without an object clears sideBarSlot, so no
        // earlier value is left pointing at an empty slot.
        if (!object) {
            if (startUp && sideBar)
                m_table.sideBarSlot = 0;
        } else {
            if (startUp)
                PlugInCall::invoke(object, "bvStart");
            PlugInCall::setProperty(object, "bvhWnd", handles.mainWindow);
            PlugInCall::setProperty(object, "PlugInBarhWnd", handles.plugInBar);
            if (startUp && sideBar)
                m_table.sideBarSlot = slot;
        }
        scanned.append(entry);
    }
    return scanned;
}
