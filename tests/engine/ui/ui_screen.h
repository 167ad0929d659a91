// Sets the shared screen size for one test and puts the reference size back after it.
#pragma once

#include "engine/render/screen.h"

namespace engine {

class ScopedScreenSize {
 public:
  ScopedScreenSize(int width, int height) { Screen::SetSize(width, height); }
  ~ScopedScreenSize() { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }
  ScopedScreenSize(const ScopedScreenSize&) = delete;
  ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;
};

}  // namespace engine
