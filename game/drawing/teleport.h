// A trigger area that moves whatever enters it by the vector from the teleport to endPos,
// through a carrier object; the moved object keeps its parent, speed and spin.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace inkwall {

class Teleport : public engine::Component {
 public:
  // Where entering objects go (relative to the teleport), and the object that takes them.
  engine::Handle<engine::Object> endPos;
  engine::Handle<engine::Object> carrier;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace inkwall
