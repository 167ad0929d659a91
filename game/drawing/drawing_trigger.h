// A trigger area of the level that the dog must never enter: when an object tagged "player"
// does, the stage becomes lost. Only the stage changes; no result follows, and the level
// neither counts down nor ends by itself from then on.
#pragma once

#include "engine/core/component.h"

namespace inkwall {

class DrawingTrigger : public engine::Component {
 public:
  // Off, the trigger never reacts.
  bool isTriggerWithPlayer = false;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// No behaviour: content that names it gets an empty component.
class DrawingTriggerPlayer : public engine::Component {};

}  // namespace inkwall
