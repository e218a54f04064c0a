#pragma once
// The submit of a typed address, in this order: completion by the key held
// with Enter (AddressCompletion); the plug-ins' hook, which may replace the
// address bar's text or cancel; the opening, into the current view for
// exactly Ctrl+Alt and through the tab manager otherwise; then the history
// (TypedUrlHistory) records the address as it stood before the hook (or as a
// plug-in changed it in place), and the drop-down list is rebuilt with the
// edit text kept as the opening left it.

#include "brivane/controls/addressenterhooks.h"

#include <QString>

#include <functional>

class AddressCompletion;
class AddressField;
class TypedUrlHistory;

class AddressSubmit
{
public:
    using Open = std::function<void(const QString &address)>;
    struct Openers
    {
        // The tab manager's OpenAddress: current tab or a new one.
        Open openAddress;
        // The current view, whatever the tab rules say (Ctrl+Alt+Enter).
        Open navigateCurrentView;
    };

    enum class Outcome { Opened, OpenedInCurrentView, Cancelled };

    AddressSubmit(AddressCompletion &completion, TypedUrlHistory &history, AddressField &field,
                  Openers openers);

    void setPlugInHooks(AddressEnterHooks hooks) { m_hooks = std::move(hooks); }

    // modifiers: see AddressModifiers.
    Outcome SubmitAddress(int modifiers);

private:
    // False when a plug-in cancelled.
    bool offerToPlugIns(QString &address);

    AddressCompletion &m_completion;
    TypedUrlHistory &m_history;
    AddressField &m_field;
    Openers m_openers;
    AddressEnterHooks m_hooks;
};
