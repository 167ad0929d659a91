// The scenes of a build by index, each a template, and loading one in place of what the
// scene holds: objects kept across loads (the long-lived managers) stay, every other root
// goes at the end of the frame, and the new scene's tree is made and woken at once.
#pragma once

#include <functional>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/scene.h"
#include "engine/core/scene_system.h"

namespace engine {

class SceneLoader : public SceneSystem {
 public:
  // The templates must outlive the loader. Create it after its scene, let it go before.
  SceneLoader(Scene& scene, std::vector<const Template*> buildScenes);
  ~SceneLoader() override;
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  // The loader of that scene, for components; throws std::logic_error if it has none.
  static SceneLoader& Of(const Scene& scene);

  int sceneCount() const { return static_cast<int>(buildScenes_.size()); }
  // The build index last loaded, or -1.
  int loadedScene() const { return loaded_; }
  // Throws std::out_of_range for an index the build does not have.
  void LoadScene(int buildIndex);
  // Called with the root of each scene made, once its tree is awake, before its first frame.
  void SetOnLoaded(std::function<void(Object& root)> onLoaded) { onLoaded_ = std::move(onLoaded); }

 private:
  Scene& scene_;
  std::vector<const Template*> buildScenes_;
  std::function<void(Object&)> onLoaded_;
  int loaded_ = -1;
};

}  // namespace engine
