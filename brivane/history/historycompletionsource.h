#pragma once
// The visited pages as addresses to complete: asked with what was typed, it
// gives the store's matches, most visited and most recent first, through a
// reading connection of the user-interface thread.

#include "brivane/controls/urlcompletionsource.h"
#include "brivane/history/historystore.h"

class HistoryCompletionSource : public UrlCompletionSource
{
public:
    static constexpr int kOffers = 20;

    explicit HistoryCompletionSource(const QString &storeFile) : m_store(storeFile) {}

    // Where a damaged history was kept when this connection opened it, or empty.
    QString rescuedFileName() const { return m_store.rescuedFileName(); }

    QStringList addresses() override { return {}; }
    QStringList addressesFor(const QString &typed) override
    {
        return m_store.matching(typed, kOffers);
    }

private:
    HistoryStore m_store;
};
