// The base of every error that refuses what comes from outside the program: content, input
// scripts, command-line values, the store and its folder, and the files a run writes.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class OutsideError : public std::runtime_error {
 public:
  // Where the fault lies: a file, or an option such as "--stroke", and in a file a line or a
  // JSON path. An empty source means the fault is nowhere in particular.
  struct Where {
    std::string source = {};
    int line = 0;               // 1-based; 0 when no one line is at fault
    std::string jsonPath = {};  // JSON-pointer style ("/children/2"); empty when not in JSON
  };

  // what() is one line fit to print as it is, its control characters escaped and each step
  // of the JSON path cut to 40 characters: "<source>:<line>: <reason>",
  // "<source>: <jsonPath>: <reason>", "<source>: <reason>" or the reason alone.
  OutsideError(Where where, std::string reason);
  // A fault of a whole source (a file, a folder, an option); an empty source is nowhere.
  OutsideError(std::string source, std::string reason)
      : OutsideError(Where{.source = std::move(source)}, std::move(reason)) {}

  const Where& where() const { return where_; }
  const std::string& reason() const { return reason_; }

 private:
  Where where_;
  std::string reason_;
};

}  // namespace engine
