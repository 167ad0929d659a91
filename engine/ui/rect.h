// An axis-aligned rectangle by its lower-left corner and its size, as UI layout and
// pointer hit tests use it (y grows upward, like screen points in conversions).
#pragma once

#include "engine/core/vec.h"

namespace engine {

struct Rect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // Edges count as inside, so a point on the border of two neighbours hits both.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max().x && p.y <= max().y; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
