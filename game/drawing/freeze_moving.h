// Holds a finished stroke body still while the next stroke is drawn, when the level's
// drawing part asks for it: static while the scene's `freeze` is set, dynamic otherwise.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/rigidbody2d.h"

namespace inkwall {

class DrawingManager;

class FreezeMoving : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody2D> rigiThis;
  // The level's drawing part: given by the stroke's finishing step that adds this
  // companion, else found when it starts on the object named "DrawingManager".
  engine::Handle<DrawingManager> drawingManager;

  void Start() override;
  void Update() override;
};

}  // namespace inkwall
