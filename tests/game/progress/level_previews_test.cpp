// Level previews: each level's first frame, drawn once into the cache folder under a name
// made from the level's file, found there again, and redrawn only when the level changes;
// only once asked for, and never at the cost of the disk's last room.
#include "game/progress/level_previews.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/template_library.h"
#include "engine/registry/engine_components.h"
#include "engine/render/sdl/render_target.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "game/level/game_manager.h"
#include "tests/support/active_scene.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

namespace fs = std::filesystem;

// A square of one colour, 80 pixels (one world unit) a side.
std::string Square(const char* colour) {
  // The first raw string ends just after the opening quote of fill, and the second starts with the
  // closing one, so `colour` lands inside the attribute's quotes.
  return std::string(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80"><rect width="80" height="80" fill=")") +
         colour + R"("/></svg>)";
}

// A level is a red block at the origin with its hint, a blue block, beside it.
std::string LevelFile(float blockSize) {
  // The size is part of the text, so LevelFile(1) and LevelFile(2) differ as files as well as in
  // what they draw; the tests rely on this to get distinct levels. std::to_string writes 1 as
  // 1.000000, which is still a valid JSON number.
  return R"({"components": [{"type": "SpriteRenderer", "fields": {"sprite": "red"}}],
             "transform": {"scale": [)" +
         std::to_string(blockSize) + ", " + std::to_string(blockSize) + R"(]},
             "children": [{"name": "Hint", "transform": {"position": [2, 0]},
                           "components": [{"type": "SpriteRenderer", "fields": {"sprite": "blue"}}]}]})";
}

class Previews : public testing::Test {
 protected:
  // The components are registered before the first template loads, because templates name their
  // components by type.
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
  // This body runs before the members are destroyed, so the scene's objects go while Prefs still
  // has its store, and Prefs lets go of `store` before that is destroyed.
  ~Previews() override {
    scene.Clear();
    engine::Prefs::Use(nullptr);
  }
  // Loads `count` levels from files whose text `level(i)` gives, as the game manager's list.
  void ShipLevels(int count, const std::function<std::string(int)>& level) {
    // Each call starts a new library and refills the list, as the list points at templates that go
    // with the old library. A second call overwrites the same file names, which is how a test
    // changes a level without moving it.
    levels = std::make_unique<engine::TemplateLibrary>(registry, library);
    game->levels.clear();
    for (int i = 0; i < count; ++i) {
      const auto file = content.Write("levels/level_" + std::to_string(i) + ".json", level(i));
      game->levels.emplace_back(&levels->LoadFile(file));
    }
  }
  // `change` runs last, so it can override any default set here. Each call gives a new
  // LevelPreviews over the same cache folder, so a second one stands for a later run of the game.
  std::unique_ptr<LevelPreviews> Make(const std::function<void(LevelPreviews::Def&)>& change = {}) {
    LevelPreviews::Def def;
    def.cacheFolder = data.path() / "previews";
    def.look.spriteFolder = content.path() / "sprites";
    def.lookFolders = {content.path() / "sprites"};
    def.backdrop = backdrop;
    if (change) change(def);
    return std::make_unique<LevelPreviews>(scene, def);
  }
  std::vector<std::string> FilesInCache() const {
    std::vector<std::string> files;
    std::error_code error;
    // With the error code given, a folder that does not exist yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(data.path() / "previews", error))
      files.push_back(entry.path().filename().string());
    return files;
  }
  // The fractions run from 0 up to but not including 1, since 1 would index one past the last
  // column or row.
  static SDL_Color Pixel(const std::string& png, float xFraction, float yFraction) {
    engine::SurfacePtr picture(IMG_Load(png.c_str()));
    // ASSERT_TRUE would not compile in a function that returns a value, so a failed load is
    // recorded here and the next line leaves before the null picture is used.
    EXPECT_TRUE(picture) << png;
    if (!picture) return {};
    engine::SurfacePtr argb(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const int x = static_cast<int>(xFraction * argb->w), y = static_cast<int>(yFraction * argb->h);
    // ARGB8888 takes four bytes a pixel and pitch is a row's length in bytes, padding included:
    // with a pitch of 400, row 10 starts at pixel 10 * 400 / 4 = 1000.
    const Uint32 pixel = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
    SDL_Color c;
    SDL_GetRGBA(pixel, argb->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  test_support::TempFolder content, data;
  engine::MemoryStore store;
  engine::ComponentRegistry registry;
  // Takes the registry while that is still empty, so `registry` must be declared first; the
  // constructor's body fills it.
  engine::TemplateLibrary library{registry};
  std::unique_ptr<engine::TemplateLibrary> levels;
  const engine::Template* backdrop = nullptr;
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  // Owned by the scene, so it is valid only until scene.Clear().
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
  // The point is on the middle row at 0.5 + 1.6 / 9, about 0.68 of the width. The hint's pure blue
  // would read 255 there; the check leaves the backdrop's own colour open.
  const SDL_Color hint = Pixel(first, 0.5f + 1.6f / 9, 0.5f);
  EXPECT_LT(hint.b, 255) << "no blue where the hint would be";

  // Another run finds the ones asked for in the cache in one frame (after the one that
  // readies its drawing), drawing none.
  auto again = Make();
  // Called for the request it makes: MakeDue looks only for levels asked for or prefetched.
  again->Picture(0);
  again->Picture(1);
  again->MakeDue();
  EXPECT_TRUE(again->Picture(0).empty());
  // One call finds both files, whereas drawing is held to one level a call.
  again->MakeDue();
  EXPECT_EQ(again->drawnCount(), 0);
  EXPECT_EQ(again->Picture(0), first);
  EXPECT_FALSE(again->Picture(1).empty());
}

TEST_F(Previews, NothingIsReadOrDrawnBeforeOneIsAskedFor) {
  ShipLevels(3, [](int i) { return LevelFile(1.0f + static_cast<float>(i)); });
  auto previews = Make();
  for (int frame = 0; frame < 10; ++frame) previews->MakeDue();
  EXPECT_EQ(previews->drawnCount(), 0);
  EXPECT_FALSE(fs::exists(data.path() / "previews")) << "not even the folder is made";
}

TEST_F(Previews, TheOnesAskedForComeFirstThenThePrefetchedAndAFrameDrawsOne) {
  ShipLevels(4, [](int i) { return LevelFile(1.0f + static_cast<float>(i)); });
  auto previews = Make();
  // Prefetched before level 2 is asked for, so the order of the calls alone would put level 0
  // first.
  previews->Prefetch(0);
  previews->Picture(2);
  previews->MakeDue();
  EXPECT_EQ(previews->drawnCount(), 0) << "the first frame readies the drawing";
  previews->MakeDue();
  EXPECT_EQ(previews->drawnCount(), 1);
  EXPECT_FALSE(previews->Picture(2).empty());
  EXPECT_TRUE(previews->Picture(0).empty());
  previews->MakeDue();
  EXPECT_EQ(previews->drawnCount(), 2);
  EXPECT_FALSE(previews->Picture(0).empty()) << "the one prefetched";
  for (int frame = 0; frame < 5; ++frame) previews->MakeDue();
  EXPECT_EQ(previews->drawnCount(), 2) << "what nobody asked for is not drawn";
  // Comes last because Picture is itself a request, and an earlier call would have made level 3
  // due.
  EXPECT_TRUE(previews->Picture(3).empty());
}

TEST_F(Previews, AChangedLevelIsDrawnAgainUnderANewNameAndTheOldOneGoes) {
  ShipLevels(1, [](int) { return LevelFile(1); });
  auto previews = Make();
  previews->MakeAll();
  const std::string before = previews->Picture(0);
  ShipLevels(1, [](int) { return LevelFile(2); });
  // Made after the levels are shipped again, so it works from the new text; `before` is a copied
  // path and outlives the change.
  auto changed = Make();
  changed->MakeAll();
  EXPECT_EQ(changed->drawnCount(), 1);
  EXPECT_NE(changed->Picture(0), before);
  EXPECT_FALSE(fs::exists(before)) << "the folder keeps only the previews of what is shipped";
  EXPECT_EQ(FilesInCache(), std::vector<std::string>{fs::path(changed->Picture(0)).filename().string()});
}

TEST_F(Previews, OnesThatFindNoRoomAreNotSavedLeaveNoFileAndOneLineIsLogged) {
  struct Case {
    const char* name;
    std::function<void(LevelPreviews::Def&)> def;
    const char* reason;
    bool fullDisk = false;
  };
  // Each case fails at another point: 2^60 bytes is more free room than a disk here has, 100 bytes
  // is less than one picture needs, and the last starts writing but hits a file size limit, for
  // which the system's message is "File too large".
  const Case cases[] = {
      {"the disk keeps its room", [](LevelPreviews::Def& def) { def.keepFree = uintmax_t{1} << 60; },
       "free on the disk, which keeps"},
      {"the folder is full", [](LevelPreviews::Def& def) { def.mostBytes = 100; }, "would pass its"},
      {"the disk fills up while it is written", {}, "File too large", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data.path() / "previews");
    ShipLevels(3, [](int i) { return LevelFile(1.0f + static_cast<float>(i)); });
    auto previews = Make(c.def);
    test_support::LogCapture log;
    {
      // Optional, so that only the case that needs it sets the limit, and in a block of its own,
      // so that it is lifted before the checks below.
      std::optional<test_support::FileSizeLimit> fullDisk;
      if (c.fullDisk) fullDisk.emplace(100);
      previews->MakeAll();
    }
    // The count is of drawings, not of files saved, so it reaches 3 although none is kept.
    EXPECT_EQ(previews->drawnCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(previews->Picture(i).empty()) << i;
    EXPECT_TRUE(FilesInCache().empty()) << "no file, empty or partial, is left";
    // An ASSERT, since the lines below read lines[0]. Three levels fail but one line is expected,
    // so the log is not filled with repeats.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("level previews: level 1 not saved: "), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
  }
}

}  // namespace
}  // namespace inkwall
