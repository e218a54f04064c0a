#include "brivane/settings/homepages.h"

#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"

namespace {
constexpr int kMaxHomePages = 255;
}

QStringList HomePages::list() const
{
    QStringList pages;
    for (int i = 0; i < kMaxHomePages; ++i) {
        const QString page = m_store.ReadText(Settings::HomeKey, QStringLiteral("Home%1").arg(i));
        if (page.isEmpty() || page == kFailureMarker)
            break;
        pages.append(page);
    }
    return pages;
}

QString HomePages::startPage() const
{
    const QString start = m_store.ReadText(Settings::EngineMainKey, QStringLiteral("Start Page"));
    if (!start.isEmpty() && start != kFailureMarker)
        return start;
    const QString first = m_store.ReadText(Settings::HomeKey, QStringLiteral("Home0"));
    return first == kFailureMarker ? QString() : first;
}
