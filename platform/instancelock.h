#pragma once
// Tells whether another Brivane already runs on the same settings store.
// The lock is an advisory lock on a file beside the store, which the system
// releases when the holding process ends in any way (crash, kill), so a
// leftover file can never keep the next start from running. Programs that
// use different stores do not see each other.

#include <QString>

class InstanceLock
{
public:
    // storeFile: the settings store whose instance this is.
    explicit InstanceLock(const QString &storeFile);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // True when this process now holds the lock (no other instance runs).
    bool tryLock();
    bool isLocked() const { return m_fd >= 0; }
    QString lockFile() const { return m_lockFile; }

private:
    QString m_lockFile;
    int m_fd = -1;
};
