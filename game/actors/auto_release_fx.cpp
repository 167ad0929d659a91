/*
 * Starts a coroutine on waking that waits out kLifetime, then destroys its own object.
 */
#include "game/actors/auto_release_fx.h"

#include "engine/core/scene.h"

namespace inkwall {

void AutoReleaseFX::Awake() { StartCoroutine(IE_Release()); }

engine::Routine AutoReleaseFX::IE_Release() {
  co_await engine::Wait(kLifetime);
  scene().Destroy(object());
}

}  // namespace inkwall
