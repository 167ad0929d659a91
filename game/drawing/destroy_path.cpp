/*
 * Counts a released stroke down by frame time, using the lifetime and permanence copied once at
 * the start, so later changes to the manager's values do not reach it.
 */
#include "game/drawing/destroy_path.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/drawing/drawing_manager.h"
#include "game/drawing/drawing_shared.h"

namespace inkwall {

void DestroyPath::Start() {
  engine::Object* found = scene().Find("DrawingManager");
  auto* manager = found ? found->GetComponent<DrawingManager>() : nullptr;
  if (!manager) return;
  managerScript = manager->HandleOf<DrawingManager>();
  destroyCounter = manager->lifeTime;
  isPermanent = manager->isPermanent;
}

bool DestroyPath::IsNewestStroke() const {
  // The count is already one past the newest stroke: after "Drawing0" is made it is 1, and 1 - 1
  // gives 0.
  return object().name == "Drawing" + std::to_string(DrawingShared::Of(scene()).cloneNumber - 1);
}

void DestroyPath::Update() {
  const engine::Input* input = engine::Input::Active();
  if (input && input->pointerUp() && IsNewestStroke()) canDestroy = true;
  if (destroyCounter > 0 && !isPermanent && canDestroy) {
    destroyCounter -= time().deltaTime;
    if (destroyCounter <= 0) scene().Destroy(object());
  }
}

}  // namespace inkwall
