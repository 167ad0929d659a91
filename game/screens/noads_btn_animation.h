// A button that shakes and fills its first child's image step by step, every 5.8 s; it
// starts once and ends for good the first time the button is hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace inkwall {

class NoadsBtnAnimation : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine Cycle();
};

}  // namespace inkwall
