#pragma once
// The component registry of plug-in libraries. Every shared library of the
// plug-in folder is registered at each start: its metadata is read without
// loading it, and a library that declares the plug-in interface id this host
// speaks makes its classes creatable as "Library.Class" (the library's own
// name from its metadata, a point, the class name). Libraries that cannot be
// read, or that speak another version of the interface, are passed over.
//
// A plug-in library is a Qt plug-in whose metadata reads
//   IID  kInterfaceId
//   MetaData { "Library": "ExBrivane", "Classes": ["MainCommands"] }
// and whose root object has a public Q_INVOKABLE `QObject *create(const
// QString &className)` that gives a new object (or null) of a listed class.
// The library is loaded when its first object is created, and stays loaded.

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QObject;
class QPluginLoader;

class PlugInLibraries
{
public:
    static constexpr const char *kInterfaceId = "org.zendralsoft.Brivane.PlugInLibrary/1";

    PlugInLibraries();
    ~PlugInLibraries();
    PlugInLibraries(const PlugInLibraries &) = delete;
    PlugInLibraries &operator=(const PlugInLibraries &) = delete;

    // A shared library by its name: the platform's suffix at the very end,
    // letter case aside ("Tool.SO" counts, "tool.so.bak" does not).
    static bool isLibraryName(const QString &fileName);

    // Registers every library of `folder`; a class offered again by a later
    // library replaces the earlier registration.
    void RegisterPlugInLibraries(const QString &folder);

    // A new object of the class registered under `registreName` (letter case
    // aside, as class names are registry names), or null: unknown or empty
    // name, a library that does not load, a factory that refuses.
    std::unique_ptr<QObject> create(const QString &registreName) const;

    bool isRegistered(const QString &registreName) const;

private:
    struct Offer
    {
        QPluginLoader *loader;
        QString className;
    };
    std::vector<std::unique_ptr<QPluginLoader>> m_loaders;
    QHash<QString, Offer> m_classes; // keyed by the lower-cased registry name
};
