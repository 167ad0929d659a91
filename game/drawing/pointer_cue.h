// Carried by the drawing pointer: while a stroke is drawn and the pointer is held back (it
// has met the dog, the finger is over something no line may cross, or the ink is spent), the
// pointer's child "Stop" shows over it, so that the player sees why the line no longer
// follows the finger. (The pointer is scaled down to the line's width; the child is scaled
// back up in content.) It only draws.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Renderer;
}

namespace inkwall {

class DrawingManager;

class PointerCue : public engine::Component {
 public:
  // The level's drawing part is found by its object's name, "DrawingManager".
  void Start() override;
  // After the drawing part has moved on this frame.
  void LateUpdate() override;

 private:
  bool HeldBack() const;

  engine::Handle<DrawingManager> drawing_;
  engine::Handle<engine::Renderer> stop_;
};

}  // namespace inkwall
