// Raised when a frame cannot be drawn off screen or encoded; the message names the size or
// what failed. A picture file that cannot be written raises OutputFileError instead.
#pragma once

#include <stdexcept>

namespace engine {

class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
