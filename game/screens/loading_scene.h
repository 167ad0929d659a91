// The loading screen the game opens on: its bar fills in five steps over half a second,
// then the game scene takes its place. The bar is a show; the work of loading is done
// behind it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace inkwall {

class LoadingScene : public engine::Component {
 public:
  static constexpr int kSteps = 5;
  static constexpr float kStepSeconds = 0.1f;
  // The build index of the game scene.
  static constexpr int kGameScene = 1;

  engine::Handle<engine::Image> loadingImg;

  void Start() override;

 private:
  engine::Routine LoadingFake();
};

}  // namespace inkwall
