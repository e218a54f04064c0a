#pragma once
// Keeps SQLite's locks on our database files from being lost to code that
// merely looks at the files.
//
// SQLite locks a database, its write log's index (-shm) and so on with POSIX
// record locks, which belong to the process: closing ANY descriptor of the
// file drops all of them. A file dialog that peeks into the store's folder
// (to guess file types) opens and closes every file there, and from then on
// other processes see the store as unused: a second start checkpoints and
// deletes the write log under the running program, whose later writes go into
// a deleted file and are lost.
//
// install() points SQLite's lock calls at open-file-description locks, taken
// on one description per file that only this module opens and closes. They
// keep the rules SQLite was written for: they belong to the whole process (its
// connections and threads never lock one another out, SQLite counts them), and
// SQLite's own closing of a file still releases them, as SQLite expects. But
// no descriptor opened by anyone else can drop them. They conflict with POSIX
// locks, so processes that use plain SQLite (a database shell) are kept out
// exactly as before.
//
// Called before the process opens its first database; later calls do nothing.

namespace SqliteFileLocks {

void install();

} // namespace SqliteFileLocks
