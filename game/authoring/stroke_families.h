// The strokes the solver tries on a level: arcs, domes, walls, ramps, lids and cups, over or
// beside each dog and over every pair of dogs, in sizes from a tight fit to the ink's reach.
#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"

namespace inkwall {

struct CandidateStroke {
  // One of StrokeFamilies(): "dome", "arc", "wall", "ramp", "lid" or "cup" about the dogs, or
  // "bridge", "tray" or "shield" on the level's things (terrain_strokes.h), or "generic", a
  // stroke a player draws without reading the level (generic_strokes.h).
  std::string family;
  // The dog (or dogs) it is drawn about, by index in the level's list.
  std::string around;
  // Corners in level units, drawn straight from one to the next.
  std::vector<engine::Vec2> corners;

  float Length() const;
};

// The family names in the order they are made, for reports.
const std::vector<std::string>& StrokeFamilies();

// Every candidate about dogs at these places (level units, each dog's centre) that is no
// longer than `ink` level units; a dog's ground is taken to be just below it.
std::vector<CandidateStroke> CandidateStrokes(const std::vector<engine::Vec2>& dogs, float ink);

}  // namespace inkwall
