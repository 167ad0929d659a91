// The 2D physics of one scene on Box2D: the frame steps it once per fixed step after every
// component's FixedUpdate; it keeps bodies and transforms in step, filters contacts by layer, delivers
// contact and trigger callbacks after the step, and answers point and ray queries.
// Create it after its scene; let it go before the scene (or after the scene's Clear).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/core/scene_system.h"
#include "engine/core/vec.h"
#include "engine/physics/raycast_hit2d.h"

class b2Body;
class b2World;
struct b2Vec2;

namespace engine {

class Collider2D;
class ContactTracker;
class Rigidbody2D;
class TargetJoint2D;

class PhysicsWorld : public SceneSystem {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics world of that scene: Find gives nullptr when it has none, Of throws
  // std::logic_error.
  static PhysicsWorld* Find(const Scene& scene);
  static PhysicsWorld& Of(const Scene& scene);

  Scene& scene() const { return scene_; }
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // Colliders on layers a and b stop (or start again) touching each other.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // The oldest collider on the mask's layers that contains the point, or nullptr. Edge
  // colliders contain nothing.
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  // Every collider on the mask's layers that the segment meets, nearest first, each once
  // (where it is first met). As in Box2D, a polygon does not report a ray that starts inside it.
  std::vector<RaycastHit2D> RaycastAll(Vec2 from, Vec2 to, uint32_t layerMask = kAllLayers);

  // Brings Box2D's bodies and fixtures up to date with what game code did since the last
  // step: moved transforms, new parents, new layers. Each step and each query does it first,
  // unless nothing has moved and no body or collider came or went since the last time; the
  // step then connects joints and sets their springs.
  void SyncTransforms();

  // Box2D's world, to read (tests, debug drawing). Its bodies, fixtures and joints belong
  // to components: made around them, they would carry none of the world's bookkeeping.
  b2World& box2d() { return *world_; }

  // Starts Box2D's world afresh, keeping its gravity and the layers that ignore each other:
  // a scene that begins a new stretch of play (a level) plays it the same whatever the old
  // world had been through, as Box2D's results depend on the order in which it met bodies
  // and contacts. The bodies, colliders and joints of live components are made again where
  // their transforms are, with the velocities they had, in the order they joined; their
  // contacts begin anew in the next step. Components of objects on their way out of the
  // scene are let go with the old world.
  void Restart();

  // One Box2D step of `step` seconds (8 velocity, 3 position iterations) after the fixed
  // step's FixedUpdates, then the contacts it began, delivered to both objects.
  void Step(float step);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class TargetJoint2D;

  // Registers the component with the world of its scene and returns that world; without one,
  // logs that the `kind` on its object has no physics world and returns nullptr.
  template <class T>
  static PhysicsWorld* Join(T& component, std::string_view kind);
  uint64_t NextColliderId() { return ++lastColliderId_; }
  b2Body* ground() const { return ground_; }
  ContactTracker& contacts() { return *contacts_; }
  void Register(Rigidbody2D& body);
  void Register(Collider2D& collider);
  void Register(TargetJoint2D& joint);
  void Unregister(Rigidbody2D& body);
  void Unregister(Collider2D& collider);
  void Unregister(TargetJoint2D& joint);
  void Deliver();
  void MakeWorld(b2Vec2 gravity);

  Scene& scene_;
  std::unique_ptr<ContactTracker> contacts_;  // outlives world_, which calls it
  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;
  std::vector<Handle<Rigidbody2D>> bodies_;
  std::vector<Handle<Collider2D>> colliders_;
  std::vector<Handle<TargetJoint2D>> joints_;
  uint64_t lastColliderId_ = 0;
  // The scene's placement count when bodies and fixtures were last brought up to date, and
  // whether bodies or colliders came or went since.
  uint64_t syncedPlacements_ = 0;
  bool membersChanged_ = true;
};

}  // namespace engine
