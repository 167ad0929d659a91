// The two sides of a stroke's outline, kept between collider refreshes: while the stroke
// grows at its end, only the cross-sections that changed are computed again.
#pragma once

#include <span>
#include <vector>

#include "engine/core/vec.h"

namespace inkwall {

class StrokeBand {
 public:
  void Clear();

  // While drawing, over every point (the newest one cut vertically). With equal widths
  // only the two newest cross-sections change; a taper moves every width, so all are redone.
  void RefreshWhileDrawing(std::span<const engine::Vec2> points, float widthStart, float widthEnd,
                           float& colliderAngle);
  // At release, over the samples: the last sample keeps the angle of the one before.
  void BuildAtRelease(std::span<const engine::Vec2> samples, float widthStart, float widthEnd,
                      float& colliderAngle);

  // How many leading cross-sections the last refresh left as they were.
  size_t unchanged() const { return unchanged_; }
  // q_i + o_i and q_i - o_i, from the first point to the last.
  const std::vector<engine::Vec2>& plusSide() const { return plus_; }
  const std::vector<engine::Vec2>& minusSide() const { return minus_; }
  // The closed outline: q_m - o_m, ..., q_0 - o_0, q_0 + o_0, ..., q_m + o_m.
  std::vector<engine::Vec2> Outline() const;

 private:
  void Place(std::span<const engine::Vec2> points, size_t from, float widthStart, float widthEnd);

  std::vector<float> angles_;
  size_t unchanged_ = 0;
  std::vector<engine::Vec2> plus_, minus_;
};

}  // namespace inkwall
