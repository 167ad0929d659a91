// The interface the game saves small values through: 32-bit integers by string key.
// Reads come from the values kept here; backends write them through to where they last,
// and this base tells the one observer of every write they make.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/store/store_observer.h"

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const;
  // A key is present once set, whatever its value (0 included), until DeleteAll.
  bool HasKey(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  // Sets every key, in order, as one write: a file backend keeps all of them or, when it
  // fails or the program dies before it returns, none. The observer hears of each.
  void SetInts(const std::vector<std::pair<std::string, int>>& values);
  void DeleteAll();
  // Every key with its value, in key order (the trace's closing summary).
  std::map<std::string, int> entries() const { return {values_.begin(), values_.end()}; }

  // Replaces the observer; an empty StoreObserver stops the notifications.
  void SetObserver(StoreObserver observer);

 protected:
  KeyValueStore() = default;

  // Must have stored the value (durably, for a file backend) when it returns, or throw;
  // the value read back changes only once it has returned.
  virtual void Store(const std::string& key, int value) = 0;
  // The same for several values at once, all or none; by default one Store after another,
  // which suits a backend that keeps nothing beyond the program.
  virtual void StoreAll(const std::vector<std::pair<std::string, int>>& values);
  virtual void EraseAll() = 0;
  // What reads see; a backend fills it with the values it opens.
  std::unordered_map<std::string, int>& values() { return values_; }

 private:
  std::optional<int> Find(const std::string& key) const;

  std::unordered_map<std::string, int> values_;
  StoreObserver observer_;
};

}  // namespace engine
