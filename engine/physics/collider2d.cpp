/*
 * Builds a collider's Box2D fixtures and keeps them in step with its object. Changes of value,
 * enabling and the refresh calls lead to Refresh, which finds the body, works out the collider's
 * frame on it and rebuilds only if either differs from what the fixtures were made for. Rebuild
 * leaves the old body, records the new one and lets the subclass's CreateShapes add shapes through
 * AddShape, AddPolygon and AddMass. shapes_ and massPrefix_ grow and shrink together, the latter
 * always one entry longer.
 */
#include "engine/physics/collider2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

// Exact comparison, with no tolerance: the smallest change in the frame makes Refresh rebuild.
bool operator==(const Affine2& a, const Affine2& b) {
  return a.x == b.x && a.y == b.y && a.origin == b.origin;
}

}  // namespace

Collider2D& Collider2D::Of(b2Fixture* fixture) {
  return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

void Collider2D::SetTrigger(bool trigger) { SetShapeValue(isTrigger_, trigger); }

void Collider2D::SetOffset(Vec2 offset) { SetShapeValue(offset_, offset); }

void Collider2D::SetDensity(float density) { SetShapeValue(density_, density); }

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) { SetShapeValue(material_, material); }

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!body_ || !body_->IsEnabled()) return false;
  // Entries made by AddMass have no fixture and are passed over.
  return std::any_of(shapes_.begin(), shapes_.end(),
                     [&](const Shape& s) { return s.fixture && s.fixture->TestPoint(ToB2(worldPoint)); });
}

std::vector<b2Fixture*> Collider2D::fixtures() const {
  std::vector<b2Fixture*> found;
  for (const Shape& s : shapes_)
    if (s.fixture) found.push_back(s.fixture);
  return found;
}

void Collider2D::Awake() {
  // Without a world the id stays 0 and Refresh returns at once, so no shapes are made.
  world_ = PhysicsWorld::Join(*this, "Collider2D");
  if (world_) id_ = world_->NextColliderId();
}

void Collider2D::OnEnable() {
  live_ = true;
  Refresh();
}

void Collider2D::OnDisable() {
  live_ = false;
  DestroyShapes();
}

void Collider2D::OnDestroy() {
  if (!world_) return;
  world_->Unregister(*this);
  world_ = nullptr;
}

// Only forgets the fixtures, without destroying them through body_, since the world they belonged
// to is gone.
void Collider2D::Detach() {
  world_ = nullptr;
  ForgetShapes();
}

void Collider2D::Invalidate() {
  // A new size or material leaves body and frame equal, so Refresh would keep the old fixtures if
  // built_ stayed set.
  built_ = false;
  Refresh();
}

Rigidbody2D* Collider2D::BodyComponent() {
  const uint64_t tree = scene().treeChanges();
  if (bodyComponentAt_ != tree) {
    Rigidbody2D* found = object().GetComponentInParent<Rigidbody2D>();
    bodyComponent_ = found ? found->HandleOf<Rigidbody2D>() : Handle<Rigidbody2D>();
    bodyComponentAt_ = tree;
  }
  return bodyComponent_.get();
}

Affine2 Collider2D::FrameOnBody(const Rigidbody2D* rigidbody) const {
  Affine2 frame = Affine2::TRS(offset_, 0, {1, 1});
  if (!rigidbody) return object().transform().localToWorld() * frame;
  // The body's frame carries its object's position and rotation; its scale and everything
  // between the body and this object shape the collider.
  for (const Object* o = &object(); o != &rigidbody->object(); o = &o->transform().parent()->object()) {
    const Transform& t = o->transform();
    frame = Affine2::TRS(t.localPosition(), t.localRotation(), t.localScale()) * frame;
  }
  const Vec2 scale = rigidbody->transform().lossyScale();
  // The body's own scale goes on last, as Box2D bodies have none. With offset (1, 0), a child at
  // (2, 0) scaled by 2 puts the origin at 1 * 2 + 2 = 4, and a body scale of 3 makes it 12. On the
  // body's own object the loop runs no turns and only this scale applies.
  return Affine2{{scale.x, 0}, {0, scale.y}, {0, 0}} * frame;
}

bool Collider2D::Refresh() {
  if (!world_ || !live_) return false;
  Rigidbody2D* rigidbody = BodyComponent();
  // A body still waking up (earlier on this object) attaches its colliders when it wakes.
  b2Body* body = rigidbody ? rigidbody->body() : world_->ground();
  if (!body) {
    DestroyShapes();
    return false;
  }
  const Affine2 toBody = FrameOnBody(rigidbody);
  refreshedAt_ = scene().placementChanges();
  if (built_ && body == body_ && toBody == toBody_) {
    RefreshLayer();
    return true;
  }
  Rebuild(rigidbody, body, toBody);
  // False also after a successful rebuild: ReplaceShapesFrom then knows that every shape is
  // already new.
  return false;
}

void Collider2D::RefreshUnlessSettled(bool membersStayed) {
  const auto settled = [&] {
    // An unchanged tree count also means the cached bodyComponent_ is still the right answer, so
    // it is read below without a search.
    if (!membersStayed || !world_ || !live_ || !built_ || bodyComponentAt_ != scene().treeChanges())
      return false;
    const Rigidbody2D* rigidbody = bodyComponent_.get();
    if (!rigidbody) return transform().chainMovedAt() <= refreshedAt_;
    const Transform* t = &transform();
    // Stops short of the body's object, whose own moves carry the fixtures along. Running out of
    // parents leaves t null, which counts as not settled.
    for (; t && &t->object() != &rigidbody->object(); t = t->parent())
      if (t->movedAt() > refreshedAt_) return false;
    return t && t->chainReshapedAt() <= refreshedAt_;
  };
  if (settled())
    RefreshLayer();
  else
    Refresh();
}

void Collider2D::RefreshLayer() {
  if (!built_ || object().layer == layer_) return;
  layer_ = object().layer;
  for (const Shape& s : shapes_)
    if (s.fixture) s.fixture->Refilter();
}

void Collider2D::Rebuild(Rigidbody2D* rigidbody, b2Body* body, const Affine2& toBody) {
  ContactTracker::RebuildGuard guard(world_->contacts());
  // The body it stays on gets its mass once, when the new shapes are made.
  if (Rigidbody2D* left = LeaveBody(); left && left != rigidbody) left->ApplyMass();
  // Set before CreateShapes, because AddShape makes its fixtures on body_, which LeaveBody has
  // just cleared.
  body_ = body;
  toBody_ = toBody;
  layer_ = object().layer;
  built_ = true;
  if (rigidbody) {
    attached_ = rigidbody->HandleOf<Rigidbody2D>();
    rigidbody->colliders_.push_back(HandleOf<Collider2D>());
  }
  CreateShapes(toBody);
  if (rigidbody) rigidbody->ApplyMass();
}

void Collider2D::DestroyShapes() {
  if (Rigidbody2D* left = LeaveBody()) left->ApplyMass();
}

Rigidbody2D* Collider2D::LeaveBody() {
  // Newest first: Box2D keeps a body's fixtures newest first, so each is found at once.
  for (auto it = shapes_.rbegin(); it != shapes_.rend(); ++it)
    if (it->fixture) body_->DestroyFixture(it->fixture);
  // Read before ForgetShapes, which resets attached_.
  Rigidbody2D* rigidbody = attached_.get();
  ForgetShapes();
  if (rigidbody)
    std::erase_if(rigidbody->colliders_, [&](const Handle<Collider2D>& c) { return !c || c.get() == this; });
  return rigidbody;
}

void Collider2D::ForgetShapes() {
  shapes_.clear();
  // One zero entry stays, so massSum() can take back() even with no shapes.
  massPrefix_.assign(1, MassSum{});
  body_ = nullptr;
  built_ = false;
  attached_.Reset();
}

void Collider2D::AddShape(const b2Shape& shape, uint32_t tag, bool countMass) {
  // Box2D gets density 0 so that it does not recompute the body's mass for every fixture;
  // the body sets its mass once from the colliders' sums.
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 0;
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  shapes_.push_back({body_->CreateFixture(&def), tag});
  MassSum mass;
  if (countMass) {
    b2MassData data;
    shape.ComputeMass(&data, density_);
    // Mass, mass times centre, and inertia about the body's origin, as ComputeMass gives it: in
    // this form the shapes' values can simply be added up.
    mass = {data.mass, static_cast<double>(data.mass) * data.center.x,
            static_cast<double>(data.mass) * data.center.y, data.I};
  }
  // Pushed even when the mass is not counted, to keep the two lists in step. Shapes of mass 2 and
  // 3 give 0, 2, 5; dropping the last leaves 0, 2, with no subtraction and no rounding left
  // behind.
  massPrefix_.push_back(massPrefix_.back() + mass);
}

void Collider2D::AddPolygon(std::span<const Vec2> bodyPoints, uint32_t tag, bool countMass) {
  b2PolygonShape polygon;
  if (MakeBox2DPolygon(bodyPoints, polygon)) AddShape(polygon, tag, countMass);
}

void Collider2D::AddMass(const MassSum& mass, uint32_t tag) {
  // The tag lets ReplaceShapesFrom drop this mass along with the shapes it belongs to.
  shapes_.push_back({nullptr, tag});
  massPrefix_.push_back(massPrefix_.back() + mass);
}

void Collider2D::ReplaceShapesFrom(uint32_t firstTag, const std::function<void(const Affine2&)>& create) {
  if (!Refresh()) return;  // not live, or just rebuilt from scratch
  ContactTracker::RebuildGuard guard(world_->contacts());
  // Works from the back and stops at the first lower tag, so shapes must be added in
  // non-decreasing tag order. With tags 0, 1, 1, 2 and firstTag 1, only the first shape stays.
  while (!shapes_.empty() && shapes_.back().tag >= firstTag) {
    if (shapes_.back().fixture) body_->DestroyFixture(shapes_.back().fixture);
    shapes_.pop_back();
    massPrefix_.pop_back();
  }
  create(toBody_);
  if (Rigidbody2D* rigidbody = attached_.get()) rigidbody->ApplyMass();
}

}  // namespace engine
