/*
 * Hands URL completion the typed-address list, reread from the store on each request.
 */
#include "brivane/controls/typedurlcompletionsource.h"

TypedUrlCompletionSource::TypedUrlCompletionSource(SettingsStore &store) : m_history(store)
{}

QStringList TypedUrlCompletionSource::addresses()
{
    return m_history.entries();
}
