// The error a store throws when it cannot open, read or save its file; the message is
// one line naming the file and what went wrong.
#pragma once

#include <string>

#include "engine/core/outside_error.h"

namespace engine {

class StoreError : public OutsideError {
 public:
  StoreError(std::string file, std::string reason)
      : OutsideError({.source = std::move(file)}, std::move(reason)) {}
};

}  // namespace engine
