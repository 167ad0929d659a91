/*
 * Drives a SceneLoader through two scenes, chosen by their index in the list it was built with,
 * and runs frames in between. The journal that Watcher writes shows when each tree wakes.
 */
#include "engine/content/scene_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/frame.h"
#include "test_components.h"

namespace content_test {
namespace {

// Loading a scene wakes its tree at once and clears the previous one, except what is kept
// across loads.
TEST_F(ContentTest, LoadingASceneReplacesAllButWhatIsKept) {
  const Template& loading =
      Load("Loading", R"({"components": [{"type": "Watcher", "fields": {"id": "bar"}}]})");
  const Template& game = Load("Game", R"({"components": [{"type": "Watcher", "fields": {"id": "game"}}]})");
  SceneLoader loader(scene, {&loading, &game});
  EXPECT_EQ(&SceneLoader::Of(scene), &loader);
  EXPECT_EQ(loader.loadedScene(), -1);

  loader.LoadScene(0);
  Object& manager = scene.CreateObject("Manager");
  manager.dontDestroyOnLoad = true;
  engine::RunFrame(scene, 1 / 60.0f);
  loader.LoadScene(1);
  // No frame has run since the second LoadScene, so the game entries can only come from that call.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"bar.Awake head=none", "bar.OnEnable",
                                                 "game.Awake head=none", "game.OnEnable"}));
  // The old tree is looked for only after another frame, so the test does not require it to be
  // gone when LoadScene returns.
  engine::RunFrame(scene, 1 / 60.0f);
  EXPECT_EQ(scene.Find("Loading"), nullptr);
  EXPECT_NE(scene.Find("Game"), nullptr);
  EXPECT_NE(scene.Find("Manager"), nullptr);
  EXPECT_EQ(loader.loadedScene(), 1);
  // Two templates give the indices 0 and 1, so 2 is the first one past the end.
  EXPECT_THROW(loader.LoadScene(2), std::out_of_range);
}

}  // namespace
}  // namespace content_test
