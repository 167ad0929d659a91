/*
 * Serves reads from an in-memory map and passes each write to the backend's virtual hook first.
 * The map changes only once that hook has returned, and the observer hears last. A backend that
 * throws therefore leaves reads as they were and nothing is reported.
 */
#include "engine/store/key_value_store.h"

#include <utility>

namespace engine {

std::optional<int> KeyValueStore::Find(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
  return Find(key).value_or(defaultValue);
}

bool KeyValueStore::HasKey(const std::string& key) const { return Find(key).has_value(); }

void KeyValueStore::SetInt(const std::string& key, int value) {
  Store(key, value);
  values_[key] = value;
  if (observer_.onSet) observer_.onSet(key, value);
}

// A key listed twice ends with its later value, yet the observer is called for both entries, after
// the whole map is updated.
void KeyValueStore::SetInts(const std::vector<std::pair<std::string, int>>& values) {
  StoreAll(values);
  for (const auto& [key, value] : values) values_[key] = value;
  if (observer_.onSet)
    for (const auto& [key, value] : values) observer_.onSet(key, value);
}

void KeyValueStore::StoreAll(const std::vector<std::pair<std::string, int>>& values) {
  for (const auto& [key, value] : values) Store(key, value);
}

void KeyValueStore::DeleteAll() {
  EraseAll();
  values_.clear();
  if (observer_.onDeleteAll) observer_.onDeleteAll();
}

void KeyValueStore::SetObserver(StoreObserver observer) { observer_ = std::move(observer); }

}  // namespace engine
