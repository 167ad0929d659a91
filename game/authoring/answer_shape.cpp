/*
 * Turns a level's hint into points measured from one dog, and tells how far two such point sets
 * lie apart. ShapeOf samples the path and keeps the box around it. PartApart and ShapesApart try a
 * pair both as it is and mirrored, and use the boxes to rule a pairing out before OneWay compares
 * every point with every other.
 */
#include "game/authoring/answer_shape.h"

#include <algorithm>
#include <limits>

#include "game/authoring/generic_strokes.h"

namespace inkwall {
namespace {

using engine::Vec2;

// Level units between the points a shape is sampled at.
constexpr float kSampleStep = 0.05f;

// Compares squared distances and takes one root at the end: from (0,0) and (3,0) to (0,0) alone
// gives 3. An empty `from` gives 0.
float OneWay(const std::vector<Vec2>& from, const std::vector<Vec2>& to, bool mirrored) {
  float farthest = 0;
  for (Vec2 p : from) {
    if (mirrored) p.x = -p.x;
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2& q : to) nearest = std::min(nearest, glm::dot(p - q, p - q));
    farthest = std::max(farthest, nearest);
  }
  return std::sqrt(farthest);
}

// How far `part`'s box reaches out of `whole`'s, mirrored or not: no point of `part` lies
// nearer to `whole` than that.
float OutOfBox(const AnswerShape& part, const AnswerShape& whole, bool mirrored) {
  // Negating x swaps left and right, so a box from 1 to 3 becomes one from -3 to -1.
  const Vec2 low = mirrored ? Vec2{-part.high.x, part.low.y} : part.low;
  const Vec2 high = mirrored ? Vec2{-part.low.x, part.high.y} : part.high;
  const Vec2 out = glm::max(whole.low - low, high - whole.high);
  return std::max({0.f, out.x, out.y});
}

}  // namespace

std::optional<AnswerShape> ShapeOf(const LevelLayout& layout) {
  const std::vector<Vec2> dogs = DogPlaces(layout);
  if (layout.hint.size() < 2 || dogs.empty()) return std::nullopt;
  Vec2 low = layout.hint.front(), high = low;
  for (const Vec2& p : layout.hint) low = glm::min(low, p), high = glm::max(high, p);
  const Vec2 middle = (low + high) / 2.f;
  // Nearness is measured to the middle of the hint's box, not to its path; on a tie the earlier
  // dog wins.
  const Vec2 dog = *std::min_element(dogs.begin(), dogs.end(), [&](Vec2 a, Vec2 b) {
    return glm::distance(a, middle) < glm::distance(b, middle);
  });
  AnswerShape shape;
  for (size_t i = 1; i < layout.hint.size(); ++i) {
    const Vec2 from = layout.hint[i - 1], to = layout.hint[i];
    // Truncated, so a stretch of 0.12 gets 2 steps of 0.06. The minimum of 1 keeps repeated points
    // from dividing by zero.
    const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / kSampleStep));
    for (int k = 0; k < steps; ++k)
      shape.points.push_back(from + (to - from) * (static_cast<float>(k) / steps) - dog);
  }
  // Each stretch stops short of its end, where the next one begins, so the last point is added
  // here.
  shape.points.push_back(layout.hint.back() - dog);
  shape.low = low - dog;
  shape.high = high - dog;
  return shape;
}

float PartApart(const AnswerShape& part, const AnswerShape& whole, float beyond) {
  float best = std::numeric_limits<float>::max();
  for (bool mirrored : {false, true})
    if (OutOfBox(part, whole, mirrored) <= beyond)
      best = std::min(best, OneWay(part.points, whole.points, mirrored));
  return best;
}

float ShapesApart(const AnswerShape& a, const AnswerShape& b, float beyond) {
  float best = std::numeric_limits<float>::max();
  for (bool mirrored : {false, true})
    if (std::max(OutOfBox(a, b, mirrored), OutOfBox(b, a, mirrored)) <= beyond)
      best = std::min(best,
                      std::max(OneWay(a.points, b.points, mirrored), OneWay(b.points, a.points, mirrored)));
  return best;
}

}  // namespace inkwall
