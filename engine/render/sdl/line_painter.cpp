/*
 * Add hashes everything a line's mesh and layer depend on, and only on a change builds the mesh
 * again and, for a translucent line, has Layer draw it into a texture. It then gives the list
 * either triangles or one copy of that texture. Entries are kept by the line's address; Add marks
 * them used, and EndFrame drops the unmarked and clears the marks, so it belongs after a frame's
 * last Add. Layer draws on the renderer during Add itself, not when the list is played.
 */
#include "engine/render/sdl/line_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/sdl/fingerprint.h"
#include "engine/render/sdl/sdl_color.h"
#include "engine/render/sdl/texture_serial.h"

namespace engine {
namespace {

// The whole pixels the mesh's triangles reach.
SDL_Rect Bounds(const LineMesh& mesh) {
  // The first vertex replaces both infinities. A mesh without vertices would leave them to be cast
  // to int, which is undefined, so Add checks for indices before it calls Layer.
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const SDL_Vertex& v : mesh.vertices) {
    low = glm::min(low, Vec2{v.position.x, v.position.y});
    high = glm::max(high, Vec2{v.position.x, v.position.y});
  }
  // Rounded outwards so that pixels partly touched are included: x from 2.3 to 5.1 gives x = 2 and
  // a width of 6 - 2 = 4.
  const int x = static_cast<int>(std::floor(low.x)), y = static_cast<int>(std::floor(low.y));
  return {x, y, static_cast<int>(std::ceil(high.x)) - x, static_cast<int>(std::ceil(high.y)) - y};
}

}  // namespace

// The layers are raw textures of the renderer, so the renderer has to outlive the painter.
LinePainter::~LinePainter() {
  for (auto& [line, drawn] : lines_)
    if (drawn.layer) SDL_DestroyTexture(drawn.layer);
}

void LinePainter::Add(const LineRenderer& line, const Affine2& worldToOutput, float pixelsPerUnit,
                      DrawList& list) {
  const Affine2 toOutput = worldToOutput * line.pointsToWorld();
  Fingerprint made;
  made.Add(toOutput).Add(pixelsPerUnit).Add(line.startWidth).Add(line.endWidth);
  made.Add(line.startColor).Add(line.endColor);
  made.AddBytes(line.positions().data(), line.positions().size() * sizeof(Vec2));
  // The view counts too, because a layer holds only the part of the line inside it.
  const SDL_Rect& view = list.view();
  made.Add(view.x).Add(view.y).Add(view.w).Add(view.h);

  Drawn& drawn = lines_[&line];
  drawn.used = true;
  // The second test builds a new entry whatever its hash, and tries again for a line that made no
  // triangles.
  if (drawn.made != made.value() || drawn.mesh.indices.empty()) {
    drawn.made = made.value();
    points_.clear();
    for (Vec2 p : line.positions()) points_.push_back(toOutput.Apply(p));
    // Alpha runs linearly between the two ends, so the ends tell whether any of it is translucent.
    drawn.translucent = ToSdlColor(line.startColor).a < 255 || ToSdlColor(line.endColor).a < 255;
    drawn.mesh.Build(points_, line.startWidth * pixelsPerUnit, line.endWidth * pixelsPerUnit, line.startColor,
                     line.endColor,
                     drawn.translucent ? LineMesh::Quads::FourTriangles : LineMesh::Quads::TwoTriangles);
    if (drawn.translucent && !drawn.mesh.indices.empty()) Layer(drawn, view);
  }
  if (drawn.mesh.indices.empty()) return;
  if (!drawn.translucent) {
    list.AddTriangles(&line, 0, {}, drawn.mesh.vertices, drawn.mesh.indices, SDL_BLENDMODE_NONE, drawn.made);
  } else if (drawn.drawnLayer.texture) {
    // The layer may be larger than what was drawn in it, so only its top left corner is copied:
    // 120 x 40 out of a 200 x 100 layer, say. White leaves its colours as they are.
    list.AddCopy(&line, 0, drawn.drawnLayer, {0, 0, drawn.shown.w, drawn.shown.h}, drawn.shown,
                 {255, 255, 255, 255});
  } else {
    // Without a layer the line is still drawn, beads and all.
    list.AddTriangles(&line, 0, {}, drawn.mesh.vertices, drawn.mesh.indices, SDL_BLENDMODE_BLEND, drawn.made);
  }
}

void LinePainter::Layer(Drawn& drawn, const SDL_Rect& view) {
  // Cleared first, so that each early return below leaves no texture and Add falls back to
  // triangles.
  drawn.drawnLayer = {};
  const SDL_Rect bounds = Bounds(drawn.mesh);
  SDL_Rect shown;
  if (!SDL_IntersectRect(&bounds, &view, &shown)) return;
  // Each side grows on its own: a 100 x 50 layer that must hold 80 x 60 becomes 100 x 60.
  if (!drawn.layer || shown.w > drawn.layerWidth || shown.h > drawn.layerHeight) {
    if (drawn.layer) SDL_DestroyTexture(drawn.layer);
    drawn.layerWidth = std::max(shown.w, drawn.layerWidth);
    drawn.layerHeight = std::max(shown.h, drawn.layerHeight);
    drawn.layer = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    drawn.layerWidth, drawn.layerHeight);
    if (!drawn.layer) {
      // The sizes must match the missing texture, or bytes() would count pixels that do not exist.
      drawn.layerWidth = drawn.layerHeight = 0;
      return;
    }
  }
  // The layer is drawn in and put down on whatever the renderer was drawing into.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, drawn.layer) != 0) return;
  // Unblended, every triangle writes the line's own colour and alpha, overlaps included.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Transparent black written unblended wipes what an earlier drawing left; blended, a fill with
  // alpha 0 would change nothing.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  const SDL_Rect area{0, 0, shown.w, shown.h};
  SDL_RenderFillRect(renderer_, &area);
  // Moved in a copy, since the mesh itself stays in output pixels. With shown.x at 120, a vertex
  // at 130 lands at 10 in the layer.
  std::vector<SDL_Vertex> moved = drawn.mesh.vertices;
  for (SDL_Vertex& v : moved) {
    v.position.x -= static_cast<float>(shown.x);
    v.position.y -= static_cast<float>(shown.y);
  }
  SDL_RenderGeometry(renderer_, nullptr, moved.data(), static_cast<int>(moved.size()),
                     drawn.mesh.indices.data(), static_cast<int>(drawn.mesh.indices.size()));
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(drawn.layer, SDL_BLENDMODE_BLEND);
  // A reused layer keeps its texture pointer while its pixels change, so each redraw takes a new
  // serial.
  drawn.drawnLayer = {drawn.layer, drawn.layerWidth, drawn.layerHeight, false, NextTextureSerial()};
  drawn.shown = shown;
}

int64_t LinePainter::bytes() const {
  int64_t total = 0;
  // Four bytes a pixel for ARGB8888, over the layer's full size rather than the part shown.
  for (const auto& [line, drawn] : lines_)
    total += static_cast<int64_t>(drawn.layerWidth) * drawn.layerHeight * 4 +
             static_cast<int64_t>(drawn.mesh.vertices.size() * sizeof(SDL_Vertex) +
                                  drawn.mesh.indices.size() * sizeof(int));
  return total;
}

// A line added this frame survives this call and goes at the next one unless it is added again.
// Its address serves only as a key here and is not followed.
void LinePainter::EndFrame() {
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (!it->second.used) {
      if (it->second.layer) SDL_DestroyTexture(it->second.layer);
      it = lines_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine
