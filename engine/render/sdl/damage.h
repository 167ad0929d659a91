// The parts of the output that two frames' draw lists paint differently, as a few
// rectangles: around everything that came, went or changed between the two. When the common
// drawings come in another order, or the picture moved in the output, all of it differs.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/sdl/draw_list.h"

namespace engine {

class Damage {
 public:
  // Rectangles apart cost a pass over the list each; more are merged.
  static constexpr size_t kMostRectangles = 16;

  // Empty when the frames look the same; the view of `after` when all of it differs.
  static std::vector<SDL_Rect> Between(const DrawList& before, const DrawList& after);

  // The rectangles merged where they overlap or where one rectangle around two costs little
  // more than the two, then further until there are at most `most`.
  static std::vector<SDL_Rect> Merged(std::vector<SDL_Rect> rects, size_t most = kMostRectangles);
};

}  // namespace engine
