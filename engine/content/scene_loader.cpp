/*
 * Keeps a scene's templates by index and swaps the scene's content for the chosen one, registered
 * as a scene system while it lives so that Of can find it.
 */
#include "engine/content/scene_loader.h"

#include <stdexcept>
#include <string>

#include "engine/content/instantiate.h"

namespace engine {

SceneLoader::SceneLoader(Scene& scene, std::vector<const Template*> buildScenes)
    : scene_(scene), buildScenes_(std::move(buildScenes)) {
  scene_.AddSystem(*this);
}

SceneLoader::~SceneLoader() { scene_.RemoveSystem(*this); }

SceneLoader& SceneLoader::Of(const Scene& scene) {
  if (SceneLoader* loader = scene.FindSystem<SceneLoader>()) return *loader;
  throw std::logic_error("the scene has no scene loader");
}

void SceneLoader::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount())
    throw std::out_of_range("no scene " + std::to_string(buildIndex) + " in the build, which has " +
                            std::to_string(sceneCount()));
  scene_.UnloadContent();
  Object& root = Instantiate(scene_, *buildScenes_[static_cast<size_t>(buildIndex)]);
  // Set after the tree has woken: an Awake that asks loadedScene() still gets the previous index,
  // while onLoaded_ gets the new one.
  loaded_ = buildIndex;
  if (onLoaded_) onLoaded_(root);
}

}  // namespace engine
