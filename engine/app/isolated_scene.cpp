/*
 * Each slot setter hands back the occupant it replaces, so Inside installs and remembers in one
 * step, and nested runs unwind to the slots of the run around them.
 */
#include "engine/app/isolated_scene.h"

#include "engine/audio/audio_backend.h"
#include "engine/input/input.h"
#include "engine/services/vibrator.h"
#include "engine/store/prefs.h"

namespace engine {

IsolatedScene::IsolatedScene(uint32_t seed) : scene_(seed) {}

IsolatedScene::~IsolatedScene() {
  Run([](Scene& scene) { scene.Clear(); });
}

IsolatedScene::Inside::Inside(IsolatedScene& apart)
    : scene_(Scene::SetActive(&apart.scene_)),
      input_(Input::SetActive(nullptr)),
      store_(Prefs::Use(&apart.store_)),
      audio_(AudioBackend::Use(nullptr)),
      vibrator_(Vibrator::Use(nullptr)) {}

IsolatedScene::Inside::~Inside() {
  // Slots return in reverse order; silence_, the first member, is destroyed after this body.
  Vibrator::Use(vibrator_);
  AudioBackend::Use(audio_);
  Prefs::Use(store_);
  Input::SetActive(input_);
  Scene::SetActive(scene_);
}

}  // namespace engine
