/*
 * Keeps values in a map in memory: looking up an absent key gives nullopt, and erasing empties the
 * map.
 */
#include "engine/store/memory_store.h"

namespace engine {

std::optional<int> MemoryStore::Find(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryStore::Store(const std::string& key, int value) { values_[key] = value; }

void MemoryStore::EraseAll() { values_.clear(); }

}  // namespace engine
