// The points a finger passes through, one a frame, when it draws straight lines through a
// stroke's corners: how the program draws a level's hint.
#pragma once

#include <vector>

#include "engine/core/vec.h"

namespace inkwall {

// Every corner, and between two corners evenly spaced points 0.12 to 0.24 units apart; two
// corners less than 0.24 apart get nothing between them.
std::vector<engine::Vec2> FingerPath(const std::vector<engine::Vec2>& corners);

}  // namespace inkwall
