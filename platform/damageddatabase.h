#pragma once
// What becomes of a database file found damaged (not a database, or failing
// its check): it is never repaired in place nor thrown away, but renamed
// aside to "<file>.damaged-YYYYMMDD-HHMMSS" (never over an existing file),
// with its write log, so it can be rescued; a fresh file is then started in
// its place. Only the very file that was found damaged is moved: another
// process may have moved it aside and started afresh meanwhile, and that
// fresh file is left alone.

#include <QString>

#include <sys/types.h>

#include <optional>

class DamagedDatabase
{
public:
    // Whether an SQLite result code tells of a damaged file.
    static bool isDamage(int sqliteCode);

    // Notes the file as it is now, just found damaged (before its connection
    // is closed, so nobody can have replaced it yet).
    explicit DamagedDatabase(QString fileName);

    // Moves the noted file aside; false when it is still there and could not
    // be moved. A file that is gone or is another one by now is not moved,
    // and that counts as done.
    bool moveAside();
    // Where the file was moved, or empty.
    QString keptAs() const { return m_keptAs; }

private:
    struct Identity
    {
        dev_t device = 0;
        ino_t inode = 0;

        bool operator==(const Identity &) const = default;
    };
    static std::optional<Identity> identityOf(const QString &fileName);

    QString m_fileName;
    std::optional<Identity> m_examined;
    QString m_keptAs;
};
