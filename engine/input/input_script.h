// A scripted-input file for headless runs: one timed pointer, key or tap action a line,
// checked as a whole when read so a bad script fails before the run starts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/outside_error.h"
#include "engine/input/input_event.h"

namespace engine {

// Raised for a script that cannot be read or has a malformed line; the message starts
// with "<source>:<line>: " when a line is at fault.
class InputScriptError : public OutsideError {
 public:
  using OutsideError::OutsideError;
  InputScriptError(std::string source, int line, std::string reason)
      : OutsideError(Where{.source = std::move(source), .line = line}, std::move(reason)) {}
};

class InputScript {
 public:
  // Lines: "<seconds> down <x> <y>", "<seconds> move <x> <y>", "<seconds> up",
  // "<seconds> key <name> down|up", "<seconds> tap <objectName>" (the name is the rest of
  // the line, spaces and all), and what happens to the application: "<seconds> focus
  // out|in", "<seconds> minimise", "<seconds> restore". Blank lines and lines starting with
  // '#' are skipped. Times are non-negative and never go back.
  static InputScript Parse(std::string_view text, std::string_view sourceName);
  static InputScript Load(const std::filesystem::path& path);

  const std::vector<InputEvent>& events() const { return events_; }

 private:
  std::vector<InputEvent> events_;
};

}  // namespace engine
