// Which levels fall to a generic stroke (generic_strokes.h): each stroke played on a few
// seeds, a level falls to one that wins on all of them; and how much of a list each family
// of generic strokes takes, which a list of levels that make the player think keeps small.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/authoring/level_layout.h"
#include "game/authoring/level_run.h"

namespace inkwall {

// The seeds a generic stroke must win, from the check's own.
inline constexpr int kGenericSeeds = 3;
// The most of a list that one family, or all of them together, may win.
inline constexpr double kMostOfOneFamily = 0.15;
inline constexpr double kMostOfAllFamilies = 0.40;

struct GenericFall {
  std::string family, name;
  // The fewest stars it earned over the seeds.
  int stars = 0;
  // Its length in level units: with less ink than that, the game cuts it.
  float length = 0;
};

struct GenericVerdict {
  // Every generic stroke that won on every seed.
  std::vector<GenericFall> falls;

  bool FallsTo(const std::string& family) const;
  // The most stars a generic stroke that wins the level earns on every seed; 0 when none wins.
  int BestStars() const;
  // "dome 0.8 about dog 0 (3 stars), ..." or "nothing".
  std::string Describe() const;
};

// Plays every generic stroke of each level on `seed`, and those that won again on the
// seeds after it; a verdict a level, in order. Throws engine::ForkedJobError when a play
// failed.
std::vector<GenericVerdict> JudgeGenericStrokes(const GameContent& content,
                                                const std::vector<LevelToPlay>& levels,
                                                const std::vector<LevelLayout>& layouts, uint32_t seed,
                                                int workers);

// The share of a run of levels that falls to each family (in GenericFamilies()' order) and to
// any of them.
struct FamilyShares {
  int first = 0, last = 0;
  std::vector<int> byFamily;
  int any = 0;

  int levels() const { return last - first + 1; }
};
FamilyShares SharesOf(const std::vector<GenericVerdict>& verdicts, int first, int last);

// What is wrong with a whole list's shares: a family past kMostOfOneFamily, all of them past
// kMostOfAllFamilies.
std::vector<std::string> ShareFaults(const FamilyShares& list);

}  // namespace inkwall
