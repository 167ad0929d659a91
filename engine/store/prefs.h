// The game's one entry point to saved values: static calls that forward to the store the
// program installed at start-up (a SqliteStore in the game, a MemoryStore in tests).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/store/key_value_store.h"

namespace engine {

class Prefs {
 public:
  // Does not take ownership; nullptr uninstalls. Calls without a store throw std::logic_error.
  // Returns the store it replaces.
  static KeyValueStore* Use(KeyValueStore* store);

  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  // Several values in one write, all or none (KeyValueStore::SetInts).
  static void SetInts(const std::vector<std::pair<std::string, int>>& values);
  static bool HasKey(const std::string& key);
  static void DeleteAll();

 private:
  static KeyValueStore& Installed();
};

}  // namespace engine
