// A store that keeps its values in memory only: for tests, and for runs that must not
// touch the player's saved data.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/store/key_value_store.h"

namespace engine {

class MemoryStore : public KeyValueStore {
 public:
  std::map<std::string, int> Entries() const override {
    return {values_.begin(), values_.end()};
  }

 protected:
  std::optional<int> Find(const std::string& key) const override;
  void Store(const std::string& key, int value) override;
  void EraseAll() override;

 private:
  std::unordered_map<std::string, int> values_;
};

}  // namespace engine
