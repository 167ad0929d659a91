/*
 * Turns each drawing call into a DrawItem and appends those that can show. The Add methods drop
 * what is invisible, work out how far the drawing reaches and hash what is particular to its kind;
 * Keep then crops it to the view and clips, completes the fingerprint and stores it. Begin has to
 * come first in a frame, since the cropping depends on its view. The clips of all items share one
 * array, in which each item holds a range.
 */
#include "engine/render/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/sdl/fingerprint.h"

namespace engine {
namespace {

// A turn by a whole number of full turns draws the texture as it is.
bool Unturned(double angle) { return std::fmod(angle, 360.0) == 0; }

// The whole pixels a rectangle covers once turned by `degrees` about its centre, with a
// pixel to spare on each side for the rasteriser's rounding.
SDL_Rect Turned(const SDL_Rect& r, double degrees) {
  // The box around a turned rectangle is w·|cos| + h·|sin| wide and w·|sin| + h·|cos| high. For
  // 100 × 100 at the origin turned by 45 degrees that is about 141.4 each way around (50, 50), so
  // the result is {-22, -22, 144, 144} with the spare pixels.
  const double radians = degrees * std::numbers::pi / 180;
  const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  const double w = r.w * c + r.h * s, h = r.w * s + r.h * c;
  const double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
  const int x = static_cast<int>(std::floor(cx - w / 2)) - 1,
            y = static_cast<int>(std::floor(cy - h / 2)) - 1;
  return {x, y, static_cast<int>(std::ceil(cx + w / 2)) + 1 - x,
          static_cast<int>(std::ceil(cy + h / 2)) + 1 - y};
}

SDL_Rect Around(std::span<const SDL_Vertex> vertices) {
  float lowX = INFINITY, lowY = INFINITY, highX = -INFINITY, highY = -INFINITY;
  for (const SDL_Vertex& v : vertices) {
    lowX = std::min(lowX, v.position.x), lowY = std::min(lowY, v.position.y);
    highX = std::max(highX, v.position.x), highY = std::max(highY, v.position.y);
  }
  // With no vertices the low bounds are still above the high ones; returning here keeps the
  // infinities from being cast to int. Otherwise x from 10.2 to 19.5 gives a left edge of 9 and a
  // width of 12.
  if (!(lowX <= highX) || !(lowY <= highY)) return {};
  const int x = static_cast<int>(std::floor(lowX)) - 1, y = static_cast<int>(std::floor(lowY)) - 1;
  return {x, y, static_cast<int>(std::ceil(highX)) + 1 - x, static_cast<int>(std::ceil(highY)) + 1 - y};
}

Fingerprint& AddRect(Fingerprint& f, const SDL_Rect& r) { return f.Add(r.x).Add(r.y).Add(r.w).Add(r.h); }

// Where the part `area` of a texture lands when its `source` part is copied one to one to
// `target`, mirrored by `flip`.
SDL_Rect Landing(const SDL_Rect& area, const SDL_Rect& source, const SDL_Rect& target,
                 SDL_RendererFlip flip) {
  // Take area {12, 5, 4, 6}, source {10, 0, 20, 20} and target {100, 50, 20, 20}. The part starts
  // 2 pixels into the source; mirrored horizontally it starts at 20 - 2 - 4 = 14, so it lands on
  // {114, 55, 4, 6}.
  SDL_Rect part;
  if (!SDL_IntersectRect(&area, &source, &part)) return {};
  int x = part.x - source.x, y = part.y - source.y;
  if (flip & SDL_FLIP_HORIZONTAL) x = source.w - x - part.w;
  if (flip & SDL_FLIP_VERTICAL) y = source.h - y - part.h;
  return {target.x + x, target.y + y, part.w, part.h};
}

}  // namespace

void DrawList::Begin(const SDL_Rect& view) {
  view_ = view;
  items_.clear();
  clips_.clear();
  // The mesh buffers themselves are not freed, so their capacity serves the next frame. Triangles
  // added from them earlier must not be drawn after this.
  ownUsed_ = 0;
}

void DrawList::AddCopy(const void* owner, int part, const SpriteTexture& texture, const SDL_Rect& source,
                       const SDL_Rect& target, SDL_Color tint, double angle, SDL_RendererFlip flip,
                       std::span<const SDL_Rect> clips) {
  if (!texture.texture || tint.a == 0) return;
  DrawItem item;
  item.owner = owner, item.part = part, item.kind = DrawItem::Kind::Copy;
  item.texture = texture.texture;
  item.source = source, item.target = target;
  // Every whole turn becomes 0, so 0 and 360 degrees give equal fingerprints and both can have a
  // cover.
  item.angle = Unturned(angle) ? 0 : angle;
  item.flip = flip;
  item.color = tint;
  const bool opaque = texture.opaque && tint.a == 255;
  item.blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // Where the texture's opaque part lands, for a copy neither turned, clipped, scaled nor
  // made translucent by its tint.
  SDL_Rect cover{};
  if (tint.a == 255 && item.angle == 0 && clips.empty() && source.w == target.w && source.h == target.h) {
    const SDL_Rect whole{0, 0, texture.width, texture.height};
    cover = Landing(texture.opaque ? whole : texture.opaqueArea, source, target, flip);
  }
  // Only what Keep does not hash itself goes in here; the target and tint are added there.
  Fingerprint made;
  made.Add(texture.serial).Add(item.angle).Add(flip);
  AddRect(made, source);
  Keep(item, item.angle == 0 ? target : Turned(target, item.angle), clips, made.value(), cover);
}

void DrawList::AddFill(const void* owner, int part, const SDL_Rect& target, SDL_Color color) {
  if (color.a == 0) return;
  DrawItem item;
  item.owner = owner, item.part = part, item.kind = DrawItem::Kind::Fill;
  item.target = target;
  item.color = color;
  item.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // The kind's own hash is 0 because a fill is fully described by the target, colour and blend
  // that Keep hashes.
  Keep(item, target, {}, 0, color.a == 255 ? target : SDL_Rect{});
}

void DrawList::AddTriangles(const void* owner, int part, const SpriteTexture& texture,
                            std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                            SDL_BlendMode blend, uint64_t made) {
  if (vertices.empty() || indices.empty()) return;
  DrawItem item;
  item.owner = owner, item.part = part, item.kind = DrawItem::Kind::Triangles;
  item.texture = texture.texture;
  item.vertices = vertices, item.indices = indices;
  item.blend = blend;
  // No cover is passed, so triangles never count as hiding what lies under them.
  Keep(item, Around(vertices), {}, Fingerprint().Add(made).Add(texture.serial).value());
}

void DrawList::AddOwnTriangles(const void* owner, int part, const SpriteTexture& texture,
                               const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                               SDL_BlendMode blend) {
  // A new pair of buffers is made only when all are in use. Growing the outer vectors moves the
  // inner ones without moving their elements, so spans held by earlier items stay valid.
  if (ownUsed_ == ownVertices_.size()) {
    ownVertices_.emplace_back();
    ownIndices_.emplace_back();
  }
  std::vector<SDL_Vertex>& keptVertices = ownVertices_[ownUsed_];
  std::vector<int>& keptIndices = ownIndices_[ownUsed_];
  ++ownUsed_;
  keptVertices.assign(vertices.begin(), vertices.end());
  keptIndices.assign(indices.begin(), indices.end());
  Fingerprint made;
  made.AddBytes(keptVertices.data(), keptVertices.size() * sizeof(SDL_Vertex));
  made.AddBytes(keptIndices.data(), keptIndices.size() * sizeof(int));
  AddTriangles(owner, part, texture, keptVertices, keptIndices, blend, made.value());
}

void DrawList::Keep(DrawItem item, SDL_Rect reach, std::span<const SDL_Rect> clips, uint64_t made,
                    SDL_Rect cover) {
  // What misses the view is dropped before any clip is stored for it.
  if (!SDL_IntersectRect(&reach, &view_, &reach)) return;
  item.firstClip = static_cast<uint32_t>(clips_.size());
  if (clips.empty()) {
    item.bounds = reach;
    // The cover is cropped like the bounds, so it never claims pixels outside the view.
    if (!SDL_IntersectRect(&cover, &reach, &item.cover)) item.cover = {};
  } else {
    // Only the parts of the clips it reaches, and its bounds around them.
    bool any = false;
    for (const SDL_Rect& clip : clips) {
      SDL_Rect part;
      if (!SDL_IntersectRect(&clip, &reach, &part)) continue;
      clips_.push_back(part);
      // The first part is assigned rather than joined to the still empty bounds; later parts widen
      // them. Clips 10 pixels wide at x 0 and x 50 give bounds from 0 to 60, while drawing stays
      // limited to the two.
      if (any)
        SDL_UnionRect(&item.bounds, &part, &item.bounds);
      else
        item.bounds = part;
      any = true;
    }
    // No clip was reached, so nothing was appended to clips_ and leaving here strands no entries.
    if (!any) return;
  }
  // Has to be set before ClipsOf below, which reads the range from the item.
  item.clipCount = static_cast<uint32_t>(clips_.size()) - item.firstClip;
  // Owner and part stay out of the hash: Damage::Between pairs items by those first, then compares
  // fingerprints to see whether the pair looks different.
  Fingerprint f;
  f.Add(item.kind).Add(made).Add(item.color.r).Add(item.color.g).Add(item.color.b).Add(item.color.a);
  f.Add(item.blend);
  AddRect(f, item.target);
  AddRect(f, item.bounds);
  for (const SDL_Rect& clip : ClipsOf(item)) AddRect(f, clip);
  item.fingerprint = f.value();
  items_.push_back(item);
}

}  // namespace engine
