// Makes a test's scene the active one while it lives, as a run installs its own, for code
// that finds the scene without one at hand (lazily created singletons).
#pragma once

#include "engine/core/scene.h"

namespace test_support {

class ActiveScene {
 public:
  explicit ActiveScene(engine::Scene& scene) : previous_(engine::Scene::Active()) {
    engine::Scene::SetActive(&scene);
  }
  ~ActiveScene() { engine::Scene::SetActive(previous_); }
  ActiveScene(const ActiveScene&) = delete;
  ActiveScene& operator=(const ActiveScene&) = delete;

 private:
  engine::Scene* previous_;
};

}  // namespace test_support
