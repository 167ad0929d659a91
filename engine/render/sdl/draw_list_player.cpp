/*
 * Plays the list once for each area. An area is first cut to the view; the last covering item that
 * holds what is left gives the starting point, and items are drawn forward from there, since list
 * order is painting order. Items out of reach, or hidden by a later cover, are passed over. The
 * rest go through Clip, shared by the whole call, before Put hands them to SDL.
 */
#include "engine/render/sdl/draw_list_player.h"

#include <vector>

namespace engine {
namespace {

// Shared edges count as inside, so a rectangle contains itself.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Sets the clip rectangle unless it is set already.
class Clip {
 public:
  explicit Clip(SDL_Renderer* renderer) : renderer_(renderer) {}
  void Set(const SDL_Rect& r) {
    // Until the first Set the renderer's clip is unknown, so last_ is not compared. A clip changed
    // on the renderer behind this object's back would make the comparison wrong.
    if (set_ && SDL_RectEquals(&r, &last_)) return;
    SDL_RenderSetClipRect(renderer_, &r);
    last_ = r, set_ = true;
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Rect last_{};
  bool set_ = false;
};

void Put(SDL_Renderer* renderer, const DrawItem& item) {
  switch (item.kind) {
    case DrawItem::Kind::Copy:
      // Tint and blend mode belong to the texture, which several items may share, so they are set
      // again before each copy.
      SDL_SetTextureColorMod(item.texture, item.color.r, item.color.g, item.color.b);
      SDL_SetTextureAlphaMod(item.texture, item.color.a);
      SDL_SetTextureBlendMode(item.texture, item.blend);
      if (item.angle == 0 && item.flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer, item.texture, &item.source, &item.target);
      else
        SDL_RenderCopyEx(renderer, item.texture, &item.source, &item.target, item.angle, nullptr, item.flip);
      break;
    case DrawItem::Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer, item.blend);
      SDL_SetRenderDrawColor(renderer, item.color.r, item.color.g, item.color.b, item.color.a);
      SDL_RenderFillRect(renderer, &item.target);
      break;
    case DrawItem::Kind::Triangles:
      // The blend mode is read from the texture when there is one and from the renderer otherwise.
      if (item.texture) {
        SDL_SetTextureColorMod(item.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(item.texture, 255);
        SDL_SetTextureBlendMode(item.texture, item.blend);
      } else {
        SDL_SetRenderDrawBlendMode(renderer, item.blend);
      }
      SDL_RenderGeometry(renderer, item.texture, item.vertices.data(), static_cast<int>(item.vertices.size()),
                         item.indices.data(), static_cast<int>(item.indices.size()));
      break;
  }
}

}  // namespace

DrawListPlayer::Played DrawListPlayer::Draw(SDL_Renderer* renderer, const DrawList& list,
                                            std::span<const SDL_Rect> areas) {
  const std::vector<DrawItem>& items = list.items();
  std::vector<size_t> covering;
  // Found once for all areas. The indices ascend, so the search for the start can run backwards
  // and stop at the first hit.
  for (size_t i = 0; i < items.size(); ++i)
    if (!SDL_RectEmpty(&items[i].cover)) covering.push_back(i);
  Played played;
  Clip clip(renderer);
  for (const SDL_Rect& area : areas) {
    SDL_Rect shown;
    if (!SDL_IntersectRect(&area, &list.view(), &shown)) continue;
    // Widened before multiplying, so the product is not computed in int.
    played.pixels += static_cast<int64_t>(shown.w) * shown.h;
    // Nothing under the last drawing that covers the whole rectangle shows.
    size_t first = 0;
    // With covers at 2 and 5 that both contain the rectangle, drawing starts at 5 and items 0 to 4
    // are skipped. If none contains it, first stays 0 and the whole list is walked.
    for (auto c = covering.rbegin(); c != covering.rend(); ++c)
      if (Contains(items[*c].cover, shown)) {
        first = *c;
        break;
      }
    for (size_t i = first; i < items.size(); ++i) {
      const DrawItem& item = items[i];
      SDL_Rect reached;
      if (!SDL_IntersectRect(&item.bounds, &shown, &reached)) continue;
      // Nor does a drawing that a later one covers within the rectangle.
      bool hidden = false;
      // Only the part the item reaches has to be covered, not the whole rectangle. For a reach of
      // {10, 10, 20, 20} a later cover of {0, 0, 50, 50} is enough, as 10 + 20 <= 50 both ways.
      for (size_t c : covering)
        if (c > i && Contains(items[c].cover, reached)) {
          hidden = true;
          break;
        }
      if (hidden) continue;
      if (item.clipCount == 0) {
        clip.Set(reached);
        Put(renderer, item);
      } else {
        // The item is issued whole for each part and the clip cuts it, so parts that overlapped
        // would blend it twice there.
        for (const SDL_Rect& part : list.ClipsOf(item)) {
          SDL_Rect inside;
          if (!SDL_IntersectRect(&part, &shown, &inside)) continue;
          clip.Set(inside);
          Put(renderer, item);
        }
      }
      ++played.items;
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  return played;
}

}  // namespace engine
