// Carried by effect templates so that their instances vanish on their own: the object is
// destroyed three seconds after it woke, unless its creator destroyed it earlier.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace inkwall {

class AutoReleaseFX : public engine::Component {
 public:
  static constexpr float kLifetime = 3;

  void Awake() override;

 private:
  engine::Routine IE_Release();
};

}  // namespace inkwall
