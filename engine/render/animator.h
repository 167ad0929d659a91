// Which named animation state an object is in and how long it has been in it. States are
// only names here; the renderer turns a state and its time into procedural motion.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
 public:
  // Played from its start each time the animator becomes enabled (empty: keep the state).
  std::string defaultState;
  // How fast the state time runs against the scene's scaled time.
  float speed = 1;

  // Switches to `state` from its start. Playing the state already playing carries on
  // unless `restart` asks to start it over.
  void Play(std::string_view state, bool restart = false);
  const std::string& currentState() const { return state_; }
  // Scaled seconds since the current state started, times `speed`.
  float stateTime() const { return stateTime_; }

  void OnEnable() override;
  void Update() override;

 private:
  std::string state_;
  float stateTime_ = 0;
};

}  // namespace engine
