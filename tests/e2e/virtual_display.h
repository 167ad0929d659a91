// An X server of the test's own (Xvfb, 1080 x 1920, as a phone-shaped desktop), for the
// tests that play in a real window; DISPLAY names it while it runs.
#pragma once

#include <optional>
#include <string>

namespace e2e {

class VirtualDisplay {
 public:
  // Starts Xvfb when it is installed; available() tells whether it runs.
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool available() const { return pid_ > 0; }
  // Why there is no display, when there is none.
  const std::string& reason() const { return reason_; }

 private:
  int pid_ = -1;
  std::string reason_;
  std::optional<std::string> displayBefore_;
};

}  // namespace e2e
