// A store that keeps its values in memory only: for tests, and for runs that must not
// touch the player's saved data.
#pragma once

#include <string>

#include "engine/store/key_value_store.h"

namespace engine {

class MemoryStore : public KeyValueStore {
 protected:
  // The values kept by the base are all there is.
  void Store(const std::string&, int) override {}
  void EraseAll() override {}
};

}  // namespace engine
