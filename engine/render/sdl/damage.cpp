#include "engine/render/sdl/damage.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

int64_t Area(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// What one rectangle around both costs beyond the two: a few rows of pixels are cheaper to
// draw than a second pass over the list.
int64_t Waste(const SDL_Rect& a, const SDL_Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }
constexpr int64_t kCheapWaste = 4096;

struct KeyHash {
  size_t operator()(const std::pair<const void*, int>& key) const {
    return std::hash<const void*>()(key.first) * 31 + static_cast<size_t>(key.second);
  }
};

bool SameThing(const DrawItem& a, const DrawItem& b) { return a.owner == b.owner && a.part == b.part; }

// What of `a` lies outside `b`: up to four rectangles, above, below, left and right of it.
void Subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
  SDL_Rect in;
  if (!SDL_IntersectRect(&a, &b, &in)) {
    out.push_back(a);
    return;
  }
  const SDL_Rect sides[] = {{a.x, a.y, a.w, in.y - a.y},
                            {a.x, in.y + in.h, a.w, a.y + a.h - in.y - in.h},
                            {a.x, in.y, in.x - a.x, in.h},
                            {in.x + in.w, in.y, a.x + a.w - in.x - in.w, in.h}};
  for (const SDL_Rect& side : sides)
    if (side.w > 0 && side.h > 0) out.push_back(side);
}

// Only covers this large hide a change (a card, a panel, the sky): small ones would cut the
// change into slivers that cost more to draw apart than they save.
constexpr int64_t kHidingCover = 128 * 128;
constexpr size_t kMostPieces = 16;

// Adds the parts of the `index`th drawing's bounds that no later drawing of `items` covers:
// a change under an opaque card shows nowhere. The later drawing decides those pixels in
// this frame; if it changed itself, or is not in the other frame, its own bounds are damage.
void AddShown(const std::vector<DrawItem>& items, size_t index, std::vector<SDL_Rect>& out) {
  std::vector<SDL_Rect> pieces{items[index].bounds};
  for (size_t j = index + 1; j < items.size() && !pieces.empty(); ++j) {
    const SDL_Rect& cover = items[j].cover;
    if (Area(cover) < kHidingCover) continue;
    std::vector<SDL_Rect> left;
    for (const SDL_Rect& piece : pieces) Subtract(piece, cover, left);
    if (left.size() > kMostPieces) break;
    pieces = std::move(left);
  }
  out.insert(out.end(), pieces.begin(), pieces.end());
}

}  // namespace

std::vector<SDL_Rect> Damage::Between(const DrawList& before, const DrawList& after) {
  const SDL_Rect& view = after.view();
  if (!SDL_RectEquals(&before.view(), &view)) return {view};
  const std::vector<DrawItem>& old = before.items();
  const std::vector<DrawItem>& now = after.items();
  std::vector<SDL_Rect> changed;
  const auto differ = [&](size_t was, size_t is) {
    if (old[was].fingerprint == now[is].fingerprint) return;
    AddShown(old, was, changed);
    AddShown(now, is, changed);
  };
  // Most frames draw the same things in the same order: they are compared side by side
  // until the first that is not the same thing.
  size_t same = 0;
  while (same < old.size() && same < now.size() && SameThing(old[same], now[same])) {
    differ(same, same);
    ++same;
  }
  if (same < old.size() || same < now.size()) {
    std::unordered_map<std::pair<const void*, int>, size_t, KeyHash> was;
    was.reserve(old.size() - same);
    for (size_t i = same; i < old.size(); ++i) was.emplace(std::pair{old[i].owner, old[i].part}, i);
    std::vector<bool> kept(old.size(), false);
    size_t lastKept = 0;
    bool anyKept = false;
    for (size_t i = same; i < now.size(); ++i) {
      const auto found = was.find({now[i].owner, now[i].part});
      if (found == was.end()) {
        AddShown(now, i, changed);
        continue;
      }
      // Common drawings in another order paint their overlaps in another order.
      if (anyKept && found->second < lastKept) return {view};
      lastKept = found->second, anyKept = true;
      kept[found->second] = true;
      differ(found->second, i);
    }
    for (size_t i = same; i < old.size(); ++i)
      if (!kept[i]) AddShown(old, i, changed);
  }
  std::erase_if(changed, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  return Merged(std::move(changed));
}

std::vector<SDL_Rect> Damage::Merged(std::vector<SDL_Rect> rects, size_t most) {
  // Overlapping and nearly touching rectangles first, until none is left to merge cheaply.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size();) {
        if (SDL_HasIntersection(&rects[i], &rects[j]) || Waste(rects[i], rects[j]) <= kCheapWaste) {
          rects[i] = Union(rects[i], rects[j]);
          rects[j] = rects.back();
          rects.pop_back();
          merged = true;
        } else {
          ++j;
        }
      }
  }
  // Then the pairs whose union wastes least.
  while (rects.size() > most) {
    size_t bestI = 0, bestJ = 1;
    int64_t least = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        if (const int64_t waste = Waste(rects[i], rects[j]); waste < least)
          least = waste, bestI = i, bestJ = j;
    rects[bestI] = Union(rects[bestI], rects[bestJ]);
    rects[bestJ] = rects.back();
    rects.pop_back();
  }
  return rects;
}

}  // namespace engine
