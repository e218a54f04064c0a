#pragma once
// What outlives one run of the window: the list of open pages kept for
// reopening, the mark that tells the next start whether to reopen them, and
// the command line a second start hands over through "NewUrl".
//
// The stored list is the previous run's until the start-up has reopened it,
// so nothing is written before `startWriting`; a close request that comes
// earlier leaves both the list and the mark as the previous run left them.
//
// A page that takes the whole program down would take it down again at every
// reopening. So the keeper also counts the runs in a row that reopened the
// same list and then ended without closing in order; after two, the pages
// are reopened without loading.
// The list names what each tab shows or has been asked to open (without user
// names and passwords), and only a
// list that reached the store counts as written, so a failed write is tried
// again at the next tick.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class SettingsStore;

class SessionKeeper
{
public:
    using Addresses = std::function<QStringList()>;

    SessionKeeper(SettingsStore &store, Addresses openAddresses);

    // Reopening: pending when the previous run did not end with a plain Exit.
    bool reopenPending();
    QStringList pagesToReopen();
    // Asked once by a start that reopens: true when the two runs before it
    // both reopened this same list and neither closed in order. Counts this
    // run as one more that reopened the list.
    bool reopenWithoutLoading();

    void startWriting() { m_writing = true; }
    bool writing() const { return m_writing; }
    // Writes the list when it changed since the last write that worked.
    void writePageList();

    // The mark: set while running, so an unclean end reopens; cleared by a
    // plain Exit. Does nothing before `startWriting`.
    void markRunning();
    // An orderly close: sets the mark and ends a run of crashed reopenings.
    void markClosed(bool keepPages);

    // A command line handed over by a second start, taken out of the store.
    std::optional<QString> takeHandOver();

private:
    SettingsStore &m_store;
    Addresses m_openAddresses;
    bool m_writing = false;
    std::optional<QString> m_written;
};
