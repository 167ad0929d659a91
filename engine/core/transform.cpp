/*
 * Works out world placement by walking up the parent chain, and turns world values back into local
 * ones through the parent. The scene keeps one running count of placement changes, and each change
 * stamps its transform with the new count. A move tells the children nothing: they find the newer
 * stamp above them when next asked, and work out their matrix again.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

Affine2 Affine2::TRS(Vec2 position, float degrees, Vec2 scale) {
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  // The columns are the turned axes, each stretched by its own scale: 90 degrees with scale (2, 3)
  // gives about (0, 2) and (-3, 0).
  return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
}

Affine2 Affine2::Inverse() const {
  const float det = x.x * y.y - y.x * x.y;
  // A zero scale on either axis cannot be undone; every point then maps to -origin, with no
  // division by zero.
  if (det == 0) return {Vec2{0, 0}, Vec2{0, 0}, -origin};
  const Vec2 ix{y.y / det, -x.y / det};
  const Vec2 iy{-y.x / det, x.x / det};
  const Affine2 linear{ix, iy, {0, 0}};
  return {ix, iy, -linear.ApplyVector(origin)};
}

Affine2 Transform::localToWorld() const {
  // A matrix cached at count 7 survives moves elsewhere in the scene, but a later move in this
  // chain is stamped 8 or more and makes it stale.
  if (hasLocalToWorld_ && chainMovedAt() <= localToWorldAt_) return localToWorld_;
  Affine2 m = Affine2::TRS(localPosition_, localRotation_, localScale_);
  for (Object* p = parent_; p; p = p->transform_.parent_) {
    const Transform& t = p->transform_;
    m = Affine2::TRS(t.localPosition_, t.localRotation_, t.localScale_) * m;
  }
  localToWorld_ = m;
  localToWorldAt_ = owner_.scene().placementChanges_;
  hasLocalToWorld_ = true;
  return m;
}

uint64_t Transform::chainMovedAt() const {
  uint64_t latest = movedAt_;
  for (Object* p = parent_; p; p = p->transform_.parent_) latest = std::max(latest, p->transform_.movedAt_);
  return latest;
}

uint64_t Transform::chainReshapedAt() const {
  uint64_t latest = reshapedAt_;
  for (Object* p = parent_; p; p = p->transform_.parent_)
    latest = std::max(latest, p->transform_.reshapedAt_);
  return latest;
}

Vec2 Transform::position() const {
  return parent_ ? parent_->transform_.TransformPoint(localPosition_) : localPosition_;
}

void Transform::Moved() { movedAt_ = ++owner_.scene().placementChanges_; }

// A reshape counts as a move too, so reshapedAt_ is never later than movedAt_.
void Transform::Reshaped() {
  Moved();
  reshapedAt_ = movedAt_;
}

void Transform::SetPosition(Vec2 world) {
  localPosition_ = parent_ ? parent_->transform_.InverseTransformPoint(world) : world;
  Moved();
}

// Angles add up without wrapping: 270 under a parent at 180 reads 450.
float Transform::rotation() const {
  float r = localRotation_;
  for (Object* p = parent_; p; p = p->transform_.parent_) r += p->transform_.localRotation_;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  localRotation_ = worldDegrees - (parent_ ? parent_->transform_.rotation() : 0.0f);
  Moved();
}

Vec2 Transform::lossyScale() const {
  Vec2 s = localScale_;
  for (Object* p = parent_; p; p = p->transform_.parent_) s *= p->transform_.localScale_;
  return s;
}

Transform* Transform::parent() const { return parent_ ? &parent_->transform_ : nullptr; }

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  // IsChildOf counts a transform as its own child, so this also refuses parenting an object to
  // itself.
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("cannot parent '" + owner_.name + "' under its own descendant '" + newParent->owner_.name +
               "'");
    return;
  }
  // Read before Adopt, while the old chain still gives the world values.
  const Vec2 worldPosition = position();
  const float worldRotation = rotation();
  const Vec2 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();

  Scene& scene = owner_.scene();
  scene.Adopt(scene.TakeOwnership(owner_), newParent);
  // Needed even when the local values stay: the new parents' stamps may all be older than the
  // cached matrix, which would then pass as current.
  Reshaped();

  if (worldPositionStays) {
    SetRotation(worldRotation);
    const Vec2 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec2{1, 1};
    // Divides out the new parent's scale: a world scale of 6 under a parent at 2 becomes 3. On an
    // axis where the parent's scale is zero, the world scale is taken as the local one.
    localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
    Reshaped();
    SetPosition(worldPosition);
  }
  // Moving under an inactive parent (or out from under one) changes what is active.
  const bool isActive = owner_.activeInHierarchy();
  if (wasActive != isActive) owner_.PropagateActivation(isActive);
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw std::out_of_range("child index " + std::to_string(index) + " of '" + owner_.name + "', which has " +
                            std::to_string(childCount()) + " children");
  return children_[static_cast<size_t>(index)]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& child : children_) {
    if (child->destroyed_ || child->name != head) continue;
    if (slash == std::string_view::npos) return &child->transform_;
    // When the rest of the path fails under this child, the search goes on, since a later sibling
    // may have the same name.
    if (auto* found = child->transform_.Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->transform_.children_ : owner_.scene().roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &owner_) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
