// The ideas the level generator builds levels from: a footing the dogs stand on (open ground, a
// pit, an overhang, a cave with a skylight, a ledge, a pillar, a slope, steps, a tunnel, a
// valley, a moving platform, an ice bridge, a portal), where the hives hang (above, low at a
// side, below the dogs, in a niche), and the threats around (spikes, spiders, bombs, zappers,
// shuttles, crates, boulders, black holes, fans, ice, zones where no stroke may start,
// ponds), each placed at random within what keeps the idea readable, from a plan that names
// them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/authoring/level_builder.h"

namespace inkwall {

enum class Footing {
  open,
  pit,
  overhang,
  cave,
  ledge,
  pillar,
  slope,
  steps,
  tunnel,
  valley,
  moving,
  iceBridge,
  portal,
  // Two dogs: on the ground apart, or one high and one low.
  twoDogs,
  twoLevels,
};

// Where the hives hang: anywhere in the open sky, above the dogs, low at one side (the same
// side for all), below the dogs (for a dog up high), or in a niche of blocks open to one side.
enum class Hives { anywhere, above, side, below, niche };

enum class Threat {
  spike,
  spider,
  bomb,
  zapper,
  sweep,
  press,
  crate,
  boulder,
  blackHole,
  fan,
  iceShelter,
  noDrawZone,
  pond,
};

enum class Stroke { plain, hanging, heavy, pinned, vanishing };

struct LevelPlan {
  // A few words for reports: the idea the level asks the player to see.
  std::string idea;
  Footing footing = Footing::open;
  Hives hives = Hives::anywhere;
  int hiveCount = 1;
  std::vector<Threat> threats = {};
  Stroke stroke = Stroke::plain;
  bool walking = false;
  bool wide = false;
  // The footing twice, side by side, a dog on each (two pits, two pillars, two caves).
  bool twin = false;
};

// Builds the plan into `level` (ink and bees are the generator's to set), drawing every
// place and size from `random`.
void BuildPlan(const LevelPlan& plan, engine::Random& random, LevelBuilder& level);

}  // namespace inkwall
