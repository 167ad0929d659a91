// The plans the level generator makes the list from: each a different idea (a footing, where
// the hives hang, the threats, the stroke's kind), in three tiers (the terrain alone, one
// mechanic, two or three together), and which plan each place of the list gets: the tiers
// open as the list goes on and no plan serves more than kUsesAPlan places.
#pragma once

#include <vector>

#include "game/authoring/level_recipes.h"

namespace inkwall {

// The list's places the generator knows: from kFirstPlanned on it makes the list; from
// kFirstReworked it may make again the hand-made levels that introduce the mechanics one at a
// time, each under the idea of the one it replaces, but for those kept as they were made
// (KeptByHand). The lessons before kFirstReworked are made by hand only.
inline constexpr int kFirstReworked = 5;
inline constexpr int kFirstPlanned = 44;
inline constexpr int kLastPlanned = 299;
inline constexpr int kUsesAPlan = 5;

struct TieredPlan {
  // 1: terrain alone; 2: one mechanic; 3: two or three mechanics together.
  int tier;
  LevelPlan plan;
};

const std::vector<TieredPlan>& Plans();

// Whether the hand-made level at `index` (before kFirstPlanned) stays as it was made.
bool KeptByHand(int index);

// The plan of list index `index` (kFirstReworked to kLastPlanned, not kept by hand).
const LevelPlan& PlanAt(int index);

// The plans that may make the level of a place, in order: its own, then the others of its
// tier round the table from it, then those of the other tiers (for a place whose own plan
// made nothing, or has served its places).
std::vector<const LevelPlan*> PlansFor(int index);

}  // namespace inkwall
