/*
 * Selects SQLite's write-ahead log; both strings must name the same mode.
 */
#include "engine/store/journal_mode.h"

namespace engine {

const char* JournalMode() { return "wal"; }

const char* JournalModeName() { return "write-ahead logging"; }

}  // namespace engine
