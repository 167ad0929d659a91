// A black hole: once the stroke is complete it pulls each of its dogs toward itself with the
// same force at any distance, at every physics step. It hurts no one; where it drags the dog
// does.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace inkwall {

class LevelContext;
class Player;

class BlackHoleController : public engine::Component {
 public:
  // The pull of one frame at 60 frames a second (frame_force.h).
  static constexpr float kPull = 50;

  engine::Handle<LevelContext> lvController;
  // The dogs it pulls.
  std::vector<engine::Handle<Player>> dogs;
  bool mSuck = false;

  void Awake() override;
  void FixedUpdate() override;

 private:
  void StartPull();
};

}  // namespace inkwall
