#include "engine/store/key_value_store.h"

#include <utility>

namespace engine {

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
  return Find(key).value_or(defaultValue);
}

bool KeyValueStore::HasKey(const std::string& key) const { return Find(key).has_value(); }

void KeyValueStore::SetInt(const std::string& key, int value) {
  Store(key, value);
  if (observer_.onSet) observer_.onSet(key, value);
}

void KeyValueStore::DeleteAll() {
  EraseAll();
  if (observer_.onDeleteAll) observer_.onDeleteAll();
}

void KeyValueStore::SetObserver(StoreObserver observer) { observer_ = std::move(observer); }

}  // namespace engine
