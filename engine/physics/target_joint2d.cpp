#include "engine/physics/target_joint2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

void TargetJoint2D::SetTarget(Vec2 worldPoint) {
  target_ = worldPoint;
  targetSet_ = true;
  if (joint_) joint_->SetTarget(ToB2(worldPoint));
}

void TargetJoint2D::SetAnchor(Vec2 localPoint) {
  anchor_ = localPoint;
  // Box2D fixes the anchor when the joint is made.
  if (joint_) {
    Disconnect();
    Connect();
  }
}

void TargetJoint2D::SetMaxForce(float force) {
  maxForce_ = force;
  if (joint_) joint_->SetMaxForce(ToB2Size(force));
}

void TargetJoint2D::SetFrequency(float hertz) {
  frequency_ = hertz;
  UpdateSpring();
}

void TargetJoint2D::SetDampingRatio(float ratio) {
  dampingRatio_ = ratio;
  UpdateSpring();
}

void TargetJoint2D::Awake() { world_ = PhysicsWorld::Join(*this, "TargetJoint2D"); }

void TargetJoint2D::OnEnable() {
  live_ = true;
  Connect();
}

void TargetJoint2D::OnDisable() {
  live_ = false;
  Disconnect();
}

void TargetJoint2D::OnDestroy() {
  if (!world_) return;
  world_->Unregister(*this);
  world_ = nullptr;
}

void TargetJoint2D::Detach() {
  world_ = nullptr;
  joint_ = nullptr;
}

void TargetJoint2D::Connect() {
  if (!world_ || !live_ || joint_) return;
  Rigidbody2D* rigidbody = GetComponent<Rigidbody2D>();
  if (!rigidbody || !rigidbody->body()) return;
  b2MouseJointDef def;
  def.bodyA = world_->ground();
  def.bodyB = rigidbody->body();
  // The joint's anchor is the body point under def.target when it is made.
  def.target = def.bodyB->GetWorldPoint(ToB2(anchor_));
  def.maxForce = ToB2Size(maxForce_);
  // The joint hangs on the static ground body, which also carries every collider without a
  // body of its own (walls, thorns, borders); the pulled body must still touch those.
  def.collideConnected = true;
  b2LinearStiffness(def.stiffness, def.damping, ToB2Size(frequency_), ToB2Size(dampingRatio_), def.bodyA,
                    def.bodyB);
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = static_cast<b2MouseJoint*>(world_->box2d().CreateJoint(&def));
  if (!targetSet_) target_ = FromB2(def.target);
  joint_->SetTarget(ToB2(target_));
}

void TargetJoint2D::Disconnect() {
  if (!joint_) return;
  world_->box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

void TargetJoint2D::Prepare() {
  if (!joint_) Connect();
  UpdateSpring();
}

void TargetJoint2D::UpdateSpring() {
  if (!joint_) return;
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, ToB2Size(frequency_), ToB2Size(dampingRatio_), joint_->GetBodyA(),
                    joint_->GetBodyB());
  joint_->SetStiffness(stiffness);
  joint_->SetDamping(damping);
}

}  // namespace engine
