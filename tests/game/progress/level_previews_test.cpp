// Level previews: each level's first frame, drawn once into the cache folder under a name
// made from the level's file, found there again, and redrawn only when the level changes.
#include "game/progress/level_previews.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/template_library.h"
#include "engine/registry/engine_components.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "game/level/game_manager.h"
#include "tests/support/active_scene.h"
#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

namespace fs = std::filesystem;

// A square of one colour, 80 pixels (one world unit) a side.
std::string Square(const char* colour) {
  return std::string(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80"><rect width="80" height="80" fill=")") +
         colour + R"("/></svg>)";
}

// A level is a red block at the origin with its hint, a blue block, beside it.
std::string LevelFile(float blockSize) {
  return R"({"components": [{"type": "SpriteRenderer", "fields": {"sprite": "red"}}],
             "transform": {"scale": [)" +
         std::to_string(blockSize) + ", " + std::to_string(blockSize) + R"(]},
             "children": [{"name": "Hint", "transform": {"position": [2, 0]},
                           "components": [{"type": "SpriteRenderer", "fields": {"sprite": "blue"}}]}]})";
}

class Previews : public testing::Test {
 protected:
  Previews() {
    engine::Prefs::Use(&store);
    engine::RegisterEngineComponents(registry);
    content.Write("sprites/red.svg", Square("#ff0000"));
    content.Write("sprites/blue.svg", Square("#0000ff"));
    library.LoadText(R"({"name": "Backdrop", "children": [{"name": "Camera", "components": [
                         {"type": "Camera", "fields": {"orthographicSize": 8}}]}]})",
                     "Backdrop.json");
    backdrop = &library.Get("Backdrop");
    game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
  }
  ~Previews() override {
    scene.Clear();
    engine::Prefs::Use(nullptr);
  }
  // Loads `count` levels from files whose text `level(i)` gives, as the game manager's list.
  void ShipLevels(int count, const std::function<std::string(int)>& level) {
    levels = std::make_unique<engine::TemplateLibrary>(registry, library);
    game->levels.clear();
    for (int i = 0; i < count; ++i) {
      const auto file = content.Write("levels/level_" + std::to_string(i) + ".json", level(i));
      game->levels.emplace_back(&levels->LoadFile(file));
    }
  }
  std::unique_ptr<LevelPreviews> Make() {
    LevelPreviews::Def def;
    def.cacheFolder = data.path() / "previews";
    def.look.spriteFolder = content.path() / "sprites";
    def.lookFolders = {content.path() / "sprites"};
    def.backdrop = backdrop;
    return std::make_unique<LevelPreviews>(scene, def);
  }
  static SDL_Color Pixel(const std::string& png, float xFraction, float yFraction) {
    engine::SurfacePtr picture(IMG_Load(png.c_str()));
    EXPECT_TRUE(picture) << png;
    if (!picture) return {};
    engine::SurfacePtr argb(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const int x = static_cast<int>(xFraction * argb->w), y = static_cast<int>(yFraction * argb->h);
    const Uint32 pixel = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
    SDL_Color c;
    SDL_GetRGBA(pixel, argb->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  test_support::TempFolder content, data;
  engine::MemoryStore store;
  engine::ComponentRegistry registry;
  engine::TemplateLibrary library{registry};
  std::unique_ptr<engine::TemplateLibrary> levels;
  const engine::Template* backdrop = nullptr;
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  GameManager* game = nullptr;
};

TEST_F(Previews, AreDrawnOnceAsTheGameShowsTheLevelWithoutItsHintAndFoundAgain) {
  ShipLevels(2, [](int i) { return LevelFile(1.0f + static_cast<float>(i)); });
  auto previews = Make();
  EXPECT_EQ(previews->Picture(0), "") << "not made yet";
  previews->MakeAll();
  EXPECT_EQ(previews->drawnCount(), 2);
  const std::string first = previews->Picture(0);
  ASSERT_TRUE(fs::exists(first));
  EXPECT_EQ(fs::path(first).parent_path(), data.path() / "previews");
  EXPECT_NE(previews->Picture(1), first);
  // The block, scaled like a level, sits in the middle; its hint beside it is hidden.
  const SDL_Color middle = Pixel(first, 0.5f, 0.5f);
  EXPECT_EQ(middle.r, 255);
  EXPECT_EQ(middle.b, 0);
  const SDL_Color hint = Pixel(first, 0.5f + 1.6f / 9, 0.5f);
  EXPECT_LT(hint.b, 255) << "no blue where the hint would be";

  // Another run finds them all in the cache in one frame (after the one that readies its
  // drawing), drawing none.
  auto again = Make();
  again->Picture(0);
  again->MakeDue();
  EXPECT_TRUE(again->Picture(0).empty());
  again->MakeDue();
  EXPECT_EQ(again->drawnCount(), 0);
  EXPECT_EQ(again->Picture(0), first);
  EXPECT_FALSE(again->Picture(1).empty());
}

TEST_F(Previews, TheOnesAskedForComeFirstAndAFrameDrawsOne) {
  ShipLevels(3, [](int i) { return LevelFile(1.0f + static_cast<float>(i)); });
  auto previews = Make();
  previews->Picture(2);
  previews->MakeDue();
  EXPECT_EQ(previews->drawnCount(), 0) << "the first frame readies the drawing";
  previews->MakeDue();
  EXPECT_EQ(previews->drawnCount(), 1);
  EXPECT_FALSE(previews->Picture(2).empty());
  EXPECT_TRUE(previews->Picture(0).empty());
  previews->MakeDue();
  previews->MakeDue();
  EXPECT_EQ(previews->drawnCount(), 3);
}

TEST_F(Previews, AChangedLevelIsDrawnAgainUnderANewName) {
  ShipLevels(1, [](int) { return LevelFile(1); });
  auto previews = Make();
  previews->MakeAll();
  const std::string before = previews->Picture(0);
  ShipLevels(1, [](int) { return LevelFile(2); });
  auto changed = Make();
  changed->MakeAll();
  EXPECT_EQ(changed->drawnCount(), 1);
  EXPECT_NE(changed->Picture(0), before);
  EXPECT_TRUE(fs::exists(before)) << "the old one is left where it was";
}

}  // namespace
}  // namespace inkwall
