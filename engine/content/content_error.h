// The error for content that cannot be loaded: one line naming the file, the JSON path
// (JSON-pointer style, "/children/2/components/0") and what is wrong there.
#pragma once

#include <stdexcept>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
