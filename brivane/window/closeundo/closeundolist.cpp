#include "brivane/window/closeundo/closeundolist.h"

#include "brivane/window/tabs/viewslots.h"
#include "platform/browserview.h"

CloseUndoList::CloseUndoList(const ViewSlots &viewSlots, ViewOf viewOf)
    : m_slots(viewSlots), m_viewOf(std::move(viewOf))
{}

QList<CloseUndoEntry> CloseUndoList::entries() const
{
    QList<CloseUndoEntry> listed;
    for (const int slot : m_slots.hiddenSlots()) {
        BrowserView *view = m_viewOf ? m_viewOf(slot) : nullptr;
        if (!view)
            continue;
        // Every view's title can be read (a blank one is empty), so every
        // hidden view is listed: a discarded script pop-up too.
        listed.append(CloseUndoEntry{slot, view->documentTitle()});
    }
    return listed;
}
