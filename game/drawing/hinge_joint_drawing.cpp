/*
 * A collision with an object tagged PLAYER latches isHit together with the position at that
 * moment, and from then on both update methods write that position back, until Awake clears the
 * latch.
 */
#include "game/drawing/hinge_joint_drawing.h"

#include <glm/vec3.hpp>

#include "engine/physics/collision2d.h"
#include "engine/physics/target_joint2d.h"
#include "game/core/tag.h"
#include "game/drawing/drawing_manager.h"

namespace inkwall {

void HingeJointDrawing::Awake() { isHit = false; }

void HingeJointDrawing::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::Object* other = collision.gameObject();
  if (!other || !other->CompareTag(Tag::PLAYER)) return;
  const engine::Vec2 at = transform().position();
  if (drawingMgr) drawingMgr->SetCollisionPoint(glm::vec3(at, 0));
  isHit = true;
  hitPos = at;
  // Left enabled, the joint would keep pulling the body off hitPos between two pins.
  if (auto* joint = GetComponent<engine::TargetJoint2D>()) joint->SetEnabled(false);
}

void HingeJointDrawing::FixedUpdate() {
  if (isHit) transform().SetPosition(hitPos);
}

void HingeJointDrawing::Update() {
  if (isHit) transform().SetPosition(hitPos);
}

}  // namespace inkwall
