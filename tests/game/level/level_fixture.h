// A game screen and two small levels for the level flow: the game manager and its labels,
// gauge, stars and tick from content, the navigation, sound and analytics managers, a
// camera, physics, tweens and a finger, and the trace records of the run.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween_system.h"
#include "game/drawing/drawing_manager.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"
#include "game/screens/ui_navigation.h"
#include "tests/game/support/game_fixture.h"

namespace inkwall {

class LevelFixture : public GameFixture {
 public:
  // `controllerFields` is merged over the LevelController fields of both levels;
  // `extraChildren` (a JSON array) is added to both levels' children.
  explicit LevelFixture(const std::string& controllerFields = "{}", const std::string& extraChildren = "[]");
  ~LevelFixture();

  // Runs the callback that the level controller handed to the level's drawing component,
  // as a finished stroke does.
  void CompleteStroke();

  LevelController& level() const;
  DrawingManager& drawing() const;
  // An object of the game screen or of the level by path from its root.
  engine::Object& Screen(std::string_view path) const;
  engine::Object& InLevel(std::string_view path) const;
  bool Shown(std::string_view screenPath) const { return Screen(screenPath).activeSelf(); }
  // Trace records of a type, or those whose field equals a value.
  std::vector<nlohmann::json> Records(std::string_view type) const;
  int Count(std::string_view type, std::string_view field, std::string_view value) const;

  engine::TweenSystem tweens{scene};
  UINavigation* navigation = nullptr;
  GameManager* game = nullptr;
  engine::Object* gameScreen = nullptr;
  std::vector<std::pair<std::string, nlohmann::json>> records;
};

}  // namespace inkwall
