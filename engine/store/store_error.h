// The error a store throws when it cannot open, read or save its file; the message is
// one line naming the file and what went wrong.
#pragma once

#include "engine/core/outside_error.h"

namespace engine {

class StoreError : public OutsideError {
 public:
  using OutsideError::OutsideError;
};

}  // namespace engine
