// The shared screen size for one test: set on construction (or left as it is), and put back
// to the reference size when the test ends, since the whole program shares it.
#pragma once

#include "engine/render/screen.h"

namespace test_support {

class ScopedScreenSize {
 public:
  ScopedScreenSize() = default;
  ScopedScreenSize(int width, int height) { engine::Screen::SetSize(width, height); }
  ~ScopedScreenSize() {
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
  }
  ScopedScreenSize(const ScopedScreenSize&) = delete;
  ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;
};

}  // namespace test_support
