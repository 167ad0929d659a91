// The error a store throws when it cannot open, read or save its file; the message is
// one line naming the file and what went wrong.
#pragma once

#include <stdexcept>

namespace engine {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
