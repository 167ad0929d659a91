// Draws a frame's list onto an SDL renderer, all of it or only inside some rectangles of the
// output. Each rectangle is drawn on its own from the last drawing that covers it whole,
// which hides everything under it; so what it shows is what the whole list shows there,
// whatever the output held before.
#pragma once

#include <SDL.h>

#include <span>

#include "engine/render/sdl/draw_list.h"

namespace engine {

class DrawListPlayer {
 public:
  struct Played {
    int items = 0;       // drawings made, a rectangle's counted in each
    int64_t pixels = 0;  // the rectangles' area
  };
  // Leaves the renderer without a clip rectangle.
  static Played Draw(SDL_Renderer* renderer, const DrawList& list, std::span<const SDL_Rect> areas);
};

}  // namespace engine
