#include <emscripten/emscripten.h>

#include "engine/store/data_folder.h"

namespace engine {

// The page copies the data folder to its storage (web/data_folder.js), one copy at a time.
void DataFolder::Flush() {
  EM_ASM({
    if (Module.inkwallFlushData) Module.inkwallFlushData();
  });
}

}  // namespace engine
