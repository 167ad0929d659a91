// The interface the game saves small values through: 32-bit integers by string key.
// Backends hold the values; this base tells the one observer of every write they make.
#pragma once

#include <map>
#include <optional>
#include <string>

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
  void DeleteAll();
  // Every key with its value, in key order (the trace's closing summary).
  virtual std::map<std::string, int> Entries() const = 0;

  // Replaces the observer; an empty StoreObserver stops the notifications.
  void SetObserver(StoreObserver observer);

 protected:
  KeyValueStore() = default;

  virtual std::optional<int> Find(const std::string& key) const = 0;
  // Must have stored the value (durably, for a file backend) when it returns, or throw.
  virtual void Store(const std::string& key, int value) = 0;
  virtual void EraseAll() = 0;

 private:
  StoreObserver observer_;
};

}  // namespace engine
