// A body that physics moves: dynamic (forces, gravity, contacts), kinematic (moved by its
// velocity or by game code, pushing dynamic bodies) or static. Box2D's result is written to
// the object's transform after each step; moving the transform in game code moves the body.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);

  // A body that is not simulated takes no part in physics: it neither moves nor touches,
  // and queries do not see its colliders. A disabled component or an inactive object
  // stops it the same way.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // Mass is 1 (or what SetMass set), or with auto mass the colliders' density x area.
  // Centre of mass and inertia come from the colliders either way (inertia scaled to the
  // mass). Box2D gives kinematic and static bodies no mass in the simulation.
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool autoMass);
  float mass() const;
  // Sets an explicit mass (ending auto mass); values of 0 or less become a tiny mass.
  void SetMass(float mass);
  // In the body's own space.
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 local);
  // Back to the colliders' centre of mass.
  void ResetCenterOfMass();
  // About the centre of mass.
  float inertia() const;

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // A force acts through the next step; an impulse changes the velocity at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  Vec2 position() const;
  // Degrees, counter-clockwise.
  float rotation() const;
  // Box2D's body: nullptr before the component woke, after it was destroyed, or without a
  // physics world.
  b2Body* body() const { return body_; }

 private:
  friend class Collider2D;
  friend class PhysicsWorld;
  friend class TargetJoint2D;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  struct Mass {
    float mass;
    Vec2 center;
    float inertia;  // about the centre
  };
  Mass ComputeMass() const;
  void ApplyMass();
  void UpdateEnabled();
  // Before each step (and each query): follows game code that moved the transform.
  void SyncFromTransform();
  // After each step: the body's place goes to the transform.
  void SyncToTransform();
  void Detach();
  // Makes the body in the world, where the transform is; its colliders attach themselves.
  void MakeBody();
  // The world is about to start afresh: keeps what the body was doing (its velocities) and
  // lets it go without touching Box2D.
  void LeaveWorld();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  float mass_ = 1;
  std::optional<Vec2> centerOfMass_;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  Vec2 velocity_{0, 0};        // until the body exists
  float angularVelocity_ = 0;  // until the body exists, degrees per second

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  bool live_ = false;                // between OnEnable and OnDisable
  bool gatheringColliders_ = false;  // in Awake, which sets the mass once after
  std::vector<Handle<Collider2D>> colliders_;
  Vec2 syncedPosition_{0, 0};
  float syncedRotation_ = 0;
  // The scene's placement count when the synced pose was taken from the transform: while
  // nothing up the chain moves after it, the transform has nothing new for the body.
  uint64_t syncedAt_ = 0;
  struct Pose {
    Vec2 position;
    float angle;  // radians
  };
  // The body's pose last written to the transform; unset once the transform moved the body.
  std::optional<Pose> writtenPose_;
};

}  // namespace engine
