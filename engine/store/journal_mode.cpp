#include "engine/store/journal_mode.h"

namespace engine {

const char* JournalMode() { return "wal"; }

}  // namespace engine
