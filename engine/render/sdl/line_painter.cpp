#include "engine/render/sdl/line_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/sdl/sdl_color.h"

namespace engine {
namespace {

// The whole pixels the mesh's triangles reach.
SDL_Rect Bounds(const LineMesh& mesh) {
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const SDL_Vertex& v : mesh.vertices) {
    low = glm::min(low, Vec2{v.position.x, v.position.y});
    high = glm::max(high, Vec2{v.position.x, v.position.y});
  }
  const int x = static_cast<int>(std::floor(low.x)), y = static_cast<int>(std::floor(low.y));
  return {x, y, static_cast<int>(std::ceil(high.x)) - x, static_cast<int>(std::ceil(high.y)) - y};
}

void DrawMesh(SDL_Renderer* renderer, const LineMesh& mesh) {
  SDL_RenderGeometry(renderer, nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                     mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

}  // namespace

LinePainter::~LinePainter() {
  if (layer_) SDL_DestroyTexture(layer_);
}

SDL_Texture* LinePainter::Layer(int width, int height) {
  if (layer_ && width <= layerWidth_ && height <= layerHeight_) return layer_;
  if (layer_) SDL_DestroyTexture(layer_);
  layerWidth_ = std::max(width, layerWidth_);
  layerHeight_ = std::max(height, layerHeight_);
  layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, layerWidth_,
                             layerHeight_);
  if (!layer_) {
    layerWidth_ = layerHeight_ = 0;
    return nullptr;
  }
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_BLEND);
  return layer_;
}

void LinePainter::Draw(const LineRenderer& line, const Affine2& worldToOutput, float pixelsPerUnit,
                       const SDL_Rect& clip) {
  const Affine2 toOutput = worldToOutput * line.pointsToWorld();
  points_.clear();
  for (Vec2 p : line.positions()) points_.push_back(toOutput.Apply(p));
  // Alpha runs linearly between the two ends, so the ends tell whether any of it is translucent.
  const bool translucent = ToSdlColor(line.startColor).a < 255 || ToSdlColor(line.endColor).a < 255;
  mesh_.Build(points_, line.startWidth * pixelsPerUnit, line.endWidth * pixelsPerUnit, line.startColor,
              line.endColor, translucent ? LineMesh::Quads::FourTriangles : LineMesh::Quads::TwoTriangles);
  if (mesh_.indices.empty()) return;
  if (!translucent) {
    DrawMesh(renderer_, mesh_);
    return;
  }
  const SDL_Rect bounds = Bounds(mesh_);
  SDL_Rect shown;
  if (!SDL_IntersectRect(&bounds, &clip, &shown)) return;
  SDL_Texture* layer = Layer(shown.w, shown.h);
  // The layer is drawn in and put down on whatever the renderer was drawing into.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode blend;
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  // Without a layer the line is still drawn, beads and all.
  if (!layer || SDL_SetRenderTarget(renderer_, layer) != 0) {
    DrawMesh(renderer_, mesh_);
    return;
  }
  // Unblended, every triangle writes the line's own colour and alpha, overlaps included.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  const SDL_Rect area{0, 0, shown.w, shown.h};
  SDL_RenderFillRect(renderer_, &area);
  for (SDL_Vertex& v : mesh_.vertices) {
    v.position.x -= static_cast<float>(shown.x);
    v.position.y -= static_cast<float>(shown.y);
  }
  DrawMesh(renderer_, mesh_);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_RenderCopy(renderer_, layer, &area, &shown);
}

}  // namespace engine
