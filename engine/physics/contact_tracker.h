// Box2D's contact filter and listener for one world. It filters fixture pairs by the layer
// ignore matrix, counts the touching fixture pairs of each pair of colliders, collects the
// collider pairs that began touching during a step, for the world to deliver after it, and
// keeps continuous collision to a budget of sub-steps a contact each step.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/layers.h"
#include "engine/core/vec.h"
#include "engine/physics/collision2d.h"

namespace engine {

class ContactTracker : public b2ContactFilter, public b2ContactListener {
 public:
  // A collider pair that began touching, its sides ordered by collider id.
  struct Began {
    uint64_t firstId = 0, secondId = 0;
    Handle<Collider2D> first, second;
    bool trigger = false;
    // Normals from the first towards the second; Box2D's manifolds hold two points at most.
    std::array<ContactPoint2D, 2> points{};
    int pointCount = 0;
    Vec2 firstVelocity{0, 0}, secondVelocity{0, 0};
    size_t order = 0;  // among the step's
  };

  // While a guard lives, colliders replace fixtures (a shape rebuilt, a body re-typed): pairs
  // that stop touching meanwhile are held until the next step tells whether they touch again,
  // so that a rebuilt shape resting on another reports no new contact.
  class RebuildGuard {
   public:
    explicit RebuildGuard(ContactTracker& tracker) : tracker_(tracker) { ++tracker_.rebuilding_; }
    ~RebuildGuard() { --tracker_.rebuilding_; }
    RebuildGuard(const RebuildGuard&) = delete;
    RebuildGuard& operator=(const RebuildGuard&) = delete;

   private:
    ContactTracker& tracker_;
  };

  void SetIgnore(int a, int b, bool ignore);
  bool Ignores(int a, int b) const { return (ignore_[a] >> b) & 1u; }

  // The world started afresh: no pair touches, none is held, none began.
  void ForgetContacts();

  // Continuous collision takes one sub-step at a contact in a step. One that Box2D would
  // take there again is refused, and the contact then sits out the rest of the step's
  // continuous collision, the sub-steps at its bodies' other contacts included. Box2D takes
  // up to nine sub-steps at a contact, each of twenty position iterations, and at a pair it
  // cannot pull apart (a dog pressed between the ground and a drawn line) it takes all nine
  // every step, at ten times a swarm's cost, to no effect: the pair stays where it was. The
  // sub-step that finds where a pair meets within a step is the first.
  static constexpr int kSubStepsAContact = 1;
  // A new step: every contact may take its sub-step again.
  void BeginStep();

  // The pairs that began since the last call, in a stable order (by the two collider ids),
  // good until the next call; held pairs that did not touch again are forgotten.
  const std::vector<Began>& TakeBegun();

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // Box2D pre-solves every touching contact at the start of a step, then solves them (post-
  // solve); in its sub-steps, it pre-solves the contact where the bodies meet first, then
  // the others of those bodies, and solves them all. So a contact pre-solved right after a
  // solve is where a sub-step is being taken.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

 private:
  struct PairKey {
    uint64_t first, second;
    friend bool operator==(const PairKey&, const PairKey&) = default;
  };
  struct PairHash {
    size_t operator()(const PairKey& k) const {
      return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
  };
  static PairKey KeyOf(b2Contact* contact);

  std::array<uint32_t, Layers::kCount> ignore_{};
  std::unordered_map<PairKey, int, PairHash> touching_;  // touching fixture pairs per collider pair
  std::vector<PairKey> held_;
  std::vector<Began> begun_;
  std::vector<Began> taken_;  // the last TakeBegun's
  int rebuilding_ = 0;
  std::unordered_map<const b2Contact*, int> subSteps_;  // this step's, per contact
  bool solved_ = false;                                 // the last call of this step was a post-solve
};

}  // namespace engine
