// How alike two levels are, over the objects they place: their kinds, where they sit and
// their sizes, compared after the shift (and mirror) that lines them up best, so that a level
// moved sideways or flipped is still the level it copies.
#pragma once

#include <vector>

#include "game/authoring/level_layout.h"

namespace inkwall {

// Levels this alike or more are near-copies.
inline constexpr double kNearCopy = 0.85;

// 0 (nothing in common) to 1 (the same objects in the same places up to a shift or a
// mirror). Each object of one level is paired with at most one of the same kind in the
// other; a pair counts 1 in the same place and size, less with distance, nothing from
// kFarApart level units on; the sum is shared out over the larger level's objects.
double Similarity(const LevelLayout& a, const LevelLayout& b);

struct SimilarPair {
  int a = -1, b = -1;
  double similarity = 0;
};

// For each level, the other it is most like (-1 alone); for the whole list, the closest pair.
struct Nearest {
  std::vector<SimilarPair> ofLevel;
  SimilarPair closest;
};
Nearest NearestLevels(const std::vector<LevelLayout>& levels);

}  // namespace inkwall
