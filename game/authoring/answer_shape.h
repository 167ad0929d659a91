// A level's answer as a shape: its hint placed relative to the dog it protects, so that two
// levels answered by the same stroke about their dogs show the same shape wherever the dogs
// stand; and how far apart two such shapes are.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/vec.h"
#include "game/authoring/level_layout.h"

namespace inkwall {

// Level units: answers this close are the same shape, and no shape may answer more than
// kMostLevelsAShape levels.
inline constexpr float kSameShape = 0.2f;
inline constexpr int kMostLevelsAShape = 3;

struct AnswerShape {
  // The hint's path, every few hundredths of a unit, less the place of the dog nearest it.
  std::vector<engine::Vec2> points;
  // The corners of the box around them.
  engine::Vec2 low{0, 0}, high{0, 0};
};

// The shape of the level's hint; none without a hint or a dog.
std::optional<AnswerShape> ShapeOf(const LevelLayout& layout);

// Level units, the better of the shapes as they are and one mirrored left to right: how far
// the farthest point of `part` lies from `whole` (0: `part` lies along `whole`), or more
// than `beyond` as soon as that is sure.
float PartApart(const AnswerShape& part, const AnswerShape& whole, float beyond);
// The same both ways (the Hausdorff distance): how far apart the two shapes are.
float ShapesApart(const AnswerShape& a, const AnswerShape& b, float beyond);

}  // namespace inkwall
