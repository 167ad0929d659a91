#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/target_joint2d.h"

namespace engine {
namespace {

bool OnMask(const Collider2D& collider, uint32_t mask) { return (mask >> collider.filterLayer()) & 1u; }

bool ValidLayer(int layer) {
  if (layer >= 0 && layer < Layers::kCount) return true;
  Log::Error("no layer " + std::to_string(layer) + ": layers are 0 to 31");
  return false;
}

template <class T>
void Compact(std::vector<Handle<T>>& list) {
  std::erase_if(list, [](const Handle<T>& h) { return !h; });
}

// Drops `item` from the list, and the handles of what is gone with it.
template <class T>
void Remove(std::vector<Handle<T>>& list, const T& item) {
  std::erase_if(list, [&](const Handle<T>& h) { return !h || h.get() == &item; });
}

// Calls `deliver` on every component of the side's objects: the collider's own and, when the
// body sits elsewhere up the tree, the body's. An object that an earlier callback deactivated
// hears nothing more; one marked for destruction still hears of what began in the same step,
// as it is there until the frame ends.
template <class F>
void Notify(Collider2D& side, F&& deliver) {
  Object* objects[2] = {&side.object(), nullptr};
  if (Rigidbody2D* body = side.attachedRigidbody(); body && &body->object() != objects[0])
    objects[1] = &body->object();
  for (Object* object : objects) {
    if (!object || !object->activeInHierarchy()) continue;
    // Disabled components hear contacts too, so that a contact can enable them. Components
    // leave an object only between frames; those a callback adds hear the next contact.
    const auto& components = object->components();
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
      Component& component = *components[i];
      if (!component.destroyed()) deliver(component);
    }
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), contacts_(std::make_unique<ContactTracker>()) {
  MakeWorld(b2Vec2(0, -9.81f));
  scene.AddSystem(*this);
}

void PhysicsWorld::MakeWorld(b2Vec2 gravity) {
  world_ = std::make_unique<b2World>(gravity);
  world_->SetContactFilter(contacts_.get());
  world_->SetContactListener(contacts_.get());
  b2BodyDef groundDef;
  ground_ = world_->CreateBody(&groundDef);
}

PhysicsWorld::~PhysicsWorld() {
  scene_.RemoveSystem(*this);
  // Components that outlive the world forget what Box2D held for them.
  for (auto& h : bodies_)
    if (auto* body = h.get()) body->Detach();
  for (auto& h : colliders_)
    if (auto* collider = h.get()) collider->Detach();
  for (auto& h : joints_)
    if (auto* joint = h.get()) joint->Detach();
}

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) { return scene.FindSystem<PhysicsWorld>(); }

PhysicsWorld& PhysicsWorld::Of(const Scene& scene) {
  if (PhysicsWorld* world = Find(scene)) return *world;
  throw std::logic_error("the scene has no PhysicsWorld");
}

Vec2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) { world_->SetGravity(ToB2Amount(gravity)); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b) || contacts_->Ignores(a, b) == ignore) return;
  contacts_->SetIgnore(a, b, ignore);
  // Box2D asks the filter again only for fixtures told to.
  for (auto& h : colliders_)
    if (Collider2D* collider = h.get())
      for (b2Fixture* fixture : collider->fixtures()) fixture->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return ValidLayer(a) && ValidLayer(b) && contacts_->Ignores(a, b);
}

template <class T>
PhysicsWorld* PhysicsWorld::Join(T& component, std::string_view kind) {
  PhysicsWorld* world = Find(component.scene());
  if (!world) {
    Log::Error(std::string(kind) + " on '" + component.object().name +
               "' has no physics world: the scene has no PhysicsWorld");
    return nullptr;
  }
  world->Register(component);
  return world;
}

template PhysicsWorld* PhysicsWorld::Join(Rigidbody2D&, std::string_view);
template PhysicsWorld* PhysicsWorld::Join(Collider2D&, std::string_view);
template PhysicsWorld* PhysicsWorld::Join(TargetJoint2D&, std::string_view);

void PhysicsWorld::Register(Rigidbody2D& body) {
  bodies_.push_back(body.HandleOf<Rigidbody2D>());
  membersChanged_ = true;
}
void PhysicsWorld::Register(Collider2D& collider) {
  colliders_.push_back(collider.HandleOf<Collider2D>());
  membersChanged_ = true;
}
void PhysicsWorld::Register(TargetJoint2D& joint) { joints_.push_back(joint.HandleOf<TargetJoint2D>()); }

void PhysicsWorld::Unregister(Rigidbody2D& body) {
  Remove(bodies_, body);
  membersChanged_ = true;
}
void PhysicsWorld::Unregister(Collider2D& collider) {
  Remove(colliders_, collider);
  membersChanged_ = true;
}
void PhysicsWorld::Unregister(TargetJoint2D& joint) { Remove(joints_, joint); }

void PhysicsWorld::SyncTransforms() {
  if (!membersChanged_ && scene_.placementChanges() == syncedPlacements_) {
    // Layers are plain fields of objects: a change of one announces nothing.
    for (auto& h : colliders_)
      if (Collider2D* collider = h.get()) collider->RefreshLayer();
    return;
  }
  Compact(bodies_);
  Compact(colliders_);
  for (auto& h : bodies_) h->SyncFromTransform();
  for (auto& h : colliders_) h->RefreshUnlessSettled(!membersChanged_);
  syncedPlacements_ = scene_.placementChanges();
  membersChanged_ = false;
}

void PhysicsWorld::Restart() {
  Compact(bodies_);
  Compact(colliders_);
  Compact(joints_);
  // Whatever Box2D held goes with the old world; what leaves the scene at the end of this
  // frame leaves the physics now.
  const auto leaving = [](const Component& c) { return c.object().destroyed(); };
  const auto letGo = [&leaving](auto& list) {
    std::erase_if(list, [&leaving](auto& h) {
      if (!leaving(*h)) return false;
      h->Detach();
      return true;
    });
  };
  letGo(bodies_);
  letGo(colliders_);
  letGo(joints_);
  for (auto& h : bodies_) h->LeaveWorld();
  for (auto& h : colliders_) h->ForgetShapes();
  for (auto& h : joints_) h->Forget();
  contacts_->ForgetContacts();
  const b2Vec2 gravity = world_->GetGravity();
  world_.reset();
  MakeWorld(gravity);
  for (auto& h : bodies_) h->MakeBody();
  for (auto& h : colliders_) h->Refresh();
  for (auto& h : joints_) h->Prepare();
  membersChanged_ = true;
}

void PhysicsWorld::Step(float step) {
  SyncTransforms();
  // Joints matter only to the step, so queries leave them be.
  Compact(joints_);
  for (auto& h : joints_) h->Prepare();
  contacts_->BeginStep();
  world_->Step(step, kVelocityIterations, kPositionIterations);
  for (auto& h : bodies_)
    if (Rigidbody2D* body = h.get()) body->SyncToTransform();
  // Box2D's own moves, written back just now, are in step already.
  syncedPlacements_ = scene_.placementChanges();
  Deliver();
}

void PhysicsWorld::Deliver() {
  for (const ContactTracker::Began& began : contacts_->TakeBegun()) {
    Collider2D* first = began.first.get();
    Collider2D* second = began.second.get();
    if (!first || !second) continue;
    if (began.trigger) {
      Notify(*first, [&](Component& c) { c.OnTriggerEnter2D(*second); });
      Notify(*second, [&](Component& c) { c.OnTriggerEnter2D(*first); });
      continue;
    }
    auto collisionFor = [&](Collider2D& self, Collider2D& other, bool selfIsFirst) {
      Collision2D collision;
      collision.collider = HandleTo(other);
      collision.otherCollider = HandleTo(self);
      if (Rigidbody2D* body = other.attachedRigidbody()) collision.rigidbody = HandleTo(*body);
      if (Rigidbody2D* body = self.attachedRigidbody()) collision.otherRigidbody = HandleTo(*body);
      collision.relativeVelocity = selfIsFirst ? began.secondVelocity - began.firstVelocity
                                               : began.firstVelocity - began.secondVelocity;
      for (int i = 0; i < began.pointCount; ++i) {
        ContactPoint2D point = began.points[static_cast<size_t>(i)];
        // Stored from the first towards the second; each side gets it pointing at itself.
        if (selfIsFirst) point.normal = -point.normal;
        collision.contacts.push_back(point);
      }
      return collision;
    };
    const Collision2D forFirst = collisionFor(*first, *second, true);
    Notify(*first, [&](Component& c) { c.OnCollisionEnter2D(forFirst); });
    const Collision2D forSecond = collisionFor(*second, *first, false);
    Notify(*second, [&](Component& c) { c.OnCollisionEnter2D(forSecond); });
  }
}

namespace {

class PointQuery : public b2QueryCallback {
 public:
  PointQuery(Vec2 point, uint32_t mask) : point_(ToB2(point)), mask_(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D& collider = Collider2D::Of(fixture);
    if (OnMask(collider, mask_) && (!found || collider.id() < found->id()) && fixture->TestPoint(point_))
      found = &collider;
    return true;
  }
  Collider2D* found = nullptr;

 private:
  b2Vec2 point_;
  uint32_t mask_;
};

class RayQuery : public b2RayCastCallback {
 public:
  explicit RayQuery(uint32_t mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D& collider = Collider2D::Of(fixture);
    if (!OnMask(collider, mask_)) return -1;
    auto [it, fresh] = nearest.try_emplace(collider.id());
    if (fresh || fraction < it->second.fraction)
      it->second = {collider.HandleOf<Collider2D>(), FromB2(point), FromB2(normal), fraction, 0};
    return 1;  // go on along the whole segment
  }
  std::map<uint64_t, RaycastHit2D> nearest;  // per collider id

 private:
  uint32_t mask_;
};

}  // namespace

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) {
  SyncTransforms();
  PointQuery query(point, layerMask);
  b2AABB box;
  box.lowerBound = ToB2(point) - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = ToB2(point) + b2Vec2(b2_epsilon, b2_epsilon);
  world_->QueryAABB(&query, box);
  return query.found;
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 from, Vec2 to, uint32_t layerMask) {
  SyncTransforms();
  // Box2D asserts on a ray of no length; two points past the box may meet at its edge.
  if (ToB2(from) == ToB2(to)) return {};
  RayQuery query(layerMask);
  world_->RayCast(&query, ToB2(from), ToB2(to));
  std::vector<RaycastHit2D> hits;
  const float length = glm::length(to - from);
  for (auto& [id, hit] : query.nearest) {
    hit.distance = hit.fraction * length;
    hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  return hits;
}

}  // namespace engine
