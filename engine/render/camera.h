// The orthographic, portrait view of the world: `orthographicSize` world units above and
// below the camera object's position, as wide as the screen's aspect makes it. Converts
// points between the world, the viewport (0..1 across the view) and the screen in pixels.
// Screen and viewport y grow upward here; input turns the window's downward y around once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/vec.h"

namespace engine {

class Camera : public Component {
 public:
  // Half the view's height in world units: 8 shows 16 units from bottom to top.
  float orthographicSize = 8;
  // Among enabled cameras the deepest one shows the world: a level that brings a camera of
  // its own gives it a greater depth than the screen's, and the screen's is back when the
  // level goes.
  int depth = 0;

  // The enabled camera of greatest depth on an active object of the active scene (the first
  // enabled among equals), or nullptr. Cameras keep themselves on their scene's roster, so
  // this is no walk of the scene (it runs every frame).
  static Camera* Main();
  // The same for any scene.
  static Camera* MainOf(const Scene& scene);

  void OnEnable() override;
  void OnDisable() override;

  // Width over height of the screen (from Screen, in pixels).
  float aspect() const;

  // From the world to the viewport, as WorldToViewportPoint converts: worked out once, it
  // converts any number of points.
  Affine2 worldToViewport() const;

  Vec2 WorldToViewportPoint(Vec2 world) const { return worldToViewport().Apply(world); }
  Vec2 ViewportToWorldPoint(Vec2 viewport) const;
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  Vec2 ViewportToScreenPoint(Vec2 viewport) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vec2 WorldToScreenPoint(Vec2 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

 private:
  // From view coordinates (world units, origin at the centre of the view) to the world:
  // the camera's position and rotation, never its scale.
  Affine2 viewToWorld() const;
  Vec2 halfExtents() const;
};

}  // namespace engine
