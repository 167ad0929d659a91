// How hard each level is, from what the player must think of (the mechanics it combines, an
// answer that no generic stroke gives, an answer away from the dogs) and from its other levers
// (stars, ink, bees, dogs, hives), and whether the list's difficulty rises from the first level
// to the last while easier levels come between the hard ones, so that the curve breathes.
#pragma once

#include <string>
#include <vector>

#include "game/authoring/level_layout.h"

namespace inkwall {

// One number from the levers a level author pulls: more mechanics together, an answer that
// no generic stroke gives (`obvious` false: generic_answers.h) and one drawn away from the
// dogs, fewer stars the best stroke reaches, less ink, more bees, dogs, hives, hazards and
// props.
double Difficulty(const LevelLayout& layout, int hintStars, bool obvious);

struct CurveBand {
  int first = 0, last = 0;
  double difficulty = 0, ink = 0, mechanics = 0, bees = 0;
  int threeStarHints = 0, obvious = 0;
};

struct CurveVerdict {
  // Empty: the curve rises and breathes (or the list is too short to judge).
  std::vector<std::string> faults;
  std::vector<CurveBand> bands;
  bool judged = false;
};

// Curves are judged on lists of at least this many levels, in ten bands.
inline constexpr int kShortestCurve = 30;
inline constexpr int kBands = 10;
// A band may be easier than the one before by this much, and the last band must be harder
// than the first by this much.
inline constexpr double kBandSlack = 0.5;
inline constexpr double kRise = 1.5;
// In every run of this many levels, one is easier than the level before it by kDip or more.
inline constexpr int kBreath = 6;
inline constexpr double kDip = 0.75;

// `layouts`, `hintStars` and `obvious` (a generic stroke wins the level) by level index.
CurveVerdict JudgeCurve(const std::vector<LevelLayout>& layouts, const std::vector<int>& hintStars,
                        const std::vector<bool>& obvious);

}  // namespace inkwall
