#pragma once
// The typed-address history, kept in the web engine's own key of typed
// addresses (Settings::TypedUrlsKey) as the values "url1" to "url25", newest
// first, all 25 written on every update (empty past the list's end).
//
// The key is shared with whatever else keeps typed addresses there, so it is
// read by position in the store's enumeration order, not by value name; once
// this class has written the key, position p is "url<p+1>". Quirks kept on
// purpose because the stored list other programs see depends on them:
//  - a recorded address is stored in lower case, path included (and
//    without a user name or password, which are never kept);
//  - an older entry is dropped only when it equals the new one exactly, so
//    an entry stored in other letter case stays beside it;
//  - a record reads positions 0 to 23 only, whether or not entries were
//    skipped, so resubmitting a listed address loses the oldest entry too;
//  - an empty address is recorded as an empty newest entry, which the next
//    read skips;
//  - the start-up read keeps duplicates.
// Writes go into the existing key and never create it: load() and clear()
// create it.

#include <QString>
#include <QStringList>

class SettingsStore;

class TypedUrlHistory
{
public:
    static constexpr int kMaxEntries = 25;
    // Older entries a record reads back after the new one.
    static constexpr int kPositionsReadOnRecord = 24;

    explicit TypedUrlHistory(SettingsStore &store);

    // The start-up fill: creates the key when it is missing, then entries().
    QStringList load();
    // The values at positions 0 to 24, leaving out empty ones and ones that
    // cannot be read. Creates nothing.
    QStringList entries();
    // Records a submitted address; gives the list as it now stands, newest
    // first.
    QStringList record(const QString &address);
    // Deletes the key and creates it again, empty.
    void clear();

private:
    // The value at a position, read by the name found there; the failure
    // marker when it cannot be read.
    QString valueAt(int position);

    SettingsStore &m_store;
};
