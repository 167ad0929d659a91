// The ideas the level generator builds levels from: a footing the dogs stand on (open, a pit,
// an alcove, a corner, a pillar, a slope down to danger, a portal) and the threats around
// them (hives, spikes, spiders, bombs, zappers, shuttles, crates, boulders, black holes,
// fans, ice, zones where no stroke may start), each placed at random within what keeps the
// idea readable, from a plan that names them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/authoring/level_builder.h"

namespace inkwall {

enum class Footing { open, pit, alcove, corner, pillar, twoDogs, slopeToZapper, slopeToPond, portal };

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
};

enum class Stroke { plain, hanging, heavy, pinned, vanishing };

struct LevelPlan {
  LevelPlan(std::string idea, Footing footing, std::vector<Threat> threats = {}, int hives = 1,
            Stroke stroke = Stroke::plain, bool walking = false, bool wide = false)
      : idea(std::move(idea)),
        footing(footing),
        threats(std::move(threats)),
        hives(hives),
        stroke(stroke),
        walking(walking),
        wide(wide) {}

  // A few words for reports: what the level asks.
  std::string idea;
  Footing footing;
  std::vector<Threat> threats;
  int hives;
  Stroke stroke;
  bool walking;
  bool wide;
};

// Builds the plan into `level` (ink and bees are the generator's to set), drawing every
// place and size from `random`.
void BuildPlan(const LevelPlan& plan, engine::Random& random, LevelBuilder& level);

}  // namespace inkwall
