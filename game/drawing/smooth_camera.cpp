/*
 * Eases the object towards a point worked out from where the camera's view centre is now.
 */
#include "game/drawing/smooth_camera.h"

#include "engine/core/smooth_damp.h"
#include "engine/render/camera.h"

namespace inkwall {

void SmoothCamera::Update() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!target || !camera) return;
  const engine::Vec2 centre = camera->ViewportToWorldPoint({0.5f, 0.5f});
  const engine::Vec2 at = transform().position();
  // Moves by the centre's error, which keeps any offset between object and view: centre x 2 and
  // target x 5 give at.x + 3.
  const engine::Vec2 destination =
      at + engine::Vec2{target->transform().position().x - centre.x, fixedY - centre.y};
  transform().SetPosition(engine::SmoothDamp(at, destination, velocity, dampTime, time().deltaTime));
}

}  // namespace inkwall
