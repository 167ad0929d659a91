// Carried by the stroke template beside DestroyPath: in a level whose strokes vanish, once
// the stroke's time is running out it blinks through its last seconds, so that the player
// sees it is about to go. It only draws.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace inkwall {

class StrokeLifeCue : public engine::Component {
 public:
  // The blinking lasts this long at the end of the stroke's life, on and off this often.
  static constexpr float kWarningSeconds = 1.5f;
  static constexpr float kBlinkSeconds = 0.25f;
  // How much of its colour the line keeps while blinked off.
  static constexpr float kDimmed = 0.3f;

  // The drawing part has given the line its colours by now.
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Color startColor_, endColor_;
};

}  // namespace inkwall
