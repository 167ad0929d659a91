// A small level for the drawing part: camera, physics, the game manager, the drawing
// pointer and stroke template from content, and a finger driven frame by frame.
#pragma once

#include <string>

#include "game/drawing/drawing_manager.h"
#include "game/level/game_manager.h"
#include "tests/game/support/game_fixture.h"

namespace inkwall {

class DrawingFixture : public GameFixture {
 public:
  // `managerFields` is the JSON of the DrawingManager's fields, merged over thin-stroke defaults.
  explicit DrawingFixture(const std::string& managerFields = "{}", const std::string& extraObjects = "");

  GameManager* game = nullptr;
  DrawingManager* drawing = nullptr;
  engine::Object* level = nullptr;
  int completions = 0;
};

}  // namespace inkwall
