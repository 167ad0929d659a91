// What every drawn component shares: where it sorts among the others. A renderer is shown
// while it is enabled and its object is active, so hiding one is disabling it.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

class Renderer : public Component {
 public:
  // The named sorting layer it is drawn in; within one layer, lower orders are drawn first.
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  bool visible() const { return isActiveAndEnabled(); }
};

}  // namespace engine
