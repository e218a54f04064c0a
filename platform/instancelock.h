#pragma once
// Tells whether another Brivane already runs on the same settings store.
// The lock is an advisory lock on a file in the user's runtime folder
// (RuntimePaths::runtimeFolder()), named by a hash of the store's canonical
// path: one store means one instance even when its own folder is read-only or
// the store is named through a link, and programs that use different stores
// do not see each other. The system releases the lock when the holding
// process ends in any way (crash, kill), so a leftover file can never keep the
// next start from running.

#include <QString>

class InstanceLock
{
public:
    // storeFile: the settings store whose instance this is. lockFolder: where
    // the lock file goes (the runtime folder unless given).
    explicit InstanceLock(const QString &storeFile);
    InstanceLock(const QString &storeFile, const QString &lockFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // True when this process now holds the lock (no other instance runs).
    // When no lock file can be made at all there is no way to tell, and the
    // start goes on as the only instance.
    bool tryLock();
    bool isLocked() const { return m_fd >= 0; }
    QString lockFile() const { return m_lockFile; }

    // The store's path with links and "." / ".." resolved, also for a store
    // (or a folder of it) that does not exist yet.
    static QString canonicalStorePath(const QString &storeFile);

private:
    QString m_lockFile;
    int m_fd = -1;
};
