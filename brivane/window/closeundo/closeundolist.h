#pragma once
// The entries of the close-undo list: the hidden views among the slots from
// 1 up, in slot order (the order the views were created, not the order their
// tabs were closed), each with its document's title.
//
// A view whose title cannot be read is left out. A tab's view always holds
// at least a blank page (a blank tab, or a tab closed while "CloseUndo" was
// 0), whose title is empty but readable, so it is listed. A pop-up view that
// was discarded before it ever got a document (a refused or script pop-up)
// has nothing to read and is not listed. Nothing here is stored: the list is
// read from the views each time it is asked for.

#include <QList>
#include <QString>

#include <functional>

class BrowserView;
class ViewSlots;

struct CloseUndoEntry
{
    int slot = 0;
    QString title;

    friend bool operator==(const CloseUndoEntry &, const CloseUndoEntry &) = default;
};

class CloseUndoList
{
public:
    // The view of a slot, or null when the slot has none.
    using ViewOf = std::function<BrowserView *(int slot)>;

    CloseUndoList(const ViewSlots &viewSlots, ViewOf viewOf);

    QList<CloseUndoEntry> entries() const;

private:
    const ViewSlots &m_slots;
    ViewOf m_viewOf;
};
