/*
 * Enabled cameras list themselves on their scene's roster, and MainOf picks the deepest from it.
 * The world conversions go through view space, whose origin is the camera's position, and take the
 * view's size from orthographicSize and the current Screen size.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"

namespace engine {

void Camera::OnEnable() { scene().Roster(typeid(Camera)).push_back(handle()); }

void Camera::OnDisable() {
  std::erase_if(scene().Roster(typeid(Camera)),
                [this](const Handle<Component>& c) { return c.get() == this; });
}

Camera* Camera::Main() {
  const Scene* scene = Scene::Active();
  return scene ? MainOf(*scene) : nullptr;
}

Camera* Camera::MainOf(const Scene& scene) {
  Camera* deepest = nullptr;
  // The comparison is strict, so the earlier camera on the roster wins among equal depths; empty
  // handles are skipped.
  for (const Handle<Component>& camera : scene.Roster(typeid(Camera)))
    if (camera && (!deepest || static_cast<Camera*>(camera.get())->depth > deepest->depth))
      deepest = static_cast<Camera*>(camera.get());
  return deepest;
}

float Camera::aspect() const {
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Vec2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

Affine2 Camera::viewToWorld() const {
  return Affine2::TRS(transform().position(), transform().rotation(), {1, 1});
}

Affine2 Camera::worldToViewport() const {
  // With orthographicSize 8 on a 720 x 1280 screen the view is 9 x 16 units, so a point 4 units
  // above the centre of an unrotated camera lands at 4 / 16 + 0.5 = 0.75.
  const Vec2 perUnit = 1.0f / (2.0f * halfExtents());
  const Affine2 viewToViewport{{perUnit.x, 0}, {0, perUnit.y}, {0.5f, 0.5f}};
  return viewToViewport * viewToWorld().Inverse();
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
  return viewToWorld().Apply((viewport - Vec2{0.5f, 0.5f}) * (2.0f * halfExtents()));
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const { return screen / Screen::Size(); }

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const { return viewport * Screen::Size(); }

}  // namespace engine
