/*
 * Turns Box2D's callbacks per fixture pair into one record per collider pair that begins touching.
 * BeginContact and EndContact keep each pair's count in touching_, and TakeBegun hands out the
 * records sorted, after the step. PreSolve and PostSolve share solved_ and subSteps_ to ration
 * sub-steps, so BeginStep has to run before each world step.
 */
#include "engine/physics/contact_tracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <utility>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider2d.h"

namespace engine {

// Writes both rows because Ignores reads only row a: SetIgnore(3, 5, true) sets bit 5 of row 3 and
// bit 3 of row 5. Layers are not checked here.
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
  // A held pair keeps its entry at zero, so touching again finds it and is not fresh.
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
  began.first = HandleTo(swapped ? b : a);
  began.second = HandleTo(swapped ? a : b);
  began.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();

  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const int count = began.trigger ? 0 : contact->GetManifold()->pointCount;
  // Box2D's normal runs from A to B. With ids 9 and 4 the sides swap, and (0, 1) becomes (0, -1).
  const Vec2 normal = FromB2(manifold.normal) * (swapped ? -1.0f : 1.0f);
  for (int i = 0; i < count; ++i)
    began.points[static_cast<size_t>(i)] = {FromB2(manifold.points[i]), normal, manifold.separations[i]};
  began.pointCount = count;
  // Velocities where they touch, before the solver pushes them apart.
  b2Body* bodyA = fixtureA->GetBody();
  b2Body* bodyB = fixtureB->GetBody();
  const b2Vec2 at = count > 0 ? manifold.points[0] : bodyA->GetWorldCenter();
  const Vec2 velocityA = FromB2(bodyA->GetLinearVelocityFromWorldPoint(at));
  const Vec2 velocityB = FromB2(bodyB->GetLinearVelocityFromWorldPoint(at));
  began.firstVelocity = swapped ? velocityB : velocityA;
  began.secondVelocity = swapped ? velocityA : velocityB;
  began.order = begun_.size();
  begun_.push_back(std::move(began));
}

void ContactTracker::BeginStep() {
  subSteps_.clear();
  // Left set by the last step's final solve, this would count the first ordinary pre-solve as a
  // sub-step.
  solved_ = false;
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  // Clearing the flag charges only the first pre-solve after a solve. Its count of 1 passes; 2
  // exceeds the limit.
  if (std::exchange(solved_, false)) {
    if (++subSteps_[contact] > kSubStepsAContact) contact->SetEnabled(false);
    return;
  }
  // Another contact's sub-step, at one of this contact's bodies.
  if (const auto taken = subSteps_.find(contact);
      taken != subSteps_.end() && taken->second > kSubStepsAContact)
    contact->SetEnabled(false);
}

void ContactTracker::PostSolve(b2Contact*, const b2ContactImpulse*) { solved_ = true; }

void ContactTracker::EndContact(b2Contact* contact) {
  // Box2D may reuse the address for a new contact, which must not inherit this count.
  subSteps_.erase(contact);
  auto it = touching_.find(KeyOf(contact));
  if (it == touching_.end() || --it->second > 0) return;
  if (rebuilding_ > 0)
    held_.push_back(it->first);
  else
    touching_.erase(it);
}

// Leaves taken_ alone, so a list still being delivered survives a restart from a callback.
void ContactTracker::ForgetContacts() {
  touching_.clear();
  held_.clear();
  begun_.clear();
  BeginStep();
}

const std::vector<ContactTracker::Began>& ContactTracker::TakeBegun() {
  // A held pair that touched again has a count above zero and stays.
  for (const PairKey& key : held_)
    if (auto it = touching_.find(key); it != touching_.end() && it->second == 0) touching_.erase(it);
  held_.clear();
  // The buffers trade places, so that neither is allocated again step after step.
  taken_.clear();
  taken_.swap(begun_);
  // The order settles ties when one pair began twice, as std::sort is not stable.
  std::sort(taken_.begin(), taken_.end(), [](const Began& x, const Began& y) {
    if (x.firstId != y.firstId) return x.firstId < y.firstId;
    return x.secondId != y.secondId ? x.secondId < y.secondId : x.order < y.order;
  });
  return taken_;
}

}  // namespace engine
