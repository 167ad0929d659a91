/*
 * Keeps one screen size for the whole program, starting at the reference size.
 */
#include "engine/render/screen.h"

#include "engine/core/log.h"

namespace engine {
namespace {
int screenWidth = Screen::kReferenceWidth;
int screenHeight = Screen::kReferenceHeight;
}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
Vec2 Screen::Size() { return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }

void Screen::SetSize(int width, int height) {
  // Returns before either side is stored, so a refused call keeps the previous width and height
  // together.
  if (width <= 0 || height <= 0) {
    Log::Error(fmt::format("screen size {} x {} refused: both sides must be positive", width, height));
    return;
  }
  screenWidth = width;
  screenHeight = height;
}

}  // namespace engine
