// Position, rotation and scale of a scene object relative to its parent, and the parent/child
// tree itself: a parent owns its children, so destroying or moving it takes them along.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

class Object;

// A 2D affine transform: the linear part (columns x and y axes) and the translation.
struct Affine2 {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
  Vec2 ApplyVector(Vec2 v) const { return x * v.x + y * v.y; }
  Affine2 operator*(const Affine2& inner) const {
    return {ApplyVector(inner.x), ApplyVector(inner.y), Apply(inner.origin)};
  }
  Affine2 Inverse() const;
  static Affine2 TRS(Vec2 position, float degrees, Vec2 scale);
};

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return owner_; }

  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    Moved();
  }
  // Rotation about the screen's normal in degrees; kept as set (a full turn is 360, not 0).
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Moved();
  }
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) {
    localScale_ = s;
    Reshaped();
  }

  Vec2 position() const;
  void SetPosition(Vec2 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  // The scale as seen in the world (product of the chain; exact without skew).
  Vec2 lossyScale() const;

  Affine2 localToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return localToWorld().Inverse().Apply(world); }

  // The scene's placement count (Scene::placementChanges) at which this transform, or one
  // above it, last moved, turned, scaled or changed parent: what was worked out from the
  // chain at a later count still holds. Reshaped counts only scales and new parents.
  uint64_t chainMovedAt() const;
  uint64_t chainReshapedAt() const;
  uint64_t movedAt() const { return movedAt_; }

  Transform* parent() const;
  // Moves this object under `parent` (nullptr: to the scene's root). With
  // `worldPositionStays` the object keeps where it is in the world; else it keeps its
  // local values. Refuses (with a log line) to make an object its own ancestor.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  // Where the object stands among its parent's children (or the scene's roots), from 0.
  int GetSiblingIndex() const;
  // A descendant by slash-separated path of names ("Hive/Exit0"), or nullptr.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class Object;
  friend class Scene;

  // Counts a change of placement on the scene, so that what mirrors placements (the
  // physics) can tell when nothing has moved since it last looked.
  void Moved();
  void Reshaped();

  Object& owner_;
  Object* parent_ = nullptr;
  std::vector<std::shared_ptr<Object>> children_;
  Vec2 localPosition_{0, 0};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  uint64_t movedAt_ = 0;
  uint64_t reshapedAt_ = 0;
  // localToWorld() as last worked out, at that placement count: good until something in the
  // chain moves, and the same as working it out again, as it is worked out the same way.
  mutable Affine2 localToWorld_;
  mutable uint64_t localToWorldAt_ = 0;
  mutable bool hasLocalToWorld_ = false;
};

}  // namespace engine
