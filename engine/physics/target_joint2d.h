// Pulls a point of its object's Rigidbody2D towards a target in the world with a spring of
// limited force (Box2D's mouse joint): the bees' homing and anything dragged by a finger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

class b2MouseJoint;

namespace engine {

class PhysicsWorld;

class TargetJoint2D : public Component {
 public:
  // Where the anchor is pulled to, in world space. Until it is set, the target is where the
  // anchor was when the joint connected, which holds the body where it is.
  Vec2 target() const { return target_; }
  void SetTarget(Vec2 worldPoint);
  // The pulled point, in the body's own space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 localPoint);
  float maxForce() const { return maxForce_; }
  void SetMaxForce(float force);
  // The spring's frequency in hertz and its damping ratio (1: critically damped).
  float frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float ratio);

  // Box2D's joint; nullptr while disabled or without a Rigidbody2D on the object.
  b2MouseJoint* joint() const { return joint_; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Connect();
  void Disconnect();
  // Before each step: connects once there is a body and sets the spring for the body's
  // current mass.
  void Prepare();
  void UpdateSpring();
  // The body went away and took the joint with it.
  void Forget() { joint_ = nullptr; }
  void Detach();

  Vec2 target_{0, 0};
  bool targetSet_ = false;
  Vec2 anchor_{0, 0};
  float maxForce_ = 1000;
  float frequency_ = 5;
  float dampingRatio_ = 1;

  PhysicsWorld* world_ = nullptr;
  b2MouseJoint* joint_ = nullptr;
  bool live_ = false;
};

}  // namespace engine
