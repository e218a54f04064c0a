#include "brivane/desktop/droptext.h"

#include "platform/addresscredentials.h"

#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace DropText {

std::optional<QString> textOf(const QMimeData *data)
{
    if (!data || !data->hasText())
        return std::nullopt;
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(),
                                           [](const QUrl &url) { return url.isLocalFile(); }))
            return std::nullopt;
        // A link's address is kept in the store: without its user name and password.
        return AddressCredentials::stripped(data->text());
    }
    return data->text();
}

} // namespace DropText
