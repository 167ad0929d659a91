// A polyline drawn through a list of points, with a width and a colour that run from its
// start to its end. The points are world positions, or local to the object when
// useWorldSpace is off (then the line moves, turns and scales with the object).
#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor;
  Color endColor;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first points; new ones start at the origin. A negative count means none.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 is refused with a log line (Get returns the origin).
  void SetPosition(int index, Vec2 position);
  Vec2 GetPosition(int index) const;
  // Replaces every point; the count becomes the number of points given.
  void SetPositions(std::vector<Vec2> positions) { positions_ = std::move(positions); }
  const std::vector<Vec2>& positions() const { return positions_; }

  // From the space the points are kept in to the world: none in world space, else the
  // object's transform.
  Affine2 pointsToWorld() const;

 private:
  bool IndexInRange(int index, const char* operation) const;

  std::vector<Vec2> positions_;
};

}  // namespace engine
