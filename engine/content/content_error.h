// The error for content that cannot be loaded: one line naming the file, the JSON path
// (JSON-pointer style, "/children/2/components/0") and what is wrong there.
#pragma once

#include <string>

#include "engine/core/outside_error.h"

namespace engine {

class ContentError : public OutsideError {
 public:
  // (file, reason): a fault of a whole file or folder; with no file, of what was asked of
  // the content.
  using OutsideError::OutsideError;
  // A fault at one value; the empty path is the whole document, shown as "/".
  ContentError(std::string file, std::string jsonPath, std::string reason)
      : OutsideError(
            Where{.source = std::move(file), .jsonPath = jsonPath.empty() ? "/" : std::move(jsonPath)},
            std::move(reason)) {}
};

}  // namespace engine
