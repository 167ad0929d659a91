// Puts drawn lines on the output. An opaque line's triangles go straight on; a translucent
// line is first drawn whole, unblended, into a layer of its own and then blended onto the
// output once: its segments and round points overlap, and drawn straight each overlap would
// blend again and show as a brighter bead at every point.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/render/sdl/line_mesh.h"

namespace engine {

class LineRenderer;

class LinePainter {
 public:
  explicit LinePainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~LinePainter();
  LinePainter(const LinePainter&) = delete;
  LinePainter& operator=(const LinePainter&) = delete;

  // The line through `worldToOutput`, `pixelsPerUnit` output pixels a world unit wide; nothing
  // is drawn outside `clip`, which stays the renderer's clip rectangle afterwards. The
  // points and the mesh are made in buffers kept from line to line and frame to frame.
  void Draw(const LineRenderer& line, const Affine2& worldToOutput, float pixelsPerUnit,
            const SDL_Rect& clip);

 private:
  // The layer, at least that large (it only grows), or nullptr when none can be made.
  SDL_Texture* Layer(int width, int height);

  SDL_Renderer* renderer_;
  std::vector<Vec2> points_;
  LineMesh mesh_;
  SDL_Texture* layer_ = nullptr;
  int layerWidth_ = 0, layerHeight_ = 0;
};

}  // namespace engine
