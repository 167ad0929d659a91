#include "engine/physics/contact_tracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider2d.h"

namespace engine {

void ContactTracker::SetIgnore(int a, int b, bool ignore) {
  if (ignore) {
    ignore_[a] |= 1u << b;
    ignore_[b] |= 1u << a;
  } else {
    ignore_[a] &= ~(1u << b);
    ignore_[b] &= ~(1u << a);
  }
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !Ignores(Collider2D::Of(a).filterLayer(), Collider2D::Of(b).filterLayer());
}

ContactTracker::PairKey ContactTracker::KeyOf(b2Contact* contact) {
  const uint64_t a = Collider2D::Of(contact->GetFixtureA()).id(),
                 b = Collider2D::Of(contact->GetFixtureB()).id();
  return {std::min(a, b), std::max(a, b)};
}

void ContactTracker::BeginContact(b2Contact* contact) {
  const PairKey key = KeyOf(contact);
  auto [it, fresh] = touching_.try_emplace(key, 0);
  ++it->second;
  // A second fixture pair of the same colliders, or a held pair touching again, is no news.
  if (!fresh) return;

  b2Fixture* fixtureA = contact->GetFixtureA();
  b2Fixture* fixtureB = contact->GetFixtureB();
  Collider2D& a = Collider2D::Of(fixtureA);
  Collider2D& b = Collider2D::Of(fixtureB);
  const bool swapped = a.id() > b.id();
  Began began;
  began.firstId = key.first;
  began.secondId = key.second;
  began.first = (swapped ? b : a).HandleOf<Collider2D>();
  began.second = (swapped ? a : b).HandleOf<Collider2D>();
  began.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();

  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const int count = began.trigger ? 0 : contact->GetManifold()->pointCount;
  const Vec2 normal = FromB2(manifold.normal) * (swapped ? -1.0f : 1.0f);
  for (int i = 0; i < count; ++i)
    began.points.push_back({FromB2(manifold.points[i]), normal, manifold.separations[i]});
  // Velocities where they touch, before the solver pushes them apart.
  b2Body* bodyA = fixtureA->GetBody();
  b2Body* bodyB = fixtureB->GetBody();
  const b2Vec2 at = count > 0 ? manifold.points[0] : bodyA->GetWorldCenter();
  const Vec2 velocityA = FromB2(bodyA->GetLinearVelocityFromWorldPoint(at));
  const Vec2 velocityB = FromB2(bodyB->GetLinearVelocityFromWorldPoint(at));
  began.firstVelocity = swapped ? velocityB : velocityA;
  began.secondVelocity = swapped ? velocityA : velocityB;
  begun_.push_back(std::move(began));
}

void ContactTracker::EndContact(b2Contact* contact) {
  auto it = touching_.find(KeyOf(contact));
  if (it == touching_.end() || --it->second > 0) return;
  if (rebuilding_ > 0)
    held_.push_back(it->first);
  else
    touching_.erase(it);
}

void ContactTracker::ForgetContacts() {
  touching_.clear();
  held_.clear();
  begun_.clear();
}

std::vector<ContactTracker::Began> ContactTracker::TakeBegun() {
  for (const PairKey& key : held_)
    if (auto it = touching_.find(key); it != touching_.end() && it->second == 0) touching_.erase(it);
  held_.clear();
  std::vector<Began> begun = std::move(begun_);
  begun_.clear();
  std::stable_sort(begun.begin(), begun.end(), [](const Began& x, const Began& y) {
    return x.firstId != y.firstId ? x.firstId < y.firstId : x.secondId < y.secondId;
  });
  return begun;
}

}  // namespace engine
