#pragma once
// ScanPlugIns: one command object per descriptor of the plug-in folder, put
// into the plug-in table slot of the same number (a slot stays empty where
// creation fails). The start-up scan also starts each object and finds the
// side-bar plug-in; the list scan (for the options page) only creates the
// objects anew in place of the earlier ones. Descriptors are taken in file
// name order, so slots, menu items and list rows keep one order from run to
// run.

#include <QList>
#include <QString>

class PlugInLibraries;
class PlugInTable;

enum class ScanMode { StartUp, List };

// What one descriptor gave; the i-th entry of a scan belongs to slot i + 1.
struct ScannedPlugIn
{
    QString descriptor; // the descriptor's full path
    QString name;       // "Name"
    QString menuName;   // "MenuName"
    bool created = false;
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
    PlugInScanner(const PlugInLibraries &libraries, PlugInTable &table)
        : m_libraries(libraries), m_table(table)
    {}

    QList<ScannedPlugIn> ScanPlugIns(const QString &folder, ScanMode mode,
                                     const PlugInHandles &handles);

private:
    const PlugInLibraries &m_libraries;
    PlugInTable &m_table;
};
