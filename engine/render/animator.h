// Which named animation state an object is in and how long it has been in it, and the pose
// its state definition gives at that time, which the renderer applies to the sprite drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/animation_pose.h"
#include "engine/render/animation_state.h"

namespace engine {

class Animator : public Component {
 public:
  // Played from its start each time the animator becomes enabled (empty: keep the state).
  std::string defaultState;
  // How fast the state time runs against the scene's scaled time.
  float speed = 1;
  // What each state looks like; a state played without a definition draws the sprite as is.
  std::vector<AnimationState> states;

  // Switches to `state` from its start. Playing the state already playing carries on
  // unless `restart` asks to start it over.
  void Play(std::string_view state, bool restart = false);
  const std::string& currentState() const { return state_; }
  // Scaled seconds since the current state started, times `speed`.
  float stateTime() const { return stateTime_; }
  // The definition of the state named `name`, or null when there is none.
  const AnimationState* FindState(std::string_view name) const;
  // How the current state draws the sprite at the current state time.
  AnimationPose Pose() const;

  void OnEnable() override;
  void Update() override;

 private:
  std::string state_;
  float stateTime_ = 0;
};

}  // namespace engine
