/*
 * Builds a registry of creatable plug-in classes from a folder's shared libraries, and creates
 * objects of those classes on request. RegisterPlugInLibraries reads each library's metadata
 * through a QPluginLoader and keeps that loader in m_loaders for the registry's lifetime. It maps
 * each lower-cased "Library.Class" name to the loader and the class name. create looks a name up
 * and gets the library's root object from its loader, which loads the library on its first call.
 * It then asks that object, through PlugInCall::invoke, to create the class, and the caller owns
 * the result.
 */
#include "brivane/plugins/pluginlibraries.h"

#include "brivane/plugins/plugincall.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace {
const QString kLibrarySuffix = QStringLiteral(".SO");
} // namespace

PlugInLibraries::PlugInLibraries() = default;
PlugInLibraries::~PlugInLibraries() = default;

bool PlugInLibraries::isLibraryName(const QString &fileName)
{
    // Upper-casing makes the suffix test ignore letter case: "tool.so" becomes "TOOL.SO" and
    // matches.
    return fileName.toUpper().endsWith(kLibrarySuffix);
}

void PlugInLibraries::RegisterPlugInLibraries(const QString &folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (!isLibraryName(name))
            continue;
        auto loader = std::make_unique<QPluginLoader>(dir.filePath(name));
        const QJsonObject meta = loader->metaData();
        if (meta.value(QStringLiteral("IID")).toString() != QLatin1String(kInterfaceId))
            continue;
        const QJsonObject offered = meta.value(QStringLiteral("MetaData")).toObject();
        const QString library = offered.value(QStringLiteral("Library")).toString();
        if (library.isEmpty())
            continue;
        for (const QJsonValue &entry : offered.value(QStringLiteral("Classes")).toArray()) {
            const QString className = entry.toString();
            if (className.isEmpty())
                continue;
            const QString registreName = library + QLatin1Char('.') + className;
            // Lower-casing the key makes lookups ignore case. A later library offering the same
            // name overwrites this entry, and the earlier loader is still kept.
            m_classes.insert(registreName.toLower(), Offer{loader.get(), className});
        }
        // The offers hold the raw pointer, so the loader moves into m_loaders only after them. It
        // is kept even when no class name was usable, and the vector keeps every stored pointer
        // valid.
        m_loaders.push_back(std::move(loader));
    }
}

bool PlugInLibraries::isRegistered(const QString &registreName) const
{
    return m_classes.contains(registreName.toLower());
}

std::unique_ptr<QObject> PlugInLibraries::create(const QString &registreName) const
{
    const auto found = m_classes.constFind(registreName.toLower());
    // An empty name is refused here before any library is loaded.
    if (registreName.isEmpty() || found == m_classes.constEnd())
        return nullptr;
    // The library's root object is made by its own constructor at the first
    // load, and the factory is the plug-in's code too: an exception from
    // either is a plug-in that fails, as one from any other call is.
    QObject *factory = nullptr;
    try {
        factory = found->loader->instance();
    } catch (...) {
        return nullptr;
    }
    QVariantList className{found->className};
    const std::optional<QVariant> created = PlugInCall::invoke(factory, "create", className);
    if (!created)
        return nullptr;
    // The caller takes ownership. An answer that holds no object gives an empty pointer.
    return std::unique_ptr<QObject>(created->value<QObject *>());
}
