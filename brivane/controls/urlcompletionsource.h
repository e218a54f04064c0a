#pragma once
// Where URL completion finds its known addresses (the typed addresses, the
// visited pages). Asked afresh as the user types, so a source should
// give its current state, best candidates first.

#include <QStringList>

class UrlCompletionSource
{
public:
    virtual ~UrlCompletionSource() = default;
    virtual QStringList addresses() = 0;
    // The candidates for what has been typed; a large source answers with
    // its matches only, a small one gives all it knows.
    virtual QStringList addressesFor(const QString &typed)
    {
        Q_UNUSED(typed);
        return addresses();
    }
};
