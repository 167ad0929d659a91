// A black hole: once the stroke is complete it pulls each of its dogs toward itself with the
// same force at any distance, once a frame. It hurts no one; where it drags the dog does.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace inkwall {

class LevelContext;
class Player;

class BlackHoleController : public engine::Component {
 public:
  static constexpr float kPull = 50;

  engine::Handle<LevelContext> lvController;
  // The dogs it pulls.
  std::vector<engine::Handle<Player>> dogs;
  bool mSuck = false;

  void Awake() override;
  void Update() override;

 private:
  void StartPull();
};

}  // namespace inkwall
