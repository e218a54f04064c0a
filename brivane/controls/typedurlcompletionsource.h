#pragma once
// The typed-address history as a source of URL completion, read from the
// store at every request so addresses typed anywhere show up at once.

#include "brivane/controls/typedurlhistory.h"
#include "brivane/controls/urlcompletionsource.h"

class TypedUrlCompletionSource : public UrlCompletionSource
{
public:
    explicit TypedUrlCompletionSource(SettingsStore &store);

    QStringList addresses() override;

private:
    TypedUrlHistory m_history;
};
