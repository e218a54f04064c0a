/*
 * Owns at most one object for each of the two external download managers, made by a
 * caller-supplied factory. It hands archive and program addresses to the manager the user chose
 * through an AddUrl call, and reports whether that call went through.
 */
#include "brivane/commands/external/downloadmanagers.h"

#include "brivane/commands/external/productaddresses.h"
#include "brivane/plugins/plugincall.h"

void DownloadManagers::create(const Factory &factory)
{
    // With a null factory, both objects stay missing. Calling create again replaces the held
    // objects, which destroys the earlier ones.
    m_flashGet = factory ? factory(kFlashGetClass) : nullptr;
    m_netAnts = factory ? factory(kNetAntsClass) : nullptr;
}

QObject *DownloadManagers::object(int choice) const
{
    switch (choice) {
    case FlashGet:
        return m_flashGet.get();
    case NetAnts:
        return m_netAnts.get();
    default:
        return nullptr;
    }
}

bool DownloadManagers::isHandOffAddress(const QString &address)
{
    return address.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) ||
           address.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

bool DownloadManagers::TryHandOffDownload(const QString &address, int choice) const
{
    if (!isHandOffAddress(address))
        return false;
    QObject *manager = object(choice);
    if (!manager)
        return false;
    QVariantList arguments{address, QStringLiteral("Form Brivane"), ProductAddresses::webSite()};
    // True only when invoke returns a value; the value itself is not examined.
    return PlugInCall::invoke(manager, "AddUrl", arguments).has_value();
}
