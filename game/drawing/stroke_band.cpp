/*
 * Widens a line of points into two sides and joins them into one closed outline. Both refreshes
 * fill the angles first and then let Place turn angles and widths into side points, so Place needs
 * angles_ to cover every point. The size of angles_ also serves as the memory of how many points
 * the previous refresh saw.
 */
#include "game/drawing/stroke_band.h"

#include "game/drawing/stroke_outline.h"

namespace inkwall {

void StrokeBand::Clear() {
  unchanged_ = 0;
  angles_.clear();
  plus_.clear();
  minus_.clear();
}

void StrokeBand::Place(std::span<const engine::Vec2> points, size_t from, float widthStart, float widthEnd) {
  const int last = static_cast<int>(points.size()) - 1;
  plus_.resize(points.size());
  minus_.resize(points.size());
  for (size_t i = from; i < points.size(); ++i) {
    const engine::Vec2 o = StrokeOutline::Offset(
        angles_[i], StrokeOutline::Width(static_cast<int>(i), last, widthStart, widthEnd));
    plus_[i] = points[i] + o;
    minus_[i] = points[i] - o;
  }
}

void StrokeBand::RefreshWhileDrawing(std::span<const engine::Vec2> points, float widthStart, float widthEnd,
                                     float& colliderAngle) {
  const size_t count = points.size();
  // One point more than last time: only the former newest point's angle changed.
  const bool grewByOne = count > 0 && angles_.size() + 1 == count;
  // Going from 4 points to 5 gives 3: point 3 had no successor before and now aims at point 4. Any
  // other change in count starts again from 0.
  const size_t firstAngle = grewByOne && count >= 2 ? count - 2 : 0;
  angles_.resize(count);
  for (size_t i = firstAngle; i < count; ++i) {
    angles_[i] = StrokeOutline::Angle(points[i], i + 1 < count ? points[i + 1] : points[i]);
    colliderAngle = angles_[i];
  }
  unchanged_ = widthStart == widthEnd ? firstAngle : 0;
  Place(points, unchanged_, widthStart, widthEnd);
}

void StrokeBand::BuildAtRelease(std::span<const engine::Vec2> samples, float widthStart, float widthEnd,
                                float& colliderAngle) {
  angles_.resize(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // A single sample computes no angle and takes the colliderAngle the caller passed in.
    if (i + 1 < samples.size()) colliderAngle = StrokeOutline::Angle(samples[i], samples[i + 1]);
    angles_[i] = colliderAngle;
  }
  unchanged_ = 0;
  Place(samples, 0, widthStart, widthEnd);
}

std::vector<engine::Vec2> StrokeBand::Outline() const {
  // The minus side is reversed so that the two sides join at the first point instead of jumping
  // the stroke's length.
  std::vector<engine::Vec2> outline(minus_.rbegin(), minus_.rend());
  outline.insert(outline.end(), plus_.begin(), plus_.end());
  return outline;
}

}  // namespace inkwall
