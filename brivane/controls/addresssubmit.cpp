/*
 * Runs a submit as a fixed sequence over the field, the completion, the plug-in hooks, the openers
 * and the history. The history receives a copy of the address taken before the hooks run, while
 * the opener reads the field text after them.
 */
#include "brivane/controls/addresssubmit.h"

#include "brivane/controls/addresscompletion.h"
#include "brivane/controls/addressfield.h"
#include "brivane/controls/addressmodifiers.h"
#include "brivane/controls/typedurlhistory.h"

AddressSubmit::AddressSubmit(AddressCompletion &completion, TypedUrlHistory &history,
                             AddressField &field, Openers openers)
    : m_completion(completion), m_history(history), m_field(field), m_openers(std::move(openers))
{}

AddressSubmit::Outcome AddressSubmit::SubmitAddress(int modifiers)
{
    if (const std::optional<QString> completed =
            m_completion.complete(m_field.addressText(), modifiers))
        m_field.setAddressText(*completed);

    // This copy is what a plug-in may change in place and what the history records; answers that
    // replace the field text do not reach it.
    QString address = m_field.addressText();
    if (!offerToPlugIns(address))
        return Outcome::Cancelled;

    const bool intoCurrentView = modifiers == (AddressModifiers::Ctrl | AddressModifiers::Alt);
    // Ctrl+Alt is value 6; Ctrl+Alt+Shift (7) goes through openAddress. A missing opener skips the
    // opening, but the history still records.
    const Open &open = intoCurrentView ? m_openers.navigateCurrentView : m_openers.openAddress;
    if (open)
        open(m_field.addressText());

    // Opening may have changed the text (a page that answers at once); that
    // text is what the field keeps once the list has been rebuilt.
    const QString shown = m_field.addressText();
    // Rebuilding the list empties the edit text, so the shown text is read before it and restored
    // after it.
    m_field.setListEntries(m_history.record(address));
    m_field.setAddressText(shown);
    return intoCurrentView ? Outcome::OpenedInCurrentView : Outcome::Opened;
}

bool AddressSubmit::offerToPlugIns(QString &address)
{
    if (!m_hooks)
        return true;
    // The call list is fetched anew at each submit; empty calls are skipped, and a cancel stops
    // the plug-ins that follow.
    for (const AddressEnterDown &call : m_hooks()) {
        if (!call)
            continue;
        const QString answer = call(address);
        if (answer == kCancelSubmit)
            return false;
        if (!answer.isEmpty())
            m_field.setAddressText(answer);
    }
    return true;
}
