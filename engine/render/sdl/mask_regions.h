// The parts of an area left once rectangles are cut out of it, as whole-pixel rectangles
// a renderer can clip to one after another. Sprites that show only outside masks are
// drawn once into each part.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace engine {

class MaskRegions {
 public:
  // Disjoint rectangles covering `area` minus every hole; empty holes cut nothing.
  static std::vector<SDL_Rect> Outside(const SDL_Rect& area, std::span<const SDL_Rect> holes);
};

}  // namespace engine
