#pragma once
// ScanPlugIns: one command object per descriptor of the plug-in folder, put
// into the plug-in table slot of the same number (a slot stays empty where
// creation fails). The start-up scan also starts each object and finds the
// side-bar plug-in; the list scan (for the options page) only creates the
// objects anew in place of the earlier ones. Descriptors are taken in file
// name order, so slots, menu items and list rows keep one order from run to
// run. A plug-in turned off is neither created nor started in either scan;
// the calls of the start-up scan are watched by the start guard.

#include <QList>
#include <QString>

#include <functional>

class PlugInLibraries;
class PlugInStartGuard;
class PlugInTable;

enum class ScanMode { StartUp, List };

// What one descriptor gave; the i-th entry of a scan belongs to slot i + 1.
struct ScannedPlugIn
{
    QString descriptor; // the descriptor's full path
    QString name;       // "Name"
    QString menuName;   // "MenuName"
    bool created = false;
    bool turnedOff = false;
};

// The window ids the objects receive as bvhWnd and PlugInBarhWnd.
struct PlugInHandles
{
    qlonglong mainWindow = 0;
    qlonglong plugInBar = 0;
};

class PlugInScanner
{
public:
    // Whether the plug-in of a descriptor (by its file name) is turned off.
    using TurnedOff = std::function<bool(const QString &descriptorName)>;

    PlugInScanner(const PlugInLibraries &libraries, PlugInTable &table, TurnedOff turnedOff = {},
                  PlugInStartGuard *guard = nullptr)
        : m_libraries(libraries), m_table(table), m_turnedOff(std::move(turnedOff)), m_guard(guard)
    {}

    QList<ScannedPlugIn> ScanPlugIns(const QString &folder, ScanMode mode,
                                     const PlugInHandles &handles);

private:
    const PlugInLibraries &m_libraries;
    PlugInTable &m_table;
    TurnedOff m_turnedOff;
    PlugInStartGuard *m_guard;
};
