// Walks its body left and right with the A and D keys (A wins when both are held), at a
// speed set when it starts; the vertical speed stays the physics'.
#pragma once

#include "engine/core/component.h"

namespace inkwall {

class PlayerMovement : public engine::Component {
 public:
  static constexpr float kSpeed = 5;
  static constexpr const char* kLeftKey = "a";
  static constexpr const char* kRightKey = "d";

  // World units a second; set to kSpeed when it starts, whatever content holds.
  float Speed = kSpeed;
  // -1, 0 or +1: read from the keys each frame, applied each physics step.
  float movex = 0;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};

}  // namespace inkwall
