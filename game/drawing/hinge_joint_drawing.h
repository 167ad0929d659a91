// Carried by the drawing pointer: when the pointer touches the dog it tells the drawing part
// where, stops following the finger and stays pinned there for the rest of the level, so
// that the line ends at the dog.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec.h"

namespace inkwall {

class DrawingManager;

class HingeJointDrawing : public engine::Component {
 public:
  engine::Handle<DrawingManager> drawingMgr;
  // The pointer has touched the dog, and where it was then.
  bool isHit = false;
  engine::Vec2 hitPos{0, 0};

  void Awake() override;
  // Pinned before every physics step, so that the pointer pushes on what it touches the same
  // at any frame rate, and every frame, where it is shown.
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace inkwall
