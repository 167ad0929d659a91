// The game's mechanics as the level list must show them: each hazard, prop and stroke
// setting a level can use, how a level is seen to use it, and how many levels of the list
// use each.
#pragma once

#include <string>
#include <vector>

#include "game/authoring/level_layout.h"

namespace engine {
class TemplateLibrary;
}  // namespace engine

namespace inkwall {

// Every mechanic in at least this many of the game's 300 levels; a shorter list (while it is
// being written) owes the same share of itself, at least one level.
inline constexpr int kLevelsAMechanic = 10;
inline constexpr int kFullList = 300;
int LevelsOwedAMechanic(int listLength);

// The mechanics `layout` uses, by name.
std::vector<std::string> MechanicsOf(const LevelLayout& layout);
// The kinds of object the level places that are neither plain ground, walls, dogs and hives
// nor a mechanic's: a new prefab that the list of mechanics must learn.
std::vector<std::string> UnknownKinds(const LevelLayout& layout);

struct MechanicCount {
  std::string name;
  int levels = 0;
};

// The game's mechanics: those whose prefab the content has, and the stroke settings some
// level of the list uses, each with how many of `levels` use it, in the table's order.
std::vector<MechanicCount> CountMechanics(const std::vector<LevelLayout>& levels,
                                          const engine::TemplateLibrary& library);

// How many objects of mechanics a level places (a hazard, a prop): one of the difficulty's
// levers.
int MechanicObjects(const LevelLayout& layout);

}  // namespace inkwall
