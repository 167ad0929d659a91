// Box2D's contact filter and listener for one world. It filters fixture pairs by the layer
// ignore matrix, counts the touching fixture pairs of each pair of colliders, and collects
// the collider pairs that began touching during a step, for the world to deliver after it.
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
    std::vector<ContactPoint2D> points;  // normals from the first towards the second
    Vec2 firstVelocity{0, 0}, secondVelocity{0, 0};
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

  // The pairs that began since the last call, in a stable order (by the two collider ids);
  // held pairs that did not touch again are forgotten.
  std::vector<Began> TakeBegun();

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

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
  int rebuilding_ = 0;
};

}  // namespace engine
