#include "game/screens/loading_scene.h"

#include "engine/content/scene_loader.h"
#include "engine/core/scene.h"

namespace inkwall {

void LoadingScene::Start() { StartCoroutine(LoadingFake()); }

engine::Routine LoadingScene::LoadingFake() {
  // Accumulated by addition: the bar shows 0.2 from the first frame on, never empty.
  float fill = 0;
  for (int i = 0; i < kSteps; ++i) {
    fill += 0.2f;
    if (loadingImg) loadingImg->SetFillAmount(fill);
    co_await engine::Wait(kStepSeconds);
  }
  engine::SceneLoader::Of(scene()).LoadScene(kGameScene);
}

}  // namespace inkwall
