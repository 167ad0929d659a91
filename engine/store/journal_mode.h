// How the data folder's SQLite files keep their commits, as PRAGMA journal_mode names it.
// On a desktop: write-ahead logging, where a commit appends to the log and syncs it, and
// connections of several threads share the log's index in shared memory. In the browser the
// rollback journal: its memory file system has no shared memory for that index, its calls
// never overlap, and a commit is whole before the page flushes the files to its storage.
#pragma once

namespace engine {

// "wal" or "delete", as the pragma takes and answers it; opening a file in another mode is an
// error.
const char* JournalMode();
// The same for people: "write-ahead logging" or "a rollback journal".
const char* JournalModeName();

}  // namespace engine
