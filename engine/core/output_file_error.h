// The error for a file the run writes (the trace, a PNG) that cannot be opened or written:
// one line naming the file and the system's reason.
#pragma once

#include "engine/core/outside_error.h"

namespace engine {

class OutputFileError : public OutsideError {
 public:
  using OutsideError::OutsideError;
};

}  // namespace engine
