// The points a finger passes through, one a frame, when it draws straight lines through a
// stroke's corners: how the program draws a level's hint.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/vec.h"

namespace engine {
class ContentValue;
}  // namespace engine

namespace inkwall {

// The most points a path may have: hundreds of units of line at the usual steps (over a
// minute of drawing at a point a frame), far past the ink of any level.
inline constexpr size_t kMostFingerPoints = 5'000;

// Every corner, and between two corners evenly spaced points 0.12 to 0.24 units apart; two
// corners less than 0.24 apart get nothing between them. A path that would need more than
// kMostFingerPoints gets longer steps instead, so that it never has more.
std::vector<engine::Vec2> FingerPath(const std::vector<engine::Vec2>& corners);

// How many points FingerPath gives at its usual steps (past kMostFingerPoints too).
double FingerPathPoints(const std::vector<engine::Vec2>& corners);

// A content check for a hint's points as written: refuses (at the value) points whose path
// would need more than kMostFingerPoints.
void CheckHintPoints(const engine::ContentValue& points);

}  // namespace inkwall
