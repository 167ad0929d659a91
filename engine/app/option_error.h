// The error for a command-line value that the option parser let through but the run cannot
// use (a stroke that is not "x,y ...", a level the game does not have); it names the option.
#pragma once

#include "engine/core/outside_error.h"

namespace engine {

class OptionError : public OutsideError {
 public:
  // (option, reason), with the option as the user writes it: "--stroke".
  using OutsideError::OutsideError;
};

}  // namespace engine
