/*
 * Selects SQLite's rollback journal; "delete" removes the journal at each commit.
 */
#include "engine/store/journal_mode.h"

namespace engine {

const char* JournalMode() { return "delete"; }

const char* JournalModeName() { return "a rollback journal"; }

}  // namespace engine
