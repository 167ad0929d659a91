// How alike two levels are as a player sees them: the same things in the same places once
// the levels are moved onto each other (a level slid sideways or mirrored is the level it
// copies, wherever its dog stands), or the same answer about the dogs among the same kinds
// of things (the hive elsewhere, one more of something the answer does not need).
#pragma once

#include <optional>
#include <vector>

#include "game/authoring/answer_shape.h"
#include "game/authoring/level_layout.h"

namespace inkwall {

// Levels this alike or more are near-copies.
inline constexpr double kNearCopy = 0.85;

// A level as it is compared: its layout and the shape of its answer.
struct ComparedLevel {
  explicit ComparedLevel(LevelLayout layout);

  LevelLayout layout;
  std::optional<AnswerShape> answer;
};

// 0 (nothing in common) to 1, the better of:
// - placement: each object of one level paired with at most one of the same kind in the
//   other, after the shift (putting a dog or a hive on one of the other's) and mirror that
//   line them up best; a pair counts 1 in the same place and size, less with distance,
//   nothing from kFarApart level units on; the sum shared out over the larger level's
//   objects;
// - answer: how nearly one level's hint lies along the other's, relative to their dogs (1
//   along it, nothing from 2.5 level units off), times the share of the smaller level's
//   things (the ground aside) that the other has of the same kind.
double Similarity(const ComparedLevel& a, const ComparedLevel& b);
double PlacementSimilarity(const LevelLayout& a, const LevelLayout& b);
double AnswerSimilarity(const ComparedLevel& a, const ComparedLevel& b);
double KindsShared(const LevelLayout& a, const LevelLayout& b);

struct SimilarPair {
  int a = -1, b = -1;
  double similarity = 0;
};

// For each level, the other it is most like (-1 alone); for the whole list, the closest pair.
struct Nearest {
  std::vector<SimilarPair> ofLevel;
  SimilarPair closest;
};
Nearest NearestLevels(const std::vector<ComparedLevel>& levels);

// The levels whose answers are the same shape as level `i`'s (within kSameShape), itself
// among them; empty when it has no answer.
std::vector<int> SameAnswers(const std::vector<ComparedLevel>& levels, size_t i);

}  // namespace inkwall
