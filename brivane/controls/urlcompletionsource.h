#pragma once
// Where URL completion finds its known addresses (the typed addresses now,
// visited pages later). Asked afresh as the user types, so a source should
// give its current state, best candidates first.

#include <QStringList>

class UrlCompletionSource
{
public:
    virtual ~UrlCompletionSource() = default;
    virtual QStringList addresses() = 0;
};
