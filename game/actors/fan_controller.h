// A fan: every physics step it pushes its bodies and the player's stroke with a constant
// force, and once the stroke is complete it shows puffs of wind rising and fading from it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"

namespace engine {
class Object;
class Rigidbody2D;
}  // namespace engine

namespace inkwall {

class LevelContext;

class FanController : public engine::Component {
 public:
  // A puff rises from 1 to 5 units along the fan's own up in 0.7 seconds and fades out in
  // ten steps of 0.05 seconds.
  static constexpr float kPuffFrom = 1;
  static constexpr float kPuffTo = 5;
  static constexpr float kPuffSeconds = 0.7f;
  static constexpr int kFadeSteps = 10;
  static constexpr float kFadeStepSeconds = 0.05f;

  // The bodies it blows, besides the stroke.
  std::vector<engine::Handle<engine::Rigidbody2D>> playerRigLst;
  engine::Handle<LevelContext> lvController;
  // The push on each body, as the force of one frame at 60 frames a second (frame_force.h).
  engine::Vec2 force{0, 0};
  // The wind puff: a child of the fan with a sprite.
  engine::Handle<engine::Object> wind;
  bool mIsDrawComplete = false;

  // Shows one puff and starts the next when it has risen, forever.
  void LoopWind();

  void Awake() override;
  void FixedUpdate() override;

 private:
  void StartWind();
  engine::Routine IE_FadeWind();
};

}  // namespace inkwall
