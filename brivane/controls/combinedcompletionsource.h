#pragma once
// Two completion sources as one: the first one's candidates before the
// second one's (typed addresses before visited pages).

#include "brivane/controls/urlcompletionsource.h"

class CombinedCompletionSource : public UrlCompletionSource
{
public:
    CombinedCompletionSource(UrlCompletionSource &first, UrlCompletionSource &second)
        : m_first(first), m_second(second)
    {}

    QStringList addresses() override { return m_first.addresses() + m_second.addresses(); }
    QStringList addressesFor(const QString &typed) override
    {
        return m_first.addressesFor(typed) + m_second.addressesFor(typed);
    }

private:
    UrlCompletionSource &m_first;
    UrlCompletionSource &m_second;
};
