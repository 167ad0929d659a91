// The strokes a player draws without reading the level: domes of three sizes, a roof, a lid,
// a wall on either side, a box, a lean-to and a ramp, about each dog (and all dogs together)
// and across the way from the nearest threat. A level one of them wins asks nothing new.
#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"
#include "game/authoring/level_layout.h"

namespace inkwall {

struct GenericStroke {
  // One of GenericFamilies().
  std::string family;
  // The stroke and what it is drawn about, for reports: "dome 0.8 about dog 0".
  std::string name;
  // Corners in level units, drawn straight from one to the next.
  std::vector<engine::Vec2> corners;

  float Length() const;
};

// The family names in the order of the tables: dome, roof, lid, wall, box, lean-to, ramp.
const std::vector<std::string>& GenericFamilies();

// Every generic stroke about the level's dogs (a dog that a portal carries counts where it
// comes out too): whatever the level's ink, as a player draws them before looking at the
// gauge; the game cuts a stroke where the ink runs out, so one longer than the ink is also
// drawn from its other end.
std::vector<GenericStroke> GenericStrokes(const LevelLayout& layout);

// The places a dog of the level is in danger, in level units: each dog's centre, and a dog
// carried out of each portal's exit, where it comes to rest.
std::vector<engine::Vec2> DogPlaces(const LevelLayout& layout);

}  // namespace inkwall
