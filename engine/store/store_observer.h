// What a store tells about its writes, so that the program's trace can record them.
// Either function may be empty; a store calls them only once the write has succeeded.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct StoreObserver {
  std::function<void(const std::string& key, int value)> onSet = {};
  std::function<void()> onDeleteAll = {};
};

}  // namespace engine
