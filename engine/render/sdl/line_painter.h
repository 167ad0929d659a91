// Puts drawn lines on the output. An opaque line's triangles go straight on; a translucent
// line is first drawn whole, unblended, into a layer of its own and then blended onto the
// output once: its segments and round points overlap, and drawn straight each overlap would
// blend again and show as a brighter bead at every point.
#pragma once

#include <SDL.h>

#include <span>

#include "engine/core/vec.h"

namespace engine {

class LinePainter {
 public:
  explicit LinePainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~LinePainter();
  LinePainter(const LinePainter&) = delete;
  LinePainter& operator=(const LinePainter&) = delete;

  // Points and widths in output pixels; nothing is drawn outside `clip`, which stays the
  // renderer's clip rectangle afterwards.
  void Draw(std::span<const Vec2> points, float startWidth, float endWidth, const Color& startColor,
            const Color& endColor, const SDL_Rect& clip);

 private:
  // The layer, at least that large (it only grows), or nullptr when none can be made.
  SDL_Texture* Layer(int width, int height);

  SDL_Renderer* renderer_;
  SDL_Texture* layer_ = nullptr;
  int layerWidth_ = 0, layerHeight_ = 0;
};

}  // namespace engine
