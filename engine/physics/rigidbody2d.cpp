/*
 * Keeps one Box2D body in step with a component's settings and its object's transform. Setters
 * store their value and pass it on if the body exists, so values set earlier take effect when the
 * body is made. Mass, centre and inertia are computed afresh from the attached colliders and reach
 * Box2D through ApplyMass. The pose travels both ways, from the transform before a step and back
 * to it afterwards, and the remembered poses keep the body's own writes from being taken for moves
 * by game code.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/core/scene.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/target_joint2d.h"

namespace engine {
namespace {

// The least mass SetMass accepts, and part of the margin that ApplyMass keeps above the centre's
// share of the inertia.
constexpr float kTinyMass = 0.0001f;

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type_ == type) return;
  type_ = type;
  if (!body_) return;
  // Box2D drops the body's contacts and finds them again in the next step.
  ContactTracker::RebuildGuard guard(world_->contacts());
  body_->SetType(ToB2(type));
  // SetType makes Box2D recompute the mass from the fixtures' densities, which would lose an
  // explicit mass or centre, so ours is put back.
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  UpdateEnabled();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
  useAutoMass_ = autoMass;
  ApplyMass();
}

// Computed from the colliders rather than read from Box2D, so it also answers before the body
// exists and for static and kinematic bodies, whose mass in Box2D is 0.
float Rigidbody2D::mass() const { return ComputeMass().mass; }

void Rigidbody2D::SetMass(float mass) {
  useAutoMass_ = false;
  mass_ = std::max(mass, kTinyMass);
  ApplyMass();
}

Vec2 Rigidbody2D::centerOfMass() const { return ComputeMass().center; }

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
  centerOfMass_ = local;
  ApplyMass();
}

void Rigidbody2D::ResetCenterOfMass() {
  centerOfMass_.reset();
  ApplyMass();
}

float Rigidbody2D::inertia() const { return ComputeMass().inertia; }

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(ToB2Amount(scale));
}

// The step changes the body's velocity, so velocity_ is stale while a body exists; it counts only
// without one.
Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2Amount(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(ToB2Angle(degreesPerSecond));
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  // Changing the fixed rotation makes Box2D reset the mass data from the fixtures, so ours must
  // follow it.
  ApplyMass();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // Without a body the push is dropped, not kept for later as a velocity is.
  if (!body_) return;
  if (mode == ForceMode2D::Force)
    body_->ApplyForceToCenter(ToB2Amount(force), true);
  else
    body_->ApplyLinearImpulseToCenter(ToB2Amount(force), true);
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position(); }

float Rigidbody2D::rotation() const {
  return body_ ? glm::degrees(body_->GetAngle()) : transform().rotation();
}

// An explicit mass scales the colliders' inertia by the same ratio: colliders of mass 4 and
// inertia 2 under a mass of 1 give 2 x 1/4 = 0.5. Colliders without mass leave the inertia
// unscaled, which also avoids a division by zero.
Rigidbody2D::Mass Rigidbody2D::ComputeMass() const {
  MassSum total;
  for (const auto& handle : colliders_)
    if (const Collider2D* collider = handle.get()) total += collider->massSum();
  Mass result;
  result.mass = useAutoMass_ ? static_cast<float>(total.mass) : mass_;
  result.center = centerOfMass_.value_or(total.center());
  double inertia = total.centroidInertia();
  if (!useAutoMass_ && total.mass > 0) inertia *= mass_ / total.mass;
  result.inertia = static_cast<float>(std::max(inertia, 0.0));
  return result;
}

void Rigidbody2D::ApplyMass() {
  // Box2D ignores mass data on bodies that are not dynamic; SetBodyType calls this again when one
  // becomes dynamic.
  if (!body_ || type_ != RigidbodyType2D::Dynamic || gatheringColliders_) return;
  const Mass m = ComputeMass();
  b2MassData data;
  // Box2D gives a body of no mass a mass of 1.
  data.mass = m.mass > 0 ? ToB2Amount(m.mass) : 0;
  data.center = engine::ToB2(m.center);
  // Box2D takes inertia about the body's origin, and takes the centre's share back off in
  // floats: far from the origin that share would swallow a small inertia whole, so some is
  // kept above it. Without any inertia, the body does not turn.
  const float share = (data.mass > 0 ? data.mass : 1) * b2Dot(data.center, data.center);
  const float inertia = ToB2Size(m.inertia);
  // With mass 2 and centre (3, 4) the share is 50. An inertia of 0.000001 would vanish in the
  // float sum, so the floor of 50 x 1.0001 + 0.0001, about 50.005, wins and leaves Box2D about
  // 0.005 after it subtracts the share.
  data.I = inertia > 0 ? std::max(inertia + share, share * (1 + 1e-4f) + kTinyMass) : 0;
  body_->SetMassData(&data);
}

void Rigidbody2D::UpdateEnabled() {
  if (!body_) return;
  const bool enabled = live_ && simulated_;
  if (body_->IsEnabled() != enabled) body_->SetEnabled(enabled);
}

void Rigidbody2D::Awake() {
  world_ = PhysicsWorld::Join(*this, "Rigidbody2D");
  if (!world_) return;
  MakeBody();
  // Colliders already in this tree sat on the ground or on a body further up. The mass is
  // set once they are all here.
  gatheringColliders_ = true;
  for (Collider2D* collider : object().GetComponentsInChildren<Collider2D>()) collider->Refresh();
  gatheringColliders_ = false;
  ApplyMass();
}

void Rigidbody2D::MakeBody() {
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position = engine::ToB2(transform().position());
  def.angle = ToB2Angle(transform().rotation());
  def.linearVelocity = ToB2Amount(velocity_);
  def.angularVelocity = ToB2Angle(angularVelocity_);
  def.gravityScale = ToB2Amount(gravityScale_);
  def.fixedRotation = freezeRotation_;
  // The body starts disabled and UpdateEnabled decides: in Awake live_ is still false, so it waits
  // for OnEnable, while a component that is already live gets an enabled body at once.
  def.enabled = false;
  body_ = world_->box2d().CreateBody(&def);
  syncedPosition_ = transform().position();
  syncedRotation_ = transform().rotation();
  syncedAt_ = scene().placementChanges();
  writtenPose_.reset();
  UpdateEnabled();
}

// The velocities must be read before body_ is cleared, as the getters then fall back to the stored
// fields. MakeBody starts the next body with them; world_ stays set for that, unlike in Detach.
void Rigidbody2D::LeaveWorld() {
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  body_ = nullptr;
  colliders_.clear();
}

void Rigidbody2D::OnEnable() {
  live_ = true;
  UpdateEnabled();
}

void Rigidbody2D::OnDisable() {
  live_ = false;
  UpdateEnabled();
}

// Colliders and joints drop their Box2D pointers before DestroyBody frees what these point to, and
// the joint list is walked while it still exists. The handles are moved out first, so the list
// survives for the second pass, which runs once this component has left the world.
void Rigidbody2D::OnDestroy() {
  if (!world_) return;
  // Box2D destroys the fixtures and joints with the body.
  const auto attached = std::exchange(colliders_, {});
  for (const auto& handle : attached)
    if (Collider2D* collider = handle.get()) collider->ForgetShapes();
  for (b2JointEdge* edge = body_->GetJointList(); edge; edge = edge->next)
    if (auto* joint = reinterpret_cast<TargetJoint2D*>(edge->joint->GetUserData().pointer)) joint->Forget();
  world_->box2d().DestroyBody(body_);
  body_ = nullptr;
  world_->Unregister(*this);
  world_ = nullptr;
  // Colliders that stay find the next body up, or the ground.
  for (const auto& handle : attached)
    if (Collider2D* collider = handle.get(); collider && !collider->object().destroyed()) collider->Refresh();
}

void Rigidbody2D::Detach() {
  world_ = nullptr;
  body_ = nullptr;
  colliders_.clear();
}

void Rigidbody2D::SyncFromTransform() {
  // A disabled body is skipped without touching syncedAt_, so a move made meanwhile is still
  // noticed once it is enabled again.
  if (!body_ || !body_->IsEnabled() || transform().chainMovedAt() <= syncedAt_) return;
  const Vec2 position = transform().position();
  const float rotation = transform().rotation();
  // Something up the chain moved but this pose came out the same. Placing the body anyway would
  // wake it for nothing.
  if (position == syncedPosition_ && rotation == syncedRotation_) return;
  body_->SetTransform(engine::ToB2(position), ToB2Angle(rotation));
  // SetTransform leaves a sleeping body asleep, and it would then hang at its new place without
  // falling.
  if (type_ != RigidbodyType2D::Static) body_->SetAwake(true);
  writtenPose_.reset();
  syncedPosition_ = position;
  syncedRotation_ = rotation;
  syncedAt_ = scene().placementChanges();
}

void Rigidbody2D::SyncToTransform() {
  if (!body_ || !body_->IsEnabled() || type_ == RigidbodyType2D::Static) return;
  const Pose pose{FromB2(body_->GetPosition()), body_->GetAngle()};
  // A body asleep where it was last written (not one that fell asleep in this step, which
  // moved first) would write its transform the same again.
  if (!body_->IsAwake() && writtenPose_ && writtenPose_->position == pose.position &&
      writtenPose_->angle == pose.angle)
    return;
  transform().SetPosition(pose.position);
  transform().SetRotation(glm::degrees(pose.angle));
  writtenPose_ = pose;
  // Read back from the transform, not copied from the pose: the conversion to degrees and the trip
  // through parents can round, and SyncFromTransform compares exactly. The count is taken after
  // both writes, so that they do not look like new moves.
  syncedPosition_ = transform().position();
  syncedRotation_ = transform().rotation();
  syncedAt_ = scene().placementChanges();
}

}  // namespace engine
