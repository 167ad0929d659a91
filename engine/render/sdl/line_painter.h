// Puts drawn lines in a frame's draw list. An opaque line is its triangles; a translucent
// line is first drawn whole, unblended, into a layer of its own, which the list then blends
// onto the output once: its segments and round points overlap, and drawn straight each
// overlap would blend again and show as a brighter bead at every point. A line's mesh and
// layer are made again only when the line or the view changes, so a line at rest costs a
// fingerprint of its points a frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/render/sdl/draw_list.h"
#include "engine/render/sdl/line_mesh.h"

namespace engine {

class LineRenderer;

class LinePainter {
 public:
  explicit LinePainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~LinePainter();
  LinePainter(const LinePainter&) = delete;
  LinePainter& operator=(const LinePainter&) = delete;

  // Adds the line through `worldToOutput`, `pixelsPerUnit` output pixels a world unit wide.
  void Add(const LineRenderer& line, const Affine2& worldToOutput, float pixelsPerUnit, DrawList& list);
  // Ends a frame: the meshes and layers of lines not added since the previous call go.
  void EndFrame();
  // The layers' pixels and the meshes' vertices, in bytes.
  int64_t bytes() const;

 private:
  struct Drawn {
    uint64_t made = 0;  // the fingerprint of what the mesh was built from
    LineMesh mesh;
    bool translucent = false;
    SDL_Texture* layer = nullptr;
    int layerWidth = 0, layerHeight = 0;  // the layer's size, which only grows
    SpriteTexture drawnLayer;             // the layer as last drawn into
    SDL_Rect shown{};                     // where that goes on the output
    bool used = true;
  };
  // Draws the mesh into the line's layer, over the part of the view it reaches.
  void Layer(Drawn& drawn, const SDL_Rect& view);

  SDL_Renderer* renderer_;
  std::vector<Vec2> points_;
  std::map<const LineRenderer*, Drawn> lines_;
};

}  // namespace engine
