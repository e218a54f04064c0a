#include "platform/sqlitefilelocks.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <compare>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>

namespace {

struct FileId
{
    dev_t device;
    ino_t inode;

    auto operator<=>(const FileId &) const = default;
};

std::optional<FileId> fileIdOf(int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

// The lock descriptions, one per file the process locks, and the mutex that
// guards them and every lock call made on them.
std::mutex &descriptionsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<FileId, int> &descriptions()
{
    static std::map<FileId, int> open;
    return open;
}

// A new description of the file behind fd (with fd's access: a write lock
// needs a file open for writing), or -1.
int openDescription(int fd, const FileId &id)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return -1;
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const int own = ::open(link, (flags & O_ACCMODE) | O_CLOEXEC | O_NOCTTY);
    if (own >= 0 && fileIdOf(own) != id) {
        ::close(own);
        return -1;
    }
    return own;
}

// The description to lock fd's file through (fd itself when no description
// of our own can be opened: its locks are then not shared with the process's
// other descriptors of the file, but still survive their closing).
int lockTarget(int fd)
{
    const std::optional<FileId> id = fileIdOf(fd);
    if (!id)
        return fd;
    std::map<FileId, int> &open = descriptions();
    auto found = open.find(*id);
    if (found == open.end()) {
        const int own = openDescription(fd, *id);
        if (own < 0)
            return fd;
        found = open.emplace(*id, own).first;
    }
    return found->second;
}

int descriptionCommand(int command)
{
    switch (command) {
    case F_SETLK:
        return F_OFD_SETLK;
    case F_SETLKW:
        return F_OFD_SETLKW;
    case F_GETLK:
        return F_OFD_GETLK;
    default:
        return 0;
    }
}

int lockingFcntl(int fd, int command, ...)
{
    std::va_list arguments;
    va_start(arguments, command);
    // Every command SQLite gives takes one argument or none; the C library's
    // own fcntl reads it the same way.
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    const int lockCommand = descriptionCommand(command);
    if (lockCommand == 0)
        return ::fcntl(fd, command, argument);
    auto *lock = static_cast<struct flock *>(argument);
    // A description lock has no owning process; the call insists on 0.
    lock->l_pid = 0;
    // Held through the call: a description is never closed under it. SQLite
    // as built here never waits inside a lock call (its busy handler polls).
    const std::lock_guard guard(descriptionsMutex());
    return ::fcntl(lockTarget(fd), lockCommand, lock);
}

// SQLite closes a descriptor of a locked file only when none of its
// connections holds a lock on it any more, and relies on the close to drop
// what is left (the shared-memory index's "in use" mark): so do that here.
int releasingClose(int fd)
{
    {
        const std::lock_guard guard(descriptionsMutex());
        if (const std::optional<FileId> id = fileIdOf(fd)) {
            std::map<FileId, int> &open = descriptions();
            if (const auto found = open.find(*id); found != open.end()) {
                ::close(found->second);
                open.erase(found);
            }
        }
    }
    return ::close(fd);
}

} // namespace

namespace SqliteFileLocks {

void install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
        if (!vfs || vfs->iVersion < 3 || !vfs->xSetSystemCall)
            return;
        // The close first: alone it changes nothing, as no description is open.
        if (vfs->xSetSystemCall(
                vfs, "close", reinterpret_cast<sqlite3_syscall_ptr>(&releasingClose)) != SQLITE_OK)
            return;
        vfs->xSetSystemCall(vfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&lockingFcntl));
    });
}

} // namespace SqliteFileLocks
